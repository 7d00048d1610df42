/*
 * Walks a laid-out label character by character and appends quads to a draw list. Positions come
 * from the label's text info, follow any movement of the mesh vertices, and are mapped to the
 * target by the frame. A character becomes either an inline sprite or a font glyph, with extra
 * quads for bold and for lines. One copy of the style is refilled for each quad, so its remaining
 * settings carry over to them all.
 */
#include "platform/ui/label_quads.h"

#include <algorithm>

#include "platform/render/font.h"
#include "platform/render/sprite.h"
#include "platform/ui/font_glyph_metrics.h"
#include "platform/ui/text_label.h"

namespace engine {

void AddLabelQuads(DrawList& list, TextLabel& label, const QuadFrame& frame, const DrawQuad& style) {
  DrawQuad quad = style;
  auto add = [&](Vector2 lo, Vector2 hi, const Texture2D* texture, Rect uv, Color color) {
    quad.texture = texture;
    quad.uv = uv;
    quad.color = color;
    frame.Place(quad, lo, hi);
    list.Add(quad);
  };
  const TextInfo& info = label.textInfo();
  Color tint = label.drawColor();
  tint.r = tint.g = tint.b = 1;  // the characters carry their own colours
  const Color multiply = label.tint;
  // Glyphs come from the label's own font when its metrics have one, else from the default font.
  // With neither, inline sprites are still drawn.
  auto* metrics = dynamic_cast<const FontGlyphMetrics*>(label.font.get());
  FontPtr font = metrics ? metrics->font() : FontLibrary::current().Default();
  // Target pixels per local unit: glyphs are rendered at that many times their laid-out size.
  const float pixelsPerUnit = std::max(1e-3f, frame.unitY.magnitude());
  for (int i = 0; i < info.characterCount && i < label.maxVisibleCharacters; ++i) {
    const TextCharacterInfo& c = info.characterInfo[size_t(i)];
    if (!c.isVisible) continue;
    const TextMeshInfo& mesh = info.meshInfo[size_t(c.materialReferenceIndex)];
    const Vector2 shift = Vector2(mesh.vertices[size_t(c.vertexIndex)]) - c.bottomLeft;  // effects move whole letters
    Color color = c.color * multiply;
    color.a *= tint.a;
    if (!c.spriteName.empty()) {
      const Sprite* sprite = label.spriteAsset ? label.spriteAsset->Find(c.spriteName) : nullptr;
      const Texture2D* texture = sprite ? sprite->texture().get() : nullptr;
      if (!texture) continue;
      // Sprites keep their own colours and take only the alpha, so they fade with the text but are
      // not tinted.
      add(c.bottomLeft + shift, c.topRight + shift, texture, sprite->uvRect(), Color{1, 1, 1, color.a});
      continue;
    }
    if (!font) continue;
    // A 24 point character at 2 target pixels per unit is rendered at 48 pixels; toLocal, 0.5,
    // then scales its box back to label units.
    const int rendered = FontGlyphMetrics::Pixels(c.pointSize * pixelsPerUnit);
    const Glyph& g = font->GetGlyph(c.character, rendered);
    if (!g.atlas) continue;
    const float toLocal = c.pointSize / float(rendered);
    const Vector2 pen = c.origin + shift;
    const Vector2 lo{pen.x + g.box.x * toLocal, pen.y + g.box.y * toLocal};
    const Vector2 hi{lo.x + g.box.width * toLocal, lo.y + g.box.height * toLocal};
    const int passes = HasStyle(c.style, FontStyles::Bold) ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
      // The second bold pass is shifted right by a 24th of the size, at least 1 unit: 2 units at
      // 48 points.
      const Vector2 nudge{float(p) * std::max(1.0f, c.pointSize / 24.0f), 0};
      add(lo + nudge, hi + nudge, g.atlas, g.uv, color);
    }
    if (HasStyle(c.style, FontStyles::Underline) || HasStyle(c.style, FontStyles::Strikethrough)) {
      const float thickness = std::max(1.0f, c.pointSize / 16.0f);
      // At 32 points the bar is 2 units thick; an underline starts 4 units below the pen, a
      // strike-through 9.6 above it.
      const float y = HasStyle(c.style, FontStyles::Underline) ? pen.y - thickness * 2 : pen.y + c.pointSize * 0.3f;
      add({pen.x, y}, {pen.x + c.xAdvance, y + thickness}, nullptr, {0, 0, 1, 1}, color);
    }
  }
}

}  // namespace engine
