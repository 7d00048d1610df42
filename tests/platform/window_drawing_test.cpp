// Choosing the window's drawing path: the flag beats the stored setting, which beats the GPU
// default; a setting the engine does not know draws through the GPU.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/window_drawing.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"

namespace engine {
namespace {

TEST(WindowDrawing, TheFlagBeatsTheSettingWhichBeatsTheDefault) {
  struct Case {
    std::vector<std::string> arguments;
    std::string setting;
    WindowDrawing expected;
  };
  const std::vector<Case> cases{
      {{}, "", WindowDrawing::Gpu},
      {{}, "software", WindowDrawing::Software},
      {{}, "gpu", WindowDrawing::Gpu},
      {{}, "vulkan", WindowDrawing::Gpu},
      {{"--software-drawing"}, "", WindowDrawing::Software},
      {{"--software-drawing"}, "gpu", WindowDrawing::Software},
      {{"--gpu-drawing"}, "software", WindowDrawing::Gpu},
      {{"-DEBUG", "--gpu-drawing", "--software-drawing"}, "", WindowDrawing::Software},
      {{"--software-drawing", "--gpu-drawing"}, "software", WindowDrawing::Gpu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseWindowDrawing(c.arguments, c.setting), c.expected)
        << ::testing::PrintToString(c.arguments) << " with setting \"" << c.setting << "\"";
  }
}

TEST(WindowDrawing, TheRunningEngineReadsItsCommandLineAndStoredSetting) {
  HeadlessEngine engine;
  EXPECT_EQ(ChooseWindowDrawing(), WindowDrawing::Gpu);
  PlayerPrefs::SetString(kWindowDrawingSetting, "software");
  EXPECT_EQ(ChooseWindowDrawing(), WindowDrawing::Software);
}

}  // namespace
}  // namespace engine
