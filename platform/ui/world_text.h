#pragma once
// Text in the world, drawn among the sprites: the TextLabel on the same object (its text, font,
// size, colours and layout) shown with this renderer's sorting layer and order, through the
// object's transform. Kept upright, it follows the object's position and scale but not its
// turning (a label on a stone that spins).
#include "platform/render/renderer.h"

namespace engine {

class TextLabel;

class WorldText : public Cloneable<WorldText, Renderer> {
 public:
  bool upright = false;

  /// The label it shows (on the same object), or null.
  [[nodiscard]] TextLabel* label() const;

  void Submit(DrawList& list, const CameraView& view) const override;
  /// Text is not lit by 2D lights.
  [[nodiscard]] bool lit() const noexcept override { return false; }
};

}  // namespace engine
