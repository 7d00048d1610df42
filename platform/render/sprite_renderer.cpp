/*
 * Maps a sprite's local rectangle through the transform and the camera into a pixel frame, fills
 * in a style, and leaves the cutting into quads to AddSpriteQuads.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_quads.h"

namespace engine {

Vector2 SpriteRenderer::drawnSize() const {
  if (drawMode == SpriteDrawMode::Sliced) return size;
  return sprite ? sprite->size() : Vector2{};
}

void SpriteRenderer::Submit(DrawList& list, const CameraView& view) const {
  if (!sprite || color.a <= 0) return;
  const Vector2 drawn = drawnSize();
  // Uses the drawn size, so a sliced sprite also stays anchored at its pivot.
  const Vector2 bottomLeft{-sprite->pivot().x * drawn.x, -sprite->pivot().y * drawn.y};
  const float mirrorX = flipX ? -1.0f : 1.0f, mirrorY = flipY ? -1.0f : 1.0f;
  // The transform is affine, so three points give the whole map; flips mirror about the pivot.
  const Transform& t = transform();
  auto toPixel = [&](float x, float y) {
    // The flip follows the pivot shift: at width 2 and pivot 0.5, the left edge at -1 lands at 1
    // and unitX comes out reversed.
    return view.ToPixel(t.TransformPoint({(bottomLeft.x + x) * mirrorX, (bottomLeft.y + y) * mirrorY, 0}));
  };
  QuadFrame frame;
  frame.origin = toPixel(0, 0);
  frame.unitX = toPixel(1, 0) - frame.origin;
  frame.unitY = toPixel(0, 1) - frame.origin;
  DrawQuad style;
  style.color = color;
  style.mask = maskInteraction;
  style.key = MakeSortKey();
  if (sharedMaterial()) sharedMaterial()->Shade(style);
  AddSpriteQuads(list, *sprite, drawn, drawMode == SpriteDrawMode::Sliced, frame, style);
}

}  // namespace engine
