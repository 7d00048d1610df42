// Font metrics for layout.
#include "platform/ui/font_glyph_metrics.h"

namespace engine {

std::shared_ptr<const FontGlyphMetrics> FontGlyphMetrics::Default() {
  FontPtr font = FontLibrary::current().Default();
  return font ? std::make_shared<FontGlyphMetrics>(font) : nullptr;
}

float FontGlyphMetrics::Advance(char32_t codepoint, float size, bool bold) const {
  float advance = font_->GetGlyph(codepoint, Pixels(size)).advance;
  return bold ? advance * 1.1f : advance;  // drawn bold by offsetting the glyph
}

}  // namespace engine
