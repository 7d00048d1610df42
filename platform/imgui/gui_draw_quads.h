#pragma once
// Dear ImGui's draw data as the engine's quads, so the immediate-mode GUI draws through either
// backend (the window's GPU path, the headless software rasteriser) like the UI canvas does.
//
// ImGui gives triangles; with rounding and anti-aliasing off (as the GUI sets its style) every
// shape its widgets draw is a rectangle, a glyph or a line segment: two triangles of one
// parallelogram, which becomes one quad. A lone triangle (an arrow) has no quad and is left out.
#include "platform/core/math.h"
#include "platform/render/draw_list.h"

struct ImDrawData;

namespace engine {

/// Adds the draw data's quads, in ImGui's order, on top of everything the list sorts (`key`'s
/// layer), for a screen of `screenSize` pixels (ImGui's y runs down, the engine's up).
void AddGuiQuads(const ImDrawData& data, Vector2Int screenSize, SortKey key, DrawList& list);

}  // namespace engine
