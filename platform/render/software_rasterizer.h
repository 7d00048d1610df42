#pragma once
// Draws sorted DrawLists into a picture on the CPU: headless runs, tests and screenshots draw
// with it, and so does the window when the software path is chosen. The GPU device in the
// window draws the same lists and is checked against it.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace engine {

class SoftwareRasterizer final : public RenderDevice {
 public:
  /// Draws into `target`, which outlives the rasteriser (its size may change between frames).
  explicit SoftwareRasterizer(Texture2D& target) : target_(target) {}

  [[nodiscard]] Vector2Int frameSize() const override { return {target_.width(), target_.height()}; }
  void BeginFrame() override { target_.Fill({0, 0, 0, 255}); }
  void Draw(const DrawList& list, std::optional<Rect> viewport) override;
  void EndFrame() override { target_.Apply(); }

 private:
  void BuildStencil(const DrawList& list, int width, int height);
  void DrawQuadPixels(const DrawQuad& quad, const std::optional<Rect>& viewport, const Lighting& lighting);
  void DrawOutlinedQuad(const DrawQuad& quad, const std::optional<Rect>& viewport, const Lighting& lighting);

  Texture2D& target_;

  std::vector<uint8_t> stencil_;  // 1 where a sprite mask covers, rows top to bottom
  bool stencilBuilt_ = false;
};

}  // namespace engine
