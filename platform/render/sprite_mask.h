#pragma once
// Marks where masked sprite renderers show: those visible inside a mask show only over the
// pixels of a mask sprite whose alpha exceeds the cut-off, those visible outside only elsewhere.
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

class SpriteMask : public Cloneable<SpriteMask, Renderer> {
 public:
  SpritePtr sprite;
  float alphaCutoff = 0.2f;

  void Submit(DrawList& list, const CameraView& view) const override;
};

}  // namespace engine
