// The game in the real SDL window: the first scene shows a picture, the screen settings reach
// the window, and the battle looks the same drawn through the GPU as in software. Needs a
// display; scripts/test.sh provides one with xvfb-run (OpenGL comes from Mesa there).
#include <atomic>
#include <cstdlib>
#include <new>
#include <set>

#include "app/first_scene.h"
#include "app/game_scene.h"
#include "frontend/tutorial_manager.h"
#include "platform/backend/sdl/gl_presenter.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/system/display.h"
#include "window_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
// The X libraries and the OpenGL driver keep allocations for the process's life; they are not
// ours to free.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
#endif

// Counts the program's allocations, so that a test can tell a steady frame allocates nothing.
// The sanitizer build keeps its own allocator (it checks every pairing), so it counts nothing.
namespace {
std::atomic<uint64_t> allocations{0};
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountsAllocations = false;
#else
constexpr bool kCountsAllocations = true;
#endif
}  // namespace
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace window_testing {
namespace {

TEST_F(GameWindow, FirstSceneDrawsAPictureInTheWindow) {
  for (WindowDrawing drawing : {WindowDrawing::Gpu, WindowDrawing::Software}) {
    SCOPED_TRACE(std::string(engine::NameOf(drawing)));
    Window window(drawing);
    ASSERT_TRUE(window.backend->ok());
    app::RegisterFirstScene();
    engine::SceneManager::LoadScene(app::kFirstScene);
    window.game->RunSeconds(1.6f);  // the splash logo has faded in
    EXPECT_EQ(window.backend->drawing(), drawing) << "OpenGL 3.3 is there (Mesa under xvfb-run)";

    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    engine::TexturePtr shot = window.backend->ReadWindowPixels();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1280);
    EXPECT_EQ(shot->height(), 720);
    std::set<uint32_t> colours;
    for (const Color32& c : shot->rows()) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    EXPECT_GE(colours.size(), 3u) << "the backdrop and the logo's colours";
    // The splash logo, a satchel, is red.
    const auto rows = shot->rows();
    const auto red = std::count_if(rows.begin(), rows.end(), [](const Color32& c) { return c.r > c.g + 60 && c.r > c.b + 40; });
    EXPECT_GT(red, 1000) << "the logo is drawn";
  }
}

TEST_F(GameWindow, ScreenSettingsReachTheWindow) {
  Window window(WindowDrawing::Gpu);
  ASSERT_TRUE(window.backend->ok());
  app::RegisterFirstScene();
  engine::SceneManager::LoadScene(app::kFirstScene);
  window.game->RunFrames(2);
  engine::Screen::SetResolution(800, 600, false);
  EXPECT_TRUE(window.game->RunUntil([&] { return window.backend->outputSize().x == 800; }, 5));
  EXPECT_EQ(window.backend->outputSize().y, 600);
  EXPECT_EQ(engine::Screen::width(), 800);
  engine::TexturePtr shot = window.backend->ReadWindowPixels();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 800) << "the frame follows the window";
  engine::Screen::SetFullScreen(true);
  window.game->RunFrames(2);
  EXPECT_NE(SDL_GetWindowFlags(window.backend->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

TEST_F(GameWindow, AHiddenWindowDrawsNothing) {
  Window window(WindowDrawing::Gpu);
  ASSERT_TRUE(window.backend->ok());
  window.game->RunFrames(1);
  EXPECT_TRUE(window.backend->frameDevice());
  SDL_HideWindow(window.backend->window());
  window.game->RunFrames(1);
  EXPECT_FALSE(window.backend->frameDevice());
  SDL_ShowWindow(window.backend->window());
  window.game->RunFrames(1);
  EXPECT_TRUE(window.backend->frameDevice());
}

// The same battle frame drawn by both paths matches, and both pictures are kept for CI.
TEST_F(GameWindow, TheBattleLooksTheSameThroughTheGpuAndInSoftware) {
  Window window(WindowDrawing::Gpu);
  ASSERT_TRUE(window.backend->ok());
  app::RegisterGameScene();
  engine::SceneManager::LoadScene(app::kGameScene);
  ASSERT_TRUE(window.game->RunUntil([] { return TutorialManager::main && !TutorialManager::main->isLoading; }));
  window.game->RunSeconds(0.5f);
  ASSERT_EQ(window.backend->drawing(), WindowDrawing::Gpu);

  // A steady frame uploads no texture again, and drawing and showing it allocates nothing.
  auto* gpu = dynamic_cast<engine::GlPresenter*>(window.backend->presenter());
  ASSERT_TRUE(gpu);
  window.game->RunFrames(3);
  const uint64_t uploads = gpu->glDevice().textures().uploads();
  EXPECT_GT(uploads, 0u);
  window.game->RunFrames(10);
  EXPECT_EQ(gpu->glDevice().textures().uploads(), uploads);
  const uint64_t allocatedBefore = allocations;
  for (int frame = 0; frame < 5; ++frame) {
    engine::RenderSystem::current().RenderFrame(gpu->device());
    window.backend->Present();
  }
  if (kCountsAllocations) {
    EXPECT_EQ(allocations - allocatedBefore, 0u);
  }

  ExpectBothPathsAlike(window, "battle-window");
}

}  // namespace
}  // namespace window_testing
