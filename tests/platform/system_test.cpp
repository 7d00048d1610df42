/*
 * Exercises the clipboard, display settings and URL opening without a real desktop. Each service
 * keeps its state inside the headless engine, and a backend can attach through a hook or callback;
 * the tests play that backend with lambdas and check what reaches it. Requests that are refused
 * must leave the state unchanged and a line in the log.
 */
#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/system/clipboard.h"
#include "platform/system/display.h"
#include "platform/system/open_url.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

class SystemServices : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so each starts from the default settings.
  HeadlessEngine engine;
};

TEST_F(SystemServices, TheHeadlessClipboardKeepsTextUntilABackendHooksTheRealOne) {
  EXPECT_EQ(Clipboard::GetText(), "");
  Clipboard::SetText("seed 1234");
  EXPECT_EQ(Clipboard::GetText(), "seed 1234");
  std::string system = "from the system";
  // The first function reads and the second writes. Both refer to the local string, so the hook
  // must not be used once that string is gone.
  Clipboard::SetHook({[&] { return system; }, [&](const std::string& text) { system = text; }});
  EXPECT_EQ(Clipboard::GetText(), "from the system");
  Clipboard::SetText("copied");
  EXPECT_EQ(system, "copied");
  Clipboard::SetHook({});
  // While the hook was set, "copied" went to it alone, so the text kept before is still there.
  EXPECT_EQ(Clipboard::GetText(), "seed 1234");
}

TEST_F(SystemServices, DisplayStateIsRememberedAndHandedToTheBackend) {
  int applied = 0;
  engine.Service<DisplaySettings>().apply = [&](const DisplaySettings&) { ++applied; };
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_FALSE(Screen::fullScreen());
  Screen::SetResolution(1920, 1080, true);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  // The true passed with the resolution selects the exclusive mode, not the full-screen window.
  EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
  Screen::SetFullScreenMode(FullScreenMode::FullScreenWindow);
  EXPECT_TRUE(Screen::fullScreen());
  Screen::SetFullScreen(false);
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  QualitySettings::SetQualityLevel(0);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  // One call for each of the five setters used: resolution, mode, full screen, quality and frame
  // rate. The resolution changes three values but is applied once, and reading applies nothing.
  EXPECT_EQ(applied, 5);
}

TEST_F(SystemServices, BadDisplayRequestsAreRefusedOrClampedWithAWarning) {
  Debug::SetConsoleEnabled(false);
  LogCapture log;
  Screen::SetResolution(0, 720, false);
  QualitySettings::SetQualityLevel(9);
  Debug::SetConsoleEnabled(true);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  // One warning for the zero width and one for the quality level 9.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(SystemServices, HeadlessOpeningIsRecordedNotStartedAndOptionLikeTargetsAreRefused) {
  Debug::SetConsoleEnabled(false);
  LogCapture log;
  EXPECT_TRUE(Application::OpenURL("https://example.org/mods"));
  EXPECT_FALSE(Application::OpenURL("--help"));
  EXPECT_FALSE(Application::OpenURL(""));
  Debug::SetConsoleEnabled(true);
  EXPECT_EQ(engine.Service<OpenedTargets>().targets, std::vector<std::string>{"https://example.org/mods"});
  EXPECT_EQ(log.Count("Refused"), 2);
}

}  // namespace
