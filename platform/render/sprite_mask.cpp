/*
 * Describes a mask sprite as a parallelogram in target pixels, one corner and two edge vectors,
 * and adds it to the draw list.
 */
#include "platform/render/sprite_mask.h"

#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace engine {

void SpriteMask::Submit(DrawList& list, const CameraView& view) const {
  if (!sprite || !sprite->texture()) return;
  const Texture2D& texture = *sprite->texture();
  if (texture.width() == 0 || texture.height() == 0) return;
  const Vector2 size = sprite->size();
  // The pivot is a fraction of the size: a 2 by 2 sprite with pivot 0.5 starts at (-1, -1).
  const Vector2 bottomLeft{-sprite->pivot().x * size.x, -sprite->pivot().y * size.y};
  const Transform& t = transform();
  auto toPixel = [&](float x, float y) { return view.ToPixel(t.TransformPoint({bottomLeft.x + x, bottomLeft.y + y, 0})); };
  MaskShape mask;
  mask.texture = &texture;
  mask.uv = sprite->uvRect();
  mask.origin = toPixel(0, 0);
  mask.axisX = toPixel(size.x, 0) - mask.origin;
  mask.axisY = toPixel(0, size.y) - mask.origin;
  mask.alphaCutoff = alphaCutoff;
  list.AddMask(mask);
}

}  // namespace engine
