// The game in the real SDL window: the first scene shows a picture, the screen settings reach
// the window, and the battle looks the same drawn through the GPU as in software. Needs a
// display; scripts/test.sh provides one with xvfb-run (OpenGL comes from Mesa there).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/battle_harness.h"
#include "app/first_scene.h"
#include "app/game_scene.h"
#include "platform/backend/sdl/gl_presenter.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/scene_manager.h"
#include "platform/system/display.h"
#include "platform/testing/headless_engine.h"

#if defined(__SANITIZE_ADDRESS__)
// The X libraries and the OpenGL driver keep allocations for the process's life; they are not
// ours to free.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
#endif

namespace {

using engine::Color32;
using engine::Texture2D;
using engine::WindowDrawing;

struct Window {
  explicit Window(WindowDrawing drawing) {
    engine::SdlBackendOptions settings;
    settings.audio = false;
    settings.drawing = drawing;
    auto made = std::make_unique<engine::SdlBackend>(settings);
    backend = made.get();
    game = std::make_unique<engine::HeadlessEngine>(SATCHEL_CONTENT_DIR, std::move(made));
  }
  engine::SdlBackend* backend = nullptr;
  std::unique_ptr<engine::HeadlessEngine> game;
};

void Keep(const Texture2D& picture, const std::string& name) {
  const auto folder = std::filesystem::path(SATCHEL_CONTENT_DIR).parent_path() / "artifacts";
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t> png = picture.EncodeToPNG();
  std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
}

int Difference(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  }
};

TEST_F(GameWindow, FirstSceneDrawsAPictureInTheWindow) {
  for (WindowDrawing drawing : {WindowDrawing::Gpu, WindowDrawing::Software}) {
    SCOPED_TRACE(std::string(engine::NameOf(drawing)));
    Window window(drawing);
    ASSERT_TRUE(window.backend->ok());
    app::RegisterFirstScene();
    engine::SceneManager::LoadScene(app::kFirstScene);
    window.game->RunFrames(2);
    EXPECT_EQ(window.backend->drawing(), drawing) << "OpenGL 3.3 is there (Mesa under xvfb-run)";

    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    engine::TexturePtr shot = window.backend->ReadWindowPixels();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1280);
    EXPECT_EQ(shot->height(), 720);
    std::set<uint32_t> colours;
    for (const Color32& c : shot->rows()) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    EXPECT_GE(colours.size(), 3u) << "background, cells and their edges";
    // The backpack's middle cell sits at the screen's centre.
    EXPECT_EQ(shot->GetPixel32(640, 360), (Color32{92, 64, 51, 255}));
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

// The same battle frame drawn by both paths: the pictures match within a small tolerance (the
// GPU rounds tints and blends in floating point), and both are kept for CI.
TEST_F(GameWindow, TheBattleLooksTheSameThroughTheGpuAndInSoftware) {
  Window window(WindowDrawing::Gpu);
  ASSERT_TRUE(window.backend->ok());
  BattleHarness::lineup = {};
  app::RegisterGameScene();
  engine::SceneManager::LoadScene(app::kGameScene);
  ASSERT_TRUE(window.game->RunUntil([] { return BattleHarness::main && BattleHarness::main->ready; }));
  window.game->RunSeconds(0.5f);
  ASSERT_EQ(window.backend->drawing(), WindowDrawing::Gpu);

  // A steady frame uploads no texture again.
  auto* gpu = dynamic_cast<engine::GlPresenter*>(window.backend->presenter());
  ASSERT_TRUE(gpu);
  window.game->RunFrames(3);
  const uint64_t uploads = gpu->glDevice().textures().uploads();
  EXPECT_GT(uploads, 0u);
  window.game->RunFrames(10);
  EXPECT_EQ(gpu->glDevice().textures().uploads(), uploads);

  engine::TexturePtr throughGpu = window.backend->ReadWindowPixels();
  ASSERT_EQ(window.backend->UseDrawing(WindowDrawing::Software), WindowDrawing::Software);
  engine::TexturePtr inSoftware = window.backend->ReadWindowPixels();
  ASSERT_TRUE(throughGpu && inSoftware);
  Keep(*throughGpu, "battle-window-gpu.png");
  Keep(*inSoftware, "battle-window-software.png");
  ASSERT_EQ(throughGpu->width(), inSoftware->width());
  ASSERT_EQ(throughGpu->height(), inSoftware->height());

  constexpr int kTolerance = 6;  // per channel, of 255
  size_t differing = 0;
  std::set<uint32_t> colours;
  for (size_t i = 0; i < throughGpu->rows().size(); ++i) {
    const Color32 a = throughGpu->rows()[i], b = inSoftware->rows()[i];
    if (Difference(a, b) > kTolerance) ++differing;
    colours.insert(uint32_t(a.r) << 16 | uint32_t(a.g) << 8 | a.b);
  }
  EXPECT_GE(colours.size(), 8u) << "the GPU's picture is not blank";
  const double share = double(differing) / double(throughGpu->rows().size());
  EXPECT_LT(share, 0.005) << differing << " pixels differ by more than " << kTolerance;
}

}  // namespace
