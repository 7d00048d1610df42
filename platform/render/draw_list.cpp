#include "platform/render/draw_list.h"

#include <algorithm>

namespace engine {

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

void DrawList::Clear() {
  quads_.clear();
  masks_.clear();
  nextSequence_ = 0;
}

}  // namespace engine
