/*
 * Collects a frame's quads and puts them in drawing order, with helpers that turn clip rectangles
 * into pixels and add up point lights. Quads are added first, then sorted once, and Clear readies
 * the list for reuse.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelBox PixelCentresInside(const Rect& rect) noexcept {
  // Pixel centre c = i + 0.5 lies inside when min <= c < max, so i runs from ceil(min - 0.5).
  auto first = [](float edge) { return int(std::clamp(std::ceil(edge - 0.5f), -1e9f, 1e9f)); };
  return {first(rect.xMin()), first(rect.yMin()), first(rect.xMax()), first(rect.yMax())};
}

// An absent result means no limit, while rectangles that don't overlap give a zero-sized one that
// lets no pixel through.
std::optional<Rect> ClipWithin(const std::optional<Rect>& clip, const std::optional<Rect>& viewport) noexcept {
  if (!clip) return viewport;
  if (!viewport) return clip;
  const float x0 = std::max(clip->xMin(), viewport->xMin()), y0 = std::max(clip->yMin(), viewport->yMin());
  const float x1 = std::min(clip->xMax(), viewport->xMax()), y1 = std::min(clip->yMax(), viewport->yMax());
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void DrawList::AddRect(const Rect& pixels, const Texture2D* texture, Rect uv, Color color, SortKey key,
                       std::optional<Rect> clip) {
  DrawQuad quad;
  quad.texture = texture;
  quad.uv = uv;
  quad.origin = {pixels.x, pixels.y};
  quad.axisX = {pixels.width, 0};
  quad.axisY = {0, pixels.height};
  quad.color = color;
  quad.key = key;
  quad.clip = clip;
  Add(quad);
}

void DrawList::Sort() {
  // Sequence numbers are unique, so a plain sort is stable and cheaper than stable_sort.
  std::sort(quads_.begin(), quads_.end(), [](const DrawQuad& a, const DrawQuad& b) {
    if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
    return a.sequence < b.sequence;
  });
}

Color Lighting::At(Vector2 pixel) const noexcept {
  Color light = ambient;
  for (const PointLight& point : points) {
    const float d = (pixel - point.centre).magnitude();
    // With radii 2 and 6, a pixel at distance 5 has t 0.25 and receives 0.15625 of the colour. The
    // 1e-4 minimum avoids dividing by zero when the radii are equal.
    const float t = std::clamp((point.outerRadius - d) / std::max(point.outerRadius - point.innerRadius, 1e-4f), 0.0f, 1.0f);
    const float fall = t * t * (3 - 2 * t);
    light.r += point.color.r * fall;
    light.g += point.color.g * fall;
    light.b += point.color.b * fall;
  }
  // Capped only after summing, so the order of the lights doesn't decide the cap.
  return {std::min(light.r, 1.0f), std::min(light.g, 1.0f), std::min(light.b, 1.0f), 1};
}

void DrawList::Clear() {
  quads_.clear();
  masks_.clear();
  lighting_.on = false;
  lighting_.ambient = Color::black();
  lighting_.points.clear();
  // Numbering can restart because no earlier quad is left to compare with.
  nextSequence_ = 0;
}

}  // namespace engine
