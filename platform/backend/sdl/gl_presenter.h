#pragma once
// The window's GPU path: an OpenGL 3.3 core context on the window, the device that draws the
// frame's lists into its back buffer, and a buffer swap to show it (with vertical sync when the
// driver offers it).
#include <SDL.h>

#include <memory>

#include "platform/backend/sdl/gl_render_device.h"
#include "platform/backend/sdl/window_presenter.h"

namespace engine {

class GlPresenter final : public WindowPresenter {
 public:
  /// Null, with a log line, when the window gets no usable OpenGL 3.3 core context.
  static std::unique_ptr<GlPresenter> Create(SDL_Window* window);
  ~GlPresenter() override;
  GlPresenter(const GlPresenter&) = delete;
  GlPresenter& operator=(const GlPresenter&) = delete;

  [[nodiscard]] WindowDrawing drawing() const noexcept override { return WindowDrawing::Gpu; }
  [[nodiscard]] Vector2Int outputSize() const noexcept override { return device_->frameSize(); }
  void Resize() override;
  RenderDevice& device() noexcept override { return *device_; }
  void Present() override;
  [[nodiscard]] TexturePtr ReadPixels() override;
  [[nodiscard]] bool vsync() const noexcept override { return vsync_; }

  [[nodiscard]] const GlRenderDevice& glDevice() const noexcept { return *device_; }

 private:
  GlPresenter(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}

  SDL_Window* window_;
  SDL_GLContext context_;
  std::unique_ptr<GlRenderDevice> device_;
  bool vsync_ = false;
};

}  // namespace engine
