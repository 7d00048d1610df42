#pragma once
// What text layout needs to know of a font: how far each character advances and how tall a
// line is, at a pixel size. The drawing font implements it; FixedGlyphMetrics is a font-free
// stand-in with simple proportional metrics, so headless layouts are exact and repeatable.
#include <memory>

namespace engine {

class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual float Advance(char32_t codepoint, float size, bool bold) const = 0;
  /// Height above the baseline, and below it (positive down).
  virtual float Ascent(float size) const = 0;
  virtual float Descent(float size) const = 0;
  /// Baseline to baseline.
  virtual float LineHeight(float size) const = 0;
};

/// Half an em per character (a full em for wide scripts), ascent 0.8 em, descent 0.2 em,
/// lines 1.2 em apart.
class FixedGlyphMetrics : public GlyphMetrics {
 public:
  static std::shared_ptr<const GlyphMetrics> Shared();
  float Advance(char32_t codepoint, float size, bool bold) const override;
  float Ascent(float size) const override { return size * 0.8f; }
  float Descent(float size) const override { return size * 0.2f; }
  float LineHeight(float size) const override { return size * 1.2f; }
};

}  // namespace engine
