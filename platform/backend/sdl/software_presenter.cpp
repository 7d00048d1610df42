/*
 * Shows CPU-drawn frames in an SDL window. The rasteriser draws into frame_, Upload copies that
 * picture into a streaming texture and onto the renderer's target, and Present or ReadPixels
 * finishes the job. Resize keeps frame_ and the texture at the same size, which Upload relies on.
 */
#include "platform/backend/sdl/software_presenter.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace engine {

std::unique_ptr<SoftwarePresenter> SoftwarePresenter::Create(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to SDL's own software renderer when no accelerated one can be made.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Debug::LogError(std::string("No renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SoftwarePresenter> presenter(new SoftwarePresenter(renderer));
  presenter->Resize();
  return presenter;
}

SoftwarePresenter::~SoftwarePresenter() {
  // The texture goes first, as it belongs to the renderer and must not be used once that is
  // destroyed.
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

void SoftwarePresenter::Resize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // A size of zero is raised to 1, so the frame and the texture are never empty.
  w = std::max(1, w);
  h = std::max(1, h);
  // Also checks texture_, so a texture that failed earlier is tried again even at an unchanged
  // size.
  if (texture_ && frame_.width() == w && frame_.height() == h) return;
  frame_.Reinitialize(w, h);
  frame_.name = "frame";
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!texture_) Debug::LogError(std::string("No frame texture: ") + SDL_GetError());
}

void SoftwarePresenter::Upload() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Without a texture the window shows the black just cleared.
  if (!texture_) return;
  SDL_UpdateTexture(texture_, nullptr, frame_.rows().data(), frame_.width() * 4);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

void SoftwarePresenter::Present() {
  Upload();
  SDL_RenderPresent(renderer_);
}

TexturePtr SoftwarePresenter::ReadPixels() {
  // Draws the frame afresh, because the target's contents are not dependable after a present.
  Upload();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  auto picture = std::make_shared<Texture2D>(w, h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture->rows().data(), w * 4) != 0) {
    Debug::LogError(std::string("Reading the window failed: ") + SDL_GetError());
    return nullptr;
  }
  return picture;
}

}  // namespace engine
