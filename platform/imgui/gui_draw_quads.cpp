#include "platform/imgui/gui_draw_quads.h"

#include <imgui.h>

#include <cmath>

#include "platform/render/texture.h"

namespace engine {
namespace {

Color FromPacked(ImU32 packed) {
  const ImVec4 c = ImGui::ColorConvertU32ToFloat4(packed);
  return {c.x, c.y, c.z, c.w};
}

bool Near(ImVec2 a, ImVec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

}  // namespace

void AddGuiQuads(const ImDrawData& data, Vector2Int screenSize, SortKey key, DrawList& list) {
  const float height = float(screenSize.y);
  const auto toScreen = [height](ImVec2 p) { return Vector2{p.x, height - p.y}; };
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& commands = *data.CmdLists[n];
    const ImDrawVert* vertices = commands.VtxBuffer.Data;
    const ImDrawIdx* indices = commands.IdxBuffer.Data;
    for (const ImDrawCmd& command : commands.CmdBuffer) {
      if (command.UserCallback) continue;
      const ImVec4 c = command.ClipRect;
      const Rect clip{c.x, height - c.w, c.z - c.x, c.w - c.y};
      const auto* texture = static_cast<const Texture2D*>(command.GetTexID());
      const ImDrawIdx* index = indices + command.IdxOffset;
      const ImDrawIdx* end = index + command.ElemCount;
      while (index + 3 <= end) {
        // A quad p0 p1 p2 p3 comes as the triangles (p0 p1 p2) and (p0 p2 p3).
        if (index + 6 > end || index[3] != index[0] || index[4] != index[2]) {
          index += 3;
          continue;
        }
        const ImDrawVert& p0 = vertices[command.VtxOffset + index[0]];
        const ImDrawVert& p1 = vertices[command.VtxOffset + index[1]];
        const ImDrawVert& p2 = vertices[command.VtxOffset + index[2]];
        const ImDrawVert& p3 = vertices[command.VtxOffset + index[5]];
        index += 6;
        if (!Near(p1.pos, ImVec2(p0.pos.x + p2.pos.x - p3.pos.x, p0.pos.y + p2.pos.y - p3.pos.y))) continue;
        // From p3 (ImGui's bottom left of a rectangle): u along p3 to p2, v up along p3 to p0.
        // The atlas's rows are stored top first, so ImGui's v down is the engine's 1 - v.
        DrawQuad quad;
        quad.texture = texture;
        quad.uv = {p3.uv.x, 1 - p3.uv.y, p2.uv.x - p3.uv.x, p3.uv.y - p0.uv.y};
        quad.origin = toScreen(p3.pos);
        const Vector2 right = toScreen(p2.pos), up = toScreen(p0.pos);
        quad.axisX = {right.x - quad.origin.x, right.y - quad.origin.y};
        quad.axisY = {up.x - quad.origin.x, up.y - quad.origin.y};
        quad.color = FromPacked(p0.col);
        quad.clip = clip;
        quad.key = key;
        list.Add(quad);
      }
    }
  }
}

}  // namespace engine
