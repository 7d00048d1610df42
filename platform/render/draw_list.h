#pragma once
// What one frame draws: textured quads in target pixels, sorted, then rasterised.
//
// Everything that shows (sprite renderers, lines, tiles, particles, the UI canvas, text) turns
// itself into DrawQuads. Target pixels run from the bottom-left corner of the picture (y up),
// like screen positions. A quad is a parallelogram: the texture's region maps onto
// origin + u * axisX + v * axisY for u, v in 0..1, so rotation, scale and flips are free.
//
// Textures are referenced, not owned: the quads are drawn in the frame that made them, while
// their sprites still hold the textures.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Drawing order: by layer, then order, then depth (farther, i.e. larger, first), then the
/// order of submission.
struct SortKey {
  int layer = 0;
  int order = 0;
  float depth = 0;
};

/// A quad's outline (the outline material): texels of `thickness` around the texture's opaque
/// pixels, within the quad's region, show `color`; the quad reaches that far past its edges.
struct QuadOutline {
  Color color = Color::white();
  float thickness = 0;  // texels; 0 draws no outline
};

struct DrawQuad {
  const Texture2D* texture = nullptr;  // null: a solid quad of `color`
  Rect uv{0, 0, 1, 1};                 // normalised region of the texture, v up
  Vector2 origin;                      // where uv (xMin, yMin) lands
  Vector2 axisX;                       // the quad's u edge
  Vector2 axisY;                       // the quad's v edge
  Color color = Color::white();        // multiplies the texture
  std::optional<Rect> clip;            // target pixels outside are not drawn
  SpriteMaskInteraction mask = SpriteMaskInteraction::None;
  QuadOutline outline;
  bool lit = false;                    // shaded by the list's lights
  SortKey key;
  uint32_t sequence = 0;               // set by Add
};

/// A point light in target pixels: full inside the inner radius, fading smoothly to nothing at
/// the outer one; `color` already carries the intensity.
struct PointLight {
  Vector2 centre;
  float innerRadius = 0, outerRadius = 1;
  Color color = Color::white();
};

/// The light that lit quads of a list receive.
struct Lighting {
  static constexpr size_t kMaxPointLights = 16;
  bool on = false;  // off: lit quads draw as they are
  Color ambient = Color::black();  // the global lights, summed
  std::vector<PointLight> points;  // at most kMaxPointLights
  /// The light at a target pixel point, each channel at most 1.
  [[nodiscard]] Color At(Vector2 pixel) const noexcept;
};

/// A stencil shape: pixels where the texture's alpha exceeds the cut-off are inside the mask.
struct MaskShape {
  const Texture2D* texture = nullptr;  // null: the whole quad
  Rect uv{0, 0, 1, 1};
  Vector2 origin, axisX, axisY;
  float alphaCutoff = 0.2f;
};

/// A block of whole pixels: columns x0 to x1 and rows y0 to y1, the ends excluded.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  [[nodiscard]] bool empty() const noexcept { return x1 <= x0 || y1 <= y0; }
  bool operator==(const PixelBox&) const = default;
};

/// The pixels whose centres lie inside `rect` (its low edges in, its high edges out): what a
/// clip rectangle lets through, in both drawing paths.
[[nodiscard]] PixelBox PixelCentresInside(const Rect& rect) noexcept;

/// Where a quad may draw: its own clip within the viewport (either may be absent).
[[nodiscard]] std::optional<Rect> ClipWithin(const std::optional<Rect>& clip, const std::optional<Rect>& viewport) noexcept;

class DrawList {
 public:
  void Add(DrawQuad quad) {
    quad.sequence = nextSequence_++;
    quads_.push_back(quad);
  }
  /// An axis-aligned quad covering `pixels`.
  void AddRect(const Rect& pixels, const Texture2D* texture, Rect uv, Color color, SortKey key,
               std::optional<Rect> clip = std::nullopt);
  void AddMask(const MaskShape& mask) { masks_.push_back(mask); }
  /// Marks the quads added from index `first` on as lit.
  void MarkLit(size_t first) noexcept {
    for (size_t i = first; i < quads_.size(); ++i) quads_[i].lit = true;
  }
  Lighting& lighting() noexcept { return lighting_; }
  const Lighting& lighting() const noexcept { return lighting_; }
  /// Stable order by SortKey; call once all quads are in.
  void Sort();
  void Clear();

  const std::vector<DrawQuad>& quads() const { return quads_; }
  const std::vector<MaskShape>& masks() const { return masks_; }
  size_t size() const { return quads_.size(); }

 private:
  std::vector<DrawQuad> quads_;
  std::vector<MaskShape> masks_;
  Lighting lighting_;
  uint32_t nextSequence_ = 0;
};

}  // namespace engine
