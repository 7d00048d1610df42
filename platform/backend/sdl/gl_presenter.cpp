/*
 * Puts an OpenGL 3.3 core context on an SDL window, lets a render device draw into its back
 * buffer, and shows or reads back the result. Create hands out a presenter only once the context,
 * its stencil buffer and the shader program have proved usable, and returns null otherwise so that
 * the caller can draw another way. Resize passes the window's drawable size to the device, and
 * ReadPixels sizes its picture from there. ReadPixels has to run before Present, because a swap
 * leaves the back buffer's contents undefined.
 */
#include "platform/backend/sdl/gl_presenter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/log.h"

namespace engine {

std::unique_ptr<GlPresenter> GlPresenter::Create(SDL_Window* window) {
  if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) {
    Debug::LogWarning("The window was opened without OpenGL");
    return nullptr;
  }
  // SDL reads these attributes when it creates the context, so setting them later would have no
  // effect.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Debug::LogWarning(std::string("No OpenGL 3.3 context: ") + SDL_GetError());
    return nullptr;
  }
  int stencil = 0;
  // The size asked for is only a wish, so this reads what the context really got.
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
  if (stencil < 1) {
    Debug::LogWarning("The OpenGL context has no stencil buffer for sprite masks");
    SDL_GL_DeleteContext(context);
    return nullptr;
  }
  std::unique_ptr<GlPresenter> presenter(new GlPresenter(window, context));
  // The device creates OpenGL objects in its constructor and needs the context that
  // SDL_GL_CreateContext left current. If it is not ok, returning null destroys the presenter,
  // which frees the context too.
  presenter->device_ = std::make_unique<GlRenderDevice>();
  if (!presenter->device_->ok()) return nullptr;
  // Adaptive sync first (a late frame shows at once), then plain vertical sync.
  presenter->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  presenter->Resize();
  Debug::Log(std::string("Drawing through OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " (" +
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ")" + (presenter->vsync_ ? ", vertical sync" : ""));
  return presenter;
}

GlPresenter::~GlPresenter() {
  // Deletes act on the current context, and the device must go while that context still exists.
  // Left to member destruction, device_ would be released after it.
  SDL_GL_MakeCurrent(window_, context_);
  device_.reset();
  SDL_GL_DeleteContext(context_);
}

void GlPresenter::Resize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // At least 1 by 1, since the vertex shader divides by the frame size.
  device_->SetFrameSize({std::max(1, w), std::max(1, h)});
}

void GlPresenter::Present() { SDL_GL_SwapWindow(window_); }

TexturePtr GlPresenter::ReadPixels() {
  const Vector2Int size = device_->frameSize();
  auto picture = std::make_shared<Texture2D>(size.x, size.y);
  // Drains errors left by earlier calls, so the check below reports only this readback.
  while (glGetError() != GL_NO_ERROR) {
  }
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->rows().data());
  if (glGetError() != GL_NO_ERROR) {
    Debug::LogError("Reading the window's frame from OpenGL failed");
    return nullptr;
  }
  // OpenGL reads the bottom row first; pictures keep the top row first.
  std::span<Color32> rows = picture->rows();
  // Swaps rows from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, and row 2 stays.
  for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(rows.begin() + ptrdiff_t(top) * size.x, rows.begin() + ptrdiff_t(top + 1) * size.x,
                     rows.begin() + ptrdiff_t(bottom) * size.x);
  }
  picture->Apply();
  return picture;
}

}  // namespace engine
