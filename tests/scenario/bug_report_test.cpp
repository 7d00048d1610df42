// In a run the player's report keys (Left Ctrl + Left Alt + B) write a bug report that an
// ordinary unzip tool opens: the logs, the screenshot, the scene's listing and skeleton, and
// the run's own save files.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/first_scene.h"
#include "app/title_scene.h"
#include "battle_scene.h"
#include "diagnostics/log_manager.h"
#include "frontend/menu_manager.h"
#include "publisher/login_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "diagnostics/bug_reporter.h"
#include "platform/core/application.h"
#include "platform/storage/files.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using engine::KeyCode;

/// What "unzip -l" lists of the archive; nothing when the tool is missing.
std::optional<std::string> UnzipListing(const fs::path& archive) {
  // The probe's output is discarded and only its exit status counts. A non-zero status gives
  // nullopt, which lets a test skip instead of fail.
  if (std::system("unzip -v > /dev/null 2>&1") != 0) return std::nullopt;
  // The single quotes keep a path with spaces as one shell argument.
  const std::string command = "unzip -l '" + archive.string() + "'";
  // The pointer closes the pipe with pclose on every way out. If popen returns null, the deleter
  // does not run and the loop ends at once, so the result is an empty listing rather than nullopt.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string listing;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get())) listing += buffer;
  return listing;
}

class BugReportKeys : public BattleScene {
 protected:
  // Both modifiers go down and stay held for a frame before B is tapped, so B arrives with the
  // chord already in place. They are released afterwards so that no held key leaks into later
  // input.
  void PressReportKeys() {
    input.PressKey(KeyCode::LeftControl);
    input.PressKey(KeyCode::LeftAlt);
    engine.RunFrames(1);
    TapKey(KeyCode::B);
    input.ReleaseKey(KeyCode::LeftAlt);
    input.ReleaseKey(KeyCode::LeftControl);
    engine.RunFrames(1);
  }
};

TEST_F(BugReportKeys, WriteAReportOfTheRunThatUnzipOpens) {
  Open({Character::CharacterName::Dadod, {}});
  ASSERT_NE(BugReporter::main, nullptr) << "the scene carries the reporter";
  const fs::path data = engine::Application::persistentDataPath();
  const fs::path runSave = data / Singleton::QuickRunSaveFileName(Singleton::Instance->saveNumber);
  // The content hardly matters: the test looks only for the file's name in the archive's listing.
  ASSERT_TRUE(engine::File::WriteAllText(runSave, "{}"));

  PressReportKeys();

  const std::vector<fs::path> reports = engine::Directory::GetFiles(data / "BugReports");
  // Exactly one file shows that a single press writes a single report, and it makes the front()
  // calls below valid.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports.front().filename().string().starts_with("BugReport_"));
  const std::optional<std::string> listing = UnzipListing(reports.front());
  // The skip comes after the checks on the report's count and name, so those still run without the
  // tool.
  if (!listing) GTEST_SKIP() << "no unzip tool here";
  for (const std::string& entry : std::vector<std::string>{"Player.log", "Screenshot.png", "Scene.txt", "Scene/", "_Children/",
                                  runSave.filename().string()}) {
    EXPECT_NE(listing->find(entry), std::string::npos) << entry << " in\n" << *listing;
  }
}

TEST_F(BugReportKeys, TheGameStartedOnTheTitleShiftsTheOldLogsAndReportsEverySave) {
  const fs::path data = engine::Application::persistentDataPath();
  const std::vector<std::string>& logs = BugReporter::LogNames();
  // Each old log holds its own name as text, so its content tells where it came from after the
  // shift: logs[5] must then read as logs[4].
  for (size_t n = 1; n <= 5; ++n) ASSERT_TRUE(engine::File::WriteAllText(data / logs[n], logs[n]));
  for (const std::string name : {"knwRun_other_3.sav", "knwStoryModeOverworld_1_2.sav"}) {
    ASSERT_TRUE(engine::File::WriteAllText(data / name, "{}"));
  }
  LoginManager::Instance().Reset();
  engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  app::RegisterFirstScene(app::kTitleScene);
  app::RegisterTitleScene();
  engine::SceneManager::LoadScene(app::kFirstScene);
  ASSERT_TRUE(engine.RunUntil([] { return MenuManager::main != nullptr; }, 20)) << "the splash opens the title";
  EXPECT_FALSE(engine::File::Exists(data / "Player-prev.log"));
  EXPECT_EQ(engine::File::ReadAllText(data / logs[5]), logs[4]) << "the oldest copy went, the others moved one step";
  EXPECT_NE(LogManager::instance, nullptr) << "the first scene keeps the log sink";

  PressReportKeys();
  const std::vector<fs::path> reports = engine::Directory::GetFiles(data / "BugReports");
  ASSERT_EQ(reports.size(), 1u);
  const std::optional<std::string> listing = UnzipListing(reports.front());
  // The login manager is shared beyond this test, so it is reset here, ahead of a skip that would
  // leave the test early.
  LoginManager::Instance().Reset();
  if (!listing) GTEST_SKIP() << "no unzip tool here";
  for (const std::string& entry :
       std::vector<std::string>{"Player-prev-prev.log", "knwRun_other_3.sav", "knwStoryModeOverworld_1_2.sav"}) {
    EXPECT_NE(listing->find(entry), std::string::npos) << entry << " in\n" << *listing;
  }
}

}  // namespace
}  // namespace scenario
