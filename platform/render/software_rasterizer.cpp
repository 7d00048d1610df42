/*
 * Paints a sorted draw list into a texture on the CPU, one quad after another, so later quads
 * cover earlier ones. Draw sends each quad to the plain or the outlined path; both invert the
 * quad's axes to get the columns each row covers, then sample, tint, light and blend each pixel.
 * Quads that react to masks read a stencil that Draw builds from the list's masks before the first
 * such quad. Geometry has y pointing up while texture and stencil rows run top to bottom, so rows
 * are flipped as height - 1 - y wherever memory is touched.
 */
#include "platform/render/software_rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Divides a product by 255 with rounding, using shifts only. 255 * 255 gives 65153 after adding
// 128, then (65153 + 254) >> 8 = 255, so full times full stays full.
inline uint8_t Mul255(int a, int b) {
  int t = a * b + 128;
  return uint8_t((t + (t >> 8)) >> 8);
}

/// The parallelogram's pixel coverage, row by row: for a row at pixel centre y, the span of
/// x where 0 <= u < 1 and 0 <= v < 1.
struct QuadMapping {
  Vector2 origin;
  float uX = 0, uY = 0, vX = 0, vY = 0;  // u = uX * dx + uY * dy, v = vX * dx + vY * dy, with d = p - origin
  bool valid = false;

  // Inverts the 2x2 matrix of the two axes. With ax = (4, 0) and ay = (0, 2), det is 8, uX is 0.25
  // and vY is 0.5, so moving 4 pixels right takes u from 0 to 1. A quad squashed to a line has no
  // inverse and stays invalid; callers must check that before using the mapping.
  QuadMapping(Vector2 o, Vector2 ax, Vector2 ay) : origin(o) {
    float det = ax.x * ay.y - ax.y * ay.x;
    if (std::fabs(det) < 1e-9f) return;
    uX = ay.y / det;
    uY = -ay.x / det;
    vX = -ax.y / det;
    vY = ax.x / det;
    valid = true;
  }

  /// Narrows [x0, x1) (pixel columns) to the pixels of row y whose centres lie inside.
  void Span(float y, int& x0, int& x1) const {
    float dy = y + 0.5f - origin.y;
    float lo = -INFINITY, hi = INFINITY;
    auto clampLinear = [&](float slope, float at0) {  // 0 <= at0 + slope * dx < 1
      // u or v doesn't change along this row, so the row is either wholly inside or wholly outside
      // for it; an infinite lo makes the span empty.
      if (std::fabs(slope) < 1e-12f) {
        if (at0 < 0 || at0 >= 1) lo = INFINITY;
        return;
      }
      float a = -at0 / slope, b = (1 - at0) / slope;
      // A mirrored axis runs from 1 down to 0, so its bounds trade places.
      if (slope < 0) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    };
    clampLinear(uX, uY * dy);
    clampLinear(vX, vY * dy);
    // An empty span is reported as x1 == x0. Further down the bounds may even cross, so callers
    // must treat x0 >= x1 as nothing to draw.
    if (!(lo < hi)) {
      x1 = x0;
      return;
    }
    // Pixel centre cx = x + 0.5 must satisfy lo <= cx - origin.x < hi.
    auto column = [](float at) { return int(std::clamp(std::ceil(at), -1e9f, 1e9f)); };
    // With origin.x = 2 and a width of 4, lo is 0 and hi is 4, giving ceil(1.5) = 2 and ceil(5.5)
    // = 6: columns 2 to 5. Two quads sharing an upright edge thus never both draw a column there.
    // The clamp in column keeps infinite bounds convertible to int.
    int first = column(origin.x + lo - 0.5f);
    int last = column(origin.x + hi - 0.5f);  // exclusive
    x0 = std::max(x0, first);
    x1 = std::min(x1, last);
  }
};

struct Sampler {
  const Texture2D* texture;
  Rect uv;
  bool bilinear;

  Color32 At(float u, float v) const {
    float tx = (uv.x + std::clamp(u, 0.0f, 1.0f) * uv.width) * float(texture->width());
    float ty = (uv.y + std::clamp(v, 0.0f, 1.0f) * uv.height) * float(texture->height());
    int w = texture->width(), h = texture->height();
    if (!bilinear) {
      int x = std::clamp(int(tx), 0, w - 1);
      int y = std::clamp(int(ty), 0, h - 1);
      return texture->AtRow(x, h - 1 - y);
    }
    // Texel centres lie at half coordinates, hence the shift by 0.5. At tx = 2.5 the weight ax is
    // 0 and texel 2 shows pure; at tx = 3 texels 2 and 3 mix equally. Neighbours beyond the
    // texture's edge repeat the edge texel.
    float fx = tx - 0.5f, fy = ty - 0.5f;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float ax = fx - float(x0), ay = fy - float(y0);
    auto texel = [&](int x, int y) { return texture->AtRow(std::clamp(x, 0, w - 1), h - 1 - std::clamp(y, 0, h - 1)); };
    Color32 c00 = texel(x0, y0), c10 = texel(x0 + 1, y0), c01 = texel(x0, y0 + 1), c11 = texel(x0 + 1, y0 + 1);
    auto mix = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
      float top = float(a) + (float(b) - float(a)) * ax, bottom = float(c) + (float(d) - float(c)) * ax;
      return uint8_t(std::lround(top + (bottom - top) * ay));
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
            mix(c00.a, c10.a, c01.a, c11.a)};
  }
};

// Source-over with colour not premultiplied by alpha. White at alpha 128 over opaque black gives
// 128 in each colour channel. The alpha sum can't pass 255, and an opaque destination stays
// opaque.
inline void BlendOver(Color32& dst, Color32 src) {
  if (src.a == 255) {
    dst = src;
    return;
  }
  if (src.a == 0) return;
  int inv = 255 - src.a;
  dst.r = uint8_t(Mul255(src.r, src.a) + Mul255(dst.r, inv));
  dst.g = uint8_t(Mul255(src.g, src.a) + Mul255(dst.g, inv));
  dst.b = uint8_t(Mul255(src.b, src.a) + Mul255(dst.b, inv));
  dst.a = uint8_t(src.a + Mul255(dst.a, inv));
}

inline Color32 Tinted(Color32 src, Color32 tint) {
  return {Mul255(src.r, tint.r), Mul255(src.g, tint.g), Mul255(src.b, tint.b), Mul255(src.a, tint.a)};
}

/// A lit pixel: its colour times the light at its centre.
inline Color32 Shaded(Color32 src, const Lighting& lighting, int x, int y) {
  const Color32 light = Color32::From(lighting.At({float(x) + 0.5f, float(y) + 0.5f}));
  return {Mul255(src.r, light.r), Mul255(src.g, light.g), Mul255(src.b, light.b), src.a};
}

/// The rows and columns a quad may touch: its bounding box within the target and its clip.
bool PixelBounds(Vector2 o, Vector2 ax, Vector2 ay, const std::optional<Rect>& clip, int width, int height,
                 int& x0, int& y0, int& x1, int& y1) {
  float xs[4] = {o.x, o.x + ax.x, o.x + ay.x, o.x + ax.x + ay.x};
  float ys[4] = {o.y, o.y + ax.y, o.y + ay.y, o.y + ax.y + ay.y};
  float minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
  float minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
  if (clip) {
    minX = std::max(minX, clip->xMin());
    maxX = std::min(maxX, clip->xMax());
    minY = std::max(minY, clip->yMin());
    maxY = std::min(maxY, clip->yMax());
  }
  // Written as negated comparisons so that NaN bounds are rejected too. On this return the four
  // outputs are left unset, so callers must not read them after false.
  if (!(minX < maxX) || !(minY < maxY) || maxX <= 0 || maxY <= 0 || minX >= float(width) || minY >= float(height))
    return false;
  // Rounds outwards: a box from 1.2 to 3.7 gives columns 1 to 3. This is only a first limit, and
  // Span later keeps just the pixels whose centres are inside.
  x0 = std::max(0, int(std::floor(minX)));
  y0 = std::max(0, int(std::floor(minY)));
  x1 = std::min(width, int(std::ceil(maxX)));
  y1 = std::min(height, int(std::ceil(maxY)));
  return x0 < x1 && y0 < y1;
}

}  // namespace

void SoftwareRasterizer::Draw(const DrawList& list, std::optional<Rect> viewport) {
  // Masks belong to the list, so a stencil left from an earlier call is stale. It is rebuilt at
  // most once per call, and not at all when no quad reacts to masks.
  stencilBuilt_ = false;
  for (const DrawQuad& quad : list.quads()) {
    if (quad.mask != SpriteMaskInteraction::None && !stencilBuilt_) BuildStencil(list, target_.width(), target_.height());
    // The outlined path measures in texels and divides by the region's size, so it needs a texture
    // with pixels. An outline on an untextured quad is ignored.
    if (quad.outline.thickness > 0 && quad.texture && quad.texture->width() > 0 && quad.texture->height() > 0) {
      DrawOutlinedQuad(quad, viewport, list.lighting());
    } else {
      DrawQuadPixels(quad, viewport, list.lighting());
    }
  }
}

// Marks the union of all masks in the list: overlapping masks write the same 1. Masks aren't cut
// by the viewport, since the quads that read the stencil are clipped themselves.
void SoftwareRasterizer::BuildStencil(const DrawList& list, int width, int height) {
  stencil_.assign(size_t(width) * size_t(height), 0);
  stencilBuilt_ = true;
  for (const MaskShape& mask : list.masks()) {
    QuadMapping map(mask.origin, mask.axisX, mask.axisY);
    int x0, y0, x1, y1;
    if (!map.valid || !PixelBounds(mask.origin, mask.axisX, mask.axisY, std::nullopt, width, height, x0, y0, x1, y1))
      continue;
    Sampler sampler{mask.texture, mask.uv, false};
    // A cutoff of 0.5 becomes 127, so alpha 127 is skipped and 128 covers. At 0 any visible texel
    // covers, at 1 none does. A mask without a texture covers its whole parallelogram.
    uint8_t cutoff = uint8_t(std::clamp(mask.alphaCutoff, 0.0f, 1.0f) * 255.0f);
    for (int y = y0; y < y1; ++y) {
      int sx0 = x0, sx1 = x1;
      map.Span(float(y), sx0, sx1);
      float dy = float(y) + 0.5f - map.origin.y;
      uint8_t* row = &stencil_[size_t(height - 1 - y) * size_t(width)];
      for (int x = sx0; x < sx1; ++x) {
        float dx = float(x) + 0.5f - map.origin.x;
        if (mask.texture && sampler.At(map.uX * dx + map.uY * dy, map.vX * dx + map.vY * dy).a <= cutoff) continue;
        row[x] = 1;
      }
    }
  }
}

void SoftwareRasterizer::DrawQuadPixels(const DrawQuad& quad, const std::optional<Rect>& viewport,
                                        const Lighting& lighting) {
  Texture2D& target = target_;
  const bool shade = quad.lit && lighting.on;
  QuadMapping map(quad.origin, quad.axisX, quad.axisY);
  int x0, y0, x1, y1;
  int width = target.width(), height = target.height();
  const std::optional<Rect> clip = ClipWithin(quad.clip, viewport);
  if (!map.valid || quad.color.a <= 0 ||
      !PixelBounds(quad.origin, quad.axisX, quad.axisY, clip, width, height, x0, y0, x1, y1))
    return;
  // PixelBounds rounds the clip outwards, which could let in pixels whose centres lie beyond its
  // edge. The ranges may end up empty here; the loops below then draw nothing.
  if (clip) {
    const PixelBox inside = PixelCentresInside(*clip);
    x0 = std::max(x0, inside.x0);
    x1 = std::min(x1, inside.x1);
    y0 = std::max(y0, inside.y0);
    y1 = std::min(y1, inside.y1);
  }
  const Color32 tint = Color32::From(quad.color);
  const bool plainTint = tint == Color32{255, 255, 255, 255};
  const bool textured = quad.texture && quad.texture->width() > 0 && quad.texture->height() > 0;
  Sampler sampler{quad.texture, quad.uv, textured && quad.texture->filterMode == FilterMode::Bilinear};
  const bool masked = quad.mask != SpriteMaskInteraction::None;
  // Read only when the quad is masked: 1 draws where a mask covers, 0 where none does.
  const uint8_t wantStencil = quad.mask == SpriteMaskInteraction::VisibleInsideMask ? 1 : 0;

  // Point sampling walks texel coordinates directly, kept inside the sprite's region so that
  // neighbours in an atlas never bleed in.
  const int texW = textured ? quad.texture->width() : 1, texH = textured ? quad.texture->height() : 1;
  const float regionX = quad.uv.x * float(texW), regionY = quad.uv.y * float(texH);
  const float regionW = quad.uv.width * float(texW), regionH = quad.uv.height * float(texH);
  // First and last texel the sprite may use. A region starting at 32 and 16 wide gives 32 to 47; a
  // fractional edge takes in the texel it cuts through.
  const int minTexX = std::clamp(int(std::floor(regionX)), 0, texW - 1);
  const int maxTexX = std::clamp(int(std::ceil(regionX + regionW)) - 1, minTexX, texW - 1);
  const int minTexY = std::clamp(int(std::floor(regionY)), 0, texH - 1);
  const int maxTexY = std::clamp(int(std::ceil(regionY + regionH)) - 1, minTexY, texH - 1);
  const Color32* texels = textured ? quad.texture->rows().data() : nullptr;
  const bool point = textured && !sampler.bilinear;

  for (int y = y0; y < y1; ++y) {
    int sx0 = x0, sx1 = x1;
    map.Span(float(y), sx0, sx1);
    if (sx0 >= sx1) continue;
    const int row = height - 1 - y;
    Color32* out = &target.AtRow(0, row);
    const uint8_t* stencilRow = masked ? &stencil_[size_t(row) * size_t(width)] : nullptr;
    float dy = float(y) + 0.5f - map.origin.y;
    float dx = float(sx0) + 0.5f - map.origin.x;
    float u = map.uX * dx + map.uY * dy, v = map.vX * dx + map.vY * dy;
    if (point) {
      // 16.16 fixed point: one integer add per pixel and axis.
      constexpr float kOne = 65536.0f;
      // A 16-texel sprite drawn 32 pixels wide has uX = 1/32, so txStep is 32768, half a texel,
      // and each texel fills two pixels. Converting to integers loses a little on each step; the
      // clamp below absorbs any drift past the region's edge. Coordinates must stay below 32768
      // texels to fit the format.
      int32_t tx = int32_t((regionX + u * regionW) * kOne), ty = int32_t((regionY + v * regionH) * kOne);
      const int32_t txStep = int32_t(map.uX * regionW * kOne), tyStep = int32_t(map.vX * regionH * kOne);
      // The steps sit in the loop header so that a pixel skipped by the stencil still advances the
      // texel position.
      for (int x = sx0; x < sx1; ++x, tx += txStep, ty += tyStep) {
        if (stencilRow && stencilRow[x] != wantStencil) continue;
        const int ix = std::clamp(tx >> 16, minTexX, maxTexX), iy = std::clamp(ty >> 16, minTexY, maxTexY);
        Color32 src = texels[size_t(texH - 1 - iy) * size_t(texW) + size_t(ix)];
        if (!plainTint) src = Tinted(src, tint);
        if (shade) src = Shaded(src, lighting, x, y);
        BlendOver(out[x], src);
      }
      continue;
    }
    for (int x = sx0; x < sx1; ++x, u += map.uX, v += map.vX) {
      if (stencilRow && stencilRow[x] != wantStencil) continue;
      // An untextured quad is white here, so after tinting it is simply the quad's colour.
      Color32 src = textured ? sampler.At(u, v) : Color32{255, 255, 255, 255};
      if (!plainTint) src = Tinted(src, tint);
      if (shade) src = Shaded(src, lighting, x, y);
      BlendOver(out[x], src);
    }
  }
}

void SoftwareRasterizer::DrawOutlinedQuad(const DrawQuad& quad, const std::optional<Rect>& viewport,
                                          const Lighting& lighting) {
  // The quad grows by the outline's thickness on every side; texels outside the sprite's region
  // count as clear, so atlas neighbours never show.
  const Texture2D& texture = *quad.texture;
  const int texW = texture.width(), texH = texture.height();
  const float thick = quad.outline.thickness;
  const float regionX = quad.uv.x * float(texW), regionY = quad.uv.y * float(texH);
  const float regionW = quad.uv.width * float(texW), regionH = quad.uv.height * float(texH);
  // The growth factors divide by the region's size.
  if (regionW <= 0 || regionH <= 0) return;
  // Thickness is in texels, so the outline scales with the sprite. For a 16-texel region and
  // thickness 2, growX is 0.125 and the axis grows by 1.25, making room for 20 texels: the origin
  // steps back 2 and the far side gains 2.
  const float growX = thick / regionW, growY = thick / regionH;
  const Vector2 origin = quad.origin - quad.axisX * growX - quad.axisY * growY;
  const Vector2 axisX = quad.axisX * (1 + 2 * growX), axisY = quad.axisY * (1 + 2 * growY);
  QuadMapping map(origin, axisX, axisY);
  int x0, y0, x1, y1;
  const std::optional<Rect> clip = ClipWithin(quad.clip, viewport);
  if (!map.valid || quad.color.a <= 0 ||
      !PixelBounds(origin, axisX, axisY, clip, target_.width(), target_.height(), x0, y0, x1, y1))
    return;
  if (clip) {
    const PixelBox inside = PixelCentresInside(*clip);
    x0 = std::max(x0, inside.x0), x1 = std::min(x1, inside.x1), y0 = std::max(y0, inside.y0), y1 = std::min(y1, inside.y1);
  }
  const int minX = int(std::floor(regionX)), maxX = int(std::ceil(regionX + regionW));
  const int minY = int(std::floor(regionY)), maxY = int(std::ceil(regionY + regionH));
  auto texel = [&](int ix, int iy) {
    if (ix < minX || ix >= maxX || iy < minY || iy >= maxY) return Color32{0, 0, 0, 0};
    return texture.AtRow(std::clamp(ix, 0, texW - 1), texH - 1 - std::clamp(iy, 0, texH - 1));
  };
  const Color32 tint = Color32::From(quad.color);
  Color outlineColour = quad.outline.color;
  // The outline takes only the alpha of the quad's colour, so it fades with the sprite but keeps
  // its own hue.
  outlineColour.a *= quad.color.a;
  const Color32 outline = Color32::From(outlineColour);
  const bool masked = quad.mask != SpriteMaskInteraction::None;
  const uint8_t wantStencil = quad.mask == SpriteMaskInteraction::VisibleInsideMask ? 1 : 0;
  const bool shade = quad.lit && lighting.on;
  // Rounded up so that the search square holds every texel centre within the thickness: 1.5
  // searches 2 texels each way, 25 in all. The cost for a clear pixel grows with the square of
  // this.
  const int reach = int(std::ceil(thick));
  for (int y = y0; y < y1; ++y) {
    int sx0 = x0, sx1 = x1;
    map.Span(float(y), sx0, sx1);
    const int row = target_.height() - 1 - y;
    Color32* out = &target_.AtRow(0, row);
    const uint8_t* stencilRow = masked ? &stencil_[size_t(row) * size_t(target_.width())] : nullptr;
    const float dy = float(y) + 0.5f - map.origin.y;
    for (int x = sx0; x < sx1; ++x) {
      if (stencilRow && stencilRow[x] != wantStencil) continue;
      const float dx = float(x) + 0.5f - map.origin.x;
      const float u = map.uX * dx + map.uY * dy, v = map.vX * dx + map.vY * dy;
      const float tx = regionX - thick + u * (regionW + 2 * thick), ty = regionY - thick + v * (regionH + 2 * thick);
      // Must be floor, not a cast: in the added margin tx can be -0.5, which a cast would turn
      // into texel 0, smearing the sprite's edge into the outline.
      const int ix = int(std::floor(tx)), iy = int(std::floor(ty));
      Color32 src = texel(ix, iy);
      // Any alpha above 0 counts as sprite, so half-clear texels blend over the background with no
      // outline beneath.
      if (src.a > 0) {
        src = Tinted(src, tint);
      } else {
        // Any opaque texel whose centre lies within the thickness makes this an outline pixel.
        bool near = false;
        for (int jy = iy - reach; jy <= iy + reach && !near; ++jy) {
          for (int jx = ix - reach; jx <= ix + reach && !near; ++jx) {
            const float ox = float(jx) + 0.5f - tx, oy = float(jy) + 0.5f - ty;
            // From a texel's centre with thickness 1, the four direct neighbours qualify at
            // distance 1, while diagonal ones, at squared distance 2, don't.
            near = ox * ox + oy * oy <= thick * thick && texel(jx, jy).a > 0;
          }
        }
        if (!near) continue;
        src = outline;
      }
      if (shade) src = Shaded(src, lighting, x, y);
      BlendOver(out[x], src);
    }
  }
}

}  // namespace engine
