// In a run the player's report keys (Left Ctrl + Left Alt + B) write a bug report that an
// ordinary unzip tool opens: the logs, the screenshot, the scene's listing and skeleton, and
// the run's own save files.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "battle_scene.h"
#include "diagnostics/bug_reporter.h"
#include "platform/core/application.h"
#include "platform/storage/files.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using engine::KeyCode;

/// What "unzip -l" lists of the archive; nothing when the tool is missing.
std::optional<std::string> UnzipListing(const fs::path& archive) {
  if (std::system("unzip -v > /dev/null 2>&1") != 0) return std::nullopt;
  const std::string command = "unzip -l '" + archive.string() + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string listing;
  char buffer[512];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get())) listing += buffer;
  return listing;
}

class BugReportKeys : public BattleScene {};

TEST_F(BugReportKeys, WriteAReportOfTheRunThatUnzipOpens) {
  Open({Character::CharacterName::Dadod, {}});
  ASSERT_NE(BugReporter::main, nullptr) << "the scene carries the reporter";
  const fs::path data = engine::Application::persistentDataPath();
  const fs::path runSave = data / Singleton::QuickRunSaveFileName(Singleton::Instance->saveNumber);
  ASSERT_TRUE(engine::File::WriteAllText(runSave, "{}"));

  input.PressKey(KeyCode::LeftControl);
  input.PressKey(KeyCode::LeftAlt);
  engine.RunFrames(1);
  TapKey(KeyCode::B);
  input.ReleaseKey(KeyCode::LeftAlt);
  input.ReleaseKey(KeyCode::LeftControl);
  engine.RunFrames(1);

  const std::vector<fs::path> reports = engine::Directory::GetFiles(data / "BugReports");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports.front().filename().string().starts_with("BugReport_"));
  const std::optional<std::string> listing = UnzipListing(reports.front());
  if (!listing) GTEST_SKIP() << "no unzip tool here";
  for (const std::string& entry : std::vector<std::string>{"Player.log", "Screenshot.png", "Scene.txt", "Scene/", "_Children/",
                                  runSave.filename().string()}) {
    EXPECT_NE(listing->find(entry), std::string::npos) << entry << " in\n" << *listing;
  }
}

}  // namespace
}  // namespace scenario
