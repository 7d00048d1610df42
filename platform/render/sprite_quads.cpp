/*
 * Cuts a sprite into one quad, or up to nine when sliced, and adds them to a draw list. Each piece
 * pairs a local rectangle, placed by the frame, with a pixel rectangle turned into texture
 * fractions.
 */
#include "platform/render/sprite_quads.h"

namespace engine {
namespace {
/// Splits [0, total] into fixed start, stretched middle and fixed end.
void Slice(float total, float start, float end, float cuts[4]) {
  // Borders of 1 and 3 on a total of 1 shrink by 0.25, giving cuts 0, 0.25, 0.25, 1: the borders
  // keep their ratio and the middle vanishes.
  float fixed = start + end;
  float shrink = fixed > total && fixed > 0 ? total / fixed : 1.0f;
  cuts[0] = 0;
  cuts[1] = start * shrink;
  cuts[2] = total - end * shrink;
  cuts[3] = total;
}
}  // namespace

void AddSpriteQuads(DrawList& list, const Sprite& sprite, Vector2 size, bool sliced, const QuadFrame& frame,
                    const DrawQuad& style) {
  if (!sprite.texture()) return;
  const Texture2D& texture = *sprite.texture();
  if (texture.width() == 0 || texture.height() == 0) return;
  const Rect& rect = sprite.rect();
  const float texW = float(texture.width()), texH = float(texture.height());
  DrawQuad quad = style;
  quad.texture = &texture;
  // Local x0..x1, y0..y1 shows sprite pixels px0..px1, py0..py1 (from the rect's corner).
  auto addPiece = [&](float x0, float y0, float x1, float y1, float px0, float py0, float px1, float py1) {
    // A missing border or a vanished middle has no extent and adds no quad.
    if (x1 <= x0 || y1 <= y0) return;
    frame.Place(quad, {x0, y0}, {x1, y1});
    quad.uv = {(rect.x + px0) / texW, (rect.y + py0) / texH, (px1 - px0) / texW, (py1 - py0) / texH};
    list.Add(quad);
  };
  const SpriteBorder& border = sprite.border();
  if (!sliced || border.empty()) {
    addPiece(0, 0, size.x, size.y, 0, 0, rect.width, rect.height);
    return;
  }
  const float ppu = sprite.pixelsPerUnit();
  float xs[4], ys[4];
  Slice(size.x, border.left / ppu, border.right / ppu, xs);
  Slice(size.y, border.bottom / ppu, border.top / ppu, ys);
  // These cuts stay in unshrunk pixels, so a shrunken border still shows its whole artwork,
  // squeezed.
  const float us[4] = {0, border.left, rect.width - border.right, rect.width};
  const float vs[4] = {0, border.bottom, rect.height - border.top, rect.height};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) addPiece(xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1]);
  }
}

}  // namespace engine
