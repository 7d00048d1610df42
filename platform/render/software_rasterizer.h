#pragma once
// Draws a sorted DrawList into a texture on the CPU. It is the one rasteriser of the engine:
// tests compare its pixels, screenshots come from it, and the window shows what it drew.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace engine {

class SoftwareRasterizer {
 public:
  /// Draws the list's quads in order over the target's pixels, alpha blended ("over"); with a
  /// viewport, nothing outside it.
  void Render(const DrawList& list, Texture2D& target, std::optional<Rect> viewport = std::nullopt);

 private:
  void BuildStencil(const DrawList& list, int width, int height);
  void DrawQuadPixels(const DrawQuad& quad, const std::optional<Rect>& viewport, Texture2D& target);

  std::vector<uint8_t> stencil_;  // 1 where a sprite mask covers, rows top to bottom
  bool stencilBuilt_ = false;
};

}  // namespace engine
