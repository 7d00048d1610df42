#pragma once
// Turns a sprite into quads, whole or nine-sliced, for any placement: sprite renderers place
// it by their transform, the UI by its rectangles.
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace engine {

/// An affine map from a drawing's local units to target pixels: local (x, y) lands at
/// origin + x * unitX + y * unitY. A mirrored drawing has a reversed unit.
struct QuadFrame {
  Vector2 origin;
  Vector2 unitX{1, 0};
  Vector2 unitY{0, 1};
  Vector2 operator()(float x, float y) const { return origin + unitX * x + unitY * y; }
  /// Sets the quad's corners to cover the local rectangle [lo, hi].
  void Place(DrawQuad& quad, Vector2 lo, Vector2 hi) const {
    quad.origin = (*this)(lo.x, lo.y);
    quad.axisX = unitX * (hi.x - lo.x);
    quad.axisY = unitY * (hi.y - lo.y);
  }
};

/// Adds `sprite` covering local (0, 0)..size. Sliced, its border (pixels over the sprite's
/// pixels per unit) keeps its size and the middle stretches; borders wider than the size
/// shrink together. `style` gives colour, sort key, clip and mask interaction.
void AddSpriteQuads(DrawList& list, const Sprite& sprite, Vector2 size, bool sliced, const QuadFrame& frame,
                    const DrawQuad& style);

}  // namespace engine
