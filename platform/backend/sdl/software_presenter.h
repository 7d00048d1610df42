#pragma once
// The window's software path: frames are rasterised on the CPU into a picture the size of the
// window, uploaded into a streaming texture and shown through SDL's renderer. It needs no
// OpenGL, so it also serves where the GPU path cannot start.
#include <SDL.h>

#include <memory>

#include "platform/backend/sdl/window_presenter.h"
#include "platform/render/software_rasterizer.h"

namespace engine {

class SoftwarePresenter final : public WindowPresenter {
 public:
  /// Null, with a log line, when the window gets no renderer.
  static std::unique_ptr<SoftwarePresenter> Create(SDL_Window* window);
  ~SoftwarePresenter() override;
  SoftwarePresenter(const SoftwarePresenter&) = delete;
  SoftwarePresenter& operator=(const SoftwarePresenter&) = delete;

  [[nodiscard]] WindowDrawing drawing() const noexcept override { return WindowDrawing::Software; }
  [[nodiscard]] Vector2Int outputSize() const noexcept override { return {frame_.width(), frame_.height()}; }
  void Resize() override;
  RenderDevice& device() noexcept override { return rasterizer_; }
  void Present() override;
  [[nodiscard]] TexturePtr ReadPixels() override;

 private:
  explicit SoftwarePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
  void Upload();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  Texture2D frame_{0, 0};
  SoftwareRasterizer rasterizer_{frame_};
};

}  // namespace engine
