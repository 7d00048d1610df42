#pragma once
// Shows a sprite at its object's transform, tinted, optionally mirrored, and either at the
// sprite's own size or sliced: the border stays fixed while the middle stretches to `size`.
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
 public:
  SpritePtr sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  /// The drawn size in world units when sliced.
  Vector2 size{1, 1};
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  /// The drawn size in world units (before the transform's scale).
  Vector2 drawnSize() const;

  void Submit(DrawList& list, const CameraView& view) const override;
};

}  // namespace engine
