#pragma once
// Text layout metrics read from a TrueType font, so labels are laid out with the glyphs they
// are drawn with. Sizes are rounded to whole pixels, as the font renders them.
#include <memory>

#include "platform/render/font.h"
#include "platform/ui/glyph_metrics.h"

namespace engine {

class FontGlyphMetrics : public GlyphMetrics {
 public:
  explicit FontGlyphMetrics(FontPtr font) : font_(std::move(font)) {}
  /// The default font's metrics, or null when no font opens.
  static std::shared_ptr<const FontGlyphMetrics> Default();

  const FontPtr& font() const { return font_; }
  float Advance(char32_t codepoint, float size, bool bold) const override;
  float Ascent(float size) const override { return font_->ascent(Pixels(size)); }
  float Descent(float size) const override { return -font_->descent(Pixels(size)); }
  float LineHeight(float size) const override { return font_->lineHeight(Pixels(size)); }
  static int Pixels(float size) { return std::max(1, int(size + 0.5f)); }

 private:
  FontPtr font_;
};

}  // namespace engine
