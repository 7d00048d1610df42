#pragma once
// How the window shows a frame: it offers the device a frame is drawn into, then shows it. The
// GPU presenter draws through OpenGL; the software presenter rasterises on the CPU and uploads
// the picture through SDL's renderer.
#include "platform/backend/window_drawing.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace engine {

class RenderDevice;

class WindowPresenter {
 public:
  virtual ~WindowPresenter() = default;
  [[nodiscard]] virtual WindowDrawing drawing() const noexcept = 0;
  /// The window's drawable size in pixels, as of the last Resize.
  [[nodiscard]] virtual Vector2Int outputSize() const noexcept = 0;
  /// Follows the window's drawable size; called when the window reports a new size.
  virtual void Resize() = 0;
  virtual RenderDevice& device() noexcept = 0;
  /// Shows the frame drawn since the last one.
  virtual void Present() = 0;
  /// The drawn frame's pixels, read before it is shown (null, with a log line, on failure).
  [[nodiscard]] virtual TexturePtr ReadPixels() = 0;
  /// True when showing a frame waits for the display's refresh (vertical sync).
  [[nodiscard]] virtual bool vsync() const noexcept { return false; }
};

}  // namespace engine
