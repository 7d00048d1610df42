#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace engine {

Vector2 SpriteRenderer::drawnSize() const {
  if (drawMode == SpriteDrawMode::Sliced) return size;
  return sprite ? sprite->size() : Vector2{};
}

namespace {
/// Splits [0, total] into fixed start, stretched middle and fixed end; fixed parts shrink
/// together when the total is smaller than both.
void Slice(float total, float start, float end, float cuts[4]) {
  float fixed = start + end;
  float shrink = fixed > total && fixed > 0 ? total / fixed : 1.0f;
  cuts[0] = 0;
  cuts[1] = start * shrink;
  cuts[2] = total - end * shrink;
  cuts[3] = total;
}
}  // namespace

void SpriteRenderer::Submit(DrawList& list, const CameraView& view) const {
  if (!sprite || !sprite->texture() || color.a <= 0) return;
  const Texture2D& texture = *sprite->texture();
  if (texture.width() == 0 || texture.height() == 0) return;
  const Rect& rect = sprite->rect();
  const float ppu = sprite->pixelsPerUnit();
  const Vector2 drawn = drawnSize();
  const Vector2 bottomLeft{-sprite->pivot().x * drawn.x, -sprite->pivot().y * drawn.y};
  const Transform& t = transform();
  const float mirrorX = flipX ? -1.0f : 1.0f, mirrorY = flipY ? -1.0f : 1.0f;
  auto toPixel = [&](float x, float y) {
    return view.ToPixel(t.TransformPoint({(bottomLeft.x + x) * mirrorX, (bottomLeft.y + y) * mirrorY, 0}));
  };

  DrawQuad quad;
  quad.texture = &texture;
  quad.color = color;
  quad.mask = maskInteraction;
  quad.key = MakeSortKey();
  const float texW = float(texture.width()), texH = float(texture.height());
  auto addPiece = [&](float x0, float y0, float x1, float y1, float px0, float py0, float px1, float py1) {
    if (x1 <= x0 || y1 <= y0) return;
    quad.origin = toPixel(x0, y0);
    quad.axisX = toPixel(x1, y0) - quad.origin;
    quad.axisY = toPixel(x0, y1) - quad.origin;
    quad.uv = {(rect.x + px0) / texW, (rect.y + py0) / texH, (px1 - px0) / texW, (py1 - py0) / texH};
    list.Add(quad);
  };

  const SpriteBorder& border = sprite->border();
  if (drawMode == SpriteDrawMode::Simple || border.empty()) {
    addPiece(0, 0, drawn.x, drawn.y, 0, 0, rect.width, rect.height);
    return;
  }
  float xs[4], ys[4];
  Slice(drawn.x, border.left / ppu, border.right / ppu, xs);
  Slice(drawn.y, border.bottom / ppu, border.top / ppu, ys);
  const float us[4] = {0, border.left, rect.width - border.right, rect.width};
  const float vs[4] = {0, border.bottom, rect.height - border.top, rect.height};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      addPiece(xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1]);
    }
  }
}

}  // namespace engine
