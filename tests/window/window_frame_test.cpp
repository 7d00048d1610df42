// The game's first scene in the real SDL window: after a frame, the window shows a picture
// (not one flat colour). Needs a display; scripts/test.sh provides one with xvfb-run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/first_scene.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/system/display.h"

#if defined(__SANITIZE_ADDRESS__)
// The X libraries keep allocations for the process's life; they are not ours to free.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

TEST(GameWindow, FirstSceneDrawsAPictureInTheWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  engine::SdlBackendOptions settings;
  settings.audio = false;
  auto backend = std::make_unique<engine::SdlBackend>(settings);
  ASSERT_TRUE(backend->ok());
  engine::SdlBackend* window = backend.get();
  engine::EngineOptions options;
  options.backend = std::move(backend);
  engine::Engine game(std::move(options));
  app::RegisterFirstScene();
  engine::SceneManager::LoadScene(app::kFirstScene);
  game.RunFrames(2);

  EXPECT_EQ(engine::Screen::width(), 1280);
  EXPECT_EQ(engine::Screen::height(), 720);
  engine::TexturePtr shot = window->ReadWindowPixels();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1280);
  EXPECT_EQ(shot->height(), 720);
  std::set<uint32_t> colours;
  for (const engine::Color32& c : shot->rows()) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
  EXPECT_GE(colours.size(), 3u) << "background, cells and their edges";
  // The backpack's middle cell sits at the screen's centre.
  EXPECT_EQ(shot->GetPixel32(640, 360), (engine::Color32{92, 64, 51, 255}));

  // The game's screen settings reach the window: a new size, then full screen.
  engine::Screen::SetResolution(800, 600, false);
  EXPECT_TRUE(game.RunUntil([&] { return window->frameTarget()->width() == 800; }, 5));
  EXPECT_EQ(window->frameTarget()->height(), 600);
  EXPECT_EQ(engine::Screen::width(), 800);
  engine::Screen::SetFullScreen(true);
  game.RunFrames(2);
  EXPECT_NE(SDL_GetWindowFlags(window->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

}  // namespace
