#pragma once
// The window tests' shared set-up: an engine on the real SDL window (no sound) with its own data
// folder, pictures kept for CI (kept_picture.h), and the comparison of the two drawing paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "tests/support/kept_picture.h"

namespace window_testing {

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
    game = std::make_unique<engine::HeadlessEngine>(engine::source_tree::Content(), std::move(made));
  }
  engine::SdlBackend* backend = nullptr;
  std::unique_ptr<engine::HeadlessEngine> game;
};


/// How many pixels differ by more than `tolerance` in a colour channel (of 255).
inline size_t DifferingPixels(const Texture2D& a, const Texture2D& b, int tolerance) {
  size_t differing = 0;
  for (size_t i = 0; i < a.rows().size(); ++i) {
    const Color32 p = a.rows()[i], q = b.rows()[i];
    if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > tolerance) ++differing;
  }
  return differing;
}

/// Draws the window's current frame through the GPU and then in software, keeps both as
/// artifacts/<name>-gpu.png and -software.png, and expects them to match: at most 0.5% of the
/// pixels may differ by more than 6 of 255 (the GPU rounds tints and blends in floating point).
inline void ExpectBothPathsAlike(Window& window, const std::string& name) {
  ASSERT_EQ(window.backend->UseDrawing(WindowDrawing::Gpu), WindowDrawing::Gpu) << "OpenGL 3.3 (Mesa under xvfb-run)";
  engine::TexturePtr throughGpu = window.backend->ReadWindowPixels();
  ASSERT_EQ(window.backend->UseDrawing(WindowDrawing::Software), WindowDrawing::Software);
  engine::TexturePtr inSoftware = window.backend->ReadWindowPixels();
  ASSERT_TRUE(throughGpu && inSoftware);
  KeepPicture(*throughGpu, name + "-gpu.png");
  KeepPicture(*inSoftware, name + "-software.png");
  ASSERT_EQ(throughGpu->width(), inSoftware->width());
  ASSERT_EQ(throughGpu->height(), inSoftware->height());
  const size_t differing = DifferingPixels(*throughGpu, *inSoftware, 6);
  EXPECT_LT(double(differing) / double(throughGpu->rows().size()), 0.005) << differing << " pixels differ";
}

class GameWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  }
};

}  // namespace window_testing
