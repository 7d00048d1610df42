#pragma once
// The screen the game draws on: its size in pixels and full-screen mode.
#include "platform/core/engine.h"

namespace engine::Screen {
inline int width() { return Engine::current().backend().screenSize().x; }
inline int height() { return Engine::current().backend().screenSize().y; }
inline bool fullScreen() { return Engine::current().backend().fullScreen(); }
inline void SetFullScreen(bool fullScreen) { Engine::current().backend().SetFullScreen(fullScreen); }
inline void SetResolution(int width, int height, bool fullScreen) {
  Engine::current().backend().SetScreenSize({width, height});
  Engine::current().backend().SetFullScreen(fullScreen);
}
}  // namespace engine::Screen
