// The font-free metrics.
#include "platform/ui/glyph_metrics.h"

namespace engine {

std::shared_ptr<const GlyphMetrics> FixedGlyphMetrics::Shared() {
  static const auto shared = std::make_shared<FixedGlyphMetrics>();
  return shared;
}

// Characters in the wide ranges advance a full em and others half: at size 20 that is 20 against
// 10, and bold makes them 22 and 11.
float FixedGlyphMetrics::Advance(char32_t c, float size, bool bold) const {
  bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
              (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60);
  float advance = size * (wide ? 1.0f : 0.5f);
  return bold ? advance * 1.1f : advance;
}

}  // namespace engine
