// The bug report archive: its name, the scene listing and skeleton, the save files of the
// situation, the key that writes it and the log rotation at start.
#include "diagnostics/bug_reporter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/input/scripted_input.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/system/open_url.h"
#include "platform/testing/headless_engine.h"
#include "publisher/sdk_runtime_data.h"
#include "tests/diagnostics/zip_entries.h"

namespace {

namespace fs = std::filesystem;
using diagnostics_test::Names;
using diagnostics_test::ReadZip;
using diagnostics_test::ZipEntry;
using engine::KeyCode;

// Drives a reporter with scripted keys inside a headless engine, then opens the archive it wrote
// and checks the entries. A test lays out its objects and save files first, then calls
// StartReporter and PressReportKeys, and reads the one result through Report. The constructor sets
// the user id, which is part of the save names, and makes the camera, which becomes the scene's
// first root. The id is static and outlives the engine, so the destructor clears it for the tests
// that follow.
class BugReport : public ::testing::Test {
 protected:
  BugReport() {
    SDKRuntimeData::id = "u1";
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
  }
  ~BugReport() override { SDKRuntimeData::id.clear(); }

  void StartReporter() {
    engine::GameObject::Create("BugReporter")->AddComponent<BugReporter>();
    // One frame passes so that the component's start code has run before a test looks at the files
    // or presses a key.
    engine.RunFrames(1);
  }
  /// The player's keys: both modifiers held, then B.
  void PressReportKeys() {
    // Each stage gets its own frame: the modifiers are already held when B goes down, and the
    // releases are seen before the next press, so a test can call this more than once.
    input.PressKey(KeyCode::LeftControl);
    input.PressKey(KeyCode::LeftAlt);
    engine.RunFrames(1);
    input.PressKey(KeyCode::B);
    engine.RunFrames(1);
    for (KeyCode key : {KeyCode::B, KeyCode::LeftAlt, KeyCode::LeftControl}) input.ReleaseKey(key);
    engine.RunFrames(1);
  }
  [[nodiscard]] std::vector<fs::path> Reports() const { return engine::Directory::GetFiles(data / "BugReports"); }
  /// The only report's entries.
  [[nodiscard]] std::vector<ZipEntry> Report() const {
    const std::vector<fs::path> reports = Reports();
    // With any count but one the test fails here and gets an empty list, so front() is not called
    // on an empty vector.
    if (reports.size() != 1) {
      ADD_FAILURE() << reports.size() << " reports";
      return {};
    }
    return ReadZip(reports.front());
  }
  void Write(const std::string& name, const std::string& text = "x") const {
    // ASSERT_TRUE returns from this helper only; the calling test records the failure and goes on.
    ASSERT_TRUE(engine::File::WriteAllText(data / name, text));
  }
  // Gives the names that follow `first` in archive order, so a test can leave out the entries it
  // is not about. If `first` is absent the result is empty, as the end is then not stepped past.
  static std::vector<std::string> After(const std::vector<std::string>& names, const std::string& first) {
    auto at = std::find(names.begin(), names.end(), first);
    return {at == names.end() ? names.end() : at + 1, names.end()};
  }

  // Members are built in this order, so the engine is up before the data path is asked for and
  // before the constructor's body creates the camera.
  engine::HeadlessEngine engine;
  engine::ScriptedInput input;
  fs::path data = engine::Application::persistentDataPath();
};

TEST_F(BugReport, StartShiftsTheOlderLogsOneStepAndDeletesTheOldest) {
  const std::vector<std::string>& logs = BugReporter::LogNames();
  // Each file holds its own name, so the text shows where it came from after the shift: logs[3]
  // must then hold the name in logs[2], and logs[5] the name in logs[4].
  for (size_t n = 1; n <= 5; ++n) Write(logs[n], logs[n]);
  StartReporter();
  EXPECT_FALSE(engine::File::Exists(data / "Player-prev.log"));
  for (size_t n = 2; n <= 5; ++n) EXPECT_EQ(engine::File::ReadAllText(data / logs[n]), logs[n - 1]) << logs[n];
  EXPECT_TRUE(engine::File::Exists(data / "Player.log")) << "the current log is never touched";
}

TEST_F(BugReport, ArchiveNamesCarryTheSecondAndANumberOnAClash) {
  const fs::path folder = data / "BugReports";
  engine::Directory::CreateDirectory(folder);
  // The single-digit parts show the padding to two places: month 1 becomes 01, minute 5 becomes 05
  // and second 9 becomes 09.
  const engine::LocalDateTime time{2026, 1, 31, 14, 5, 9};
  for (const std::string expected : {"BugReport_2026-01-31_14-05-09.zip", "BugReport_2026-01-31_14-05-09_1.zip",
                                     "BugReport_2026-01-31_14-05-09_2.zip"}) {
    const fs::path path = BugReporter::ArchivePath(folder, time);
    EXPECT_EQ(path.filename(), expected);
    // The file written here makes the next turn's name clash, which moves the ending from none to
    // _1 and then to _2.
    ASSERT_TRUE(engine::File::WriteAllText(path, ""));
  }
}

TEST_F(BugReport, RootsWithoutChildrenGiveAnEmptyListingAndTheSceneFolderAlone) {
  StartReporter();
  PressReportKeys();
  const std::vector<ZipEntry> entries = Report();
  const std::vector<std::string> names = Names(entries);
  // The camera and the reporter's object are the only ones created here, and neither has children.
  EXPECT_EQ(After(names, "Player.log"), (std::vector<std::string>{"Screenshot.png", "Scene.txt", "Scene/"}));
  for (const ZipEntry& entry : entries) {
    if (entry.name == "Scene.txt") {
      EXPECT_EQ(entry.content, "");
    }
    if (entry.name == "Screenshot.png") {
      // A PNG file has the letters of its format in bytes 1 to 3, after one byte that is not text.
      EXPECT_EQ(entry.content.substr(1, 3), "PNG");
    }
  }
  // The target opened is the report folder and not the archive, and its text must end in a slash.
  EXPECT_EQ(engine::Engine::current().Service<engine::OpenedTargets>().targets,
            std::vector<std::string>{(data / "BugReports").string() + "/"});
}

TEST_F(BugReport, RootsOfOneNameGetFoldersByTheirPosition) {
  // Both roots are called Box and are told apart by position, 1 and 2, with the camera at 0. Only
  // the first Lid has a child, so only that one gets a folder of its own.
  for (int n = 0; n < 2; ++n) {
    engine::GameObject* box = engine::GameObject::Create("Box");
    engine::GameObject* lid = engine::GameObject::Create("Lid", &box->transform());
    if (n == 0) engine::GameObject::Create("宝箱 Hinge", &lid->transform());
  }
  // The child of an inactive root must show up neither in the listing nor among the folders.
  engine::GameObject* off = engine::GameObject::Create("Switched off");
  engine::GameObject::Create("Hidden", &off->transform());
  off->SetActive(false);
  StartReporter();
  PressReportKeys();
  const std::vector<ZipEntry> entries = Report();
  const std::vector<std::string> names = Names(entries);
  EXPECT_EQ(After(names, "Screenshot.png"),
            (std::vector<std::string>{"Scene.txt", "Scene/", "Scene/Box_1_Children/", "Scene/Box_1_Children/Lid_0_Children/",
                                      "Scene/Box_2_Children/"}))
      << "the camera is the first root";
  const auto listing = std::find_if(entries.begin(), entries.end(), [](const ZipEntry& e) { return e.name == "Scene.txt"; });
  ASSERT_NE(listing, entries.end());
  // Roots are left out, and a grandchild is set in by four dashes. 宝箱 is two characters but six
  // bytes in UTF-8, and gives two question marks, so the replacement goes by character.
  EXPECT_EQ(listing->content, "Lid\n----?? Hinge\nLid\n");
}

TEST_F(BugReport, TheTitleCarriesEverySaveAQuickRunOnlyItsOwn) {
  for (const std::string name : {"knwSettings.sav", "knwRun_other_3.sav", "knwRunu1_2.sav", "knwMetau1.sav",
                                 "knwStoryModeMetaDatau1_0_4.sav", "notes.txt"}) {
    Write(name);
  }
  engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->saveNumber = 2;
  StartReporter();
  PressReportKeys();
  // The id u1 and save number 2 pick out knwRunu1_2.sav; the run of another id and the story mode
  // data stay out.
  EXPECT_EQ(After(Names(Report()), "Scene/"), (std::vector<std::string>{"knwSettings.sav", "knwRunu1_2.sav", "knwMetau1.sav"}));

  // Report accepts exactly one archive, so the first is removed before the second is written.
  engine::Directory::Delete(data / "BugReports");
  // The presence of a MenuManager makes this the title's report. Even then notes.txt is left out,
  // as it is not a save.
  engine::GameObject::Create("Title")->AddComponent<MenuManager>();
  engine.RunFrames(1);
  PressReportKeys();
  EXPECT_EQ(After(Names(Report()), "Scene/"),
            (std::vector<std::string>{"knwSettings.sav", "knwMetau1.sav", "knwRun_other_3.sav", "knwRunu1_2.sav",
                                      "knwStoryModeMetaDatau1_0_4.sav"}))
      << "the fixed files, then every other save in listing order";
}

TEST_F(BugReport, TheKeyMustGoDownWhileBothModifiersAreHeld) {
  StartReporter();
  input.PressKey(KeyCode::B);
  engine.RunFrames(1);
  input.PressKey(KeyCode::LeftControl);
  input.PressKey(KeyCode::LeftAlt);
  // B went down before the modifiers, so in these frames it is held but not newly pressed.
  engine.RunFrames(2);
  EXPECT_TRUE(Reports().empty());
  for (KeyCode key : {KeyCode::B, KeyCode::LeftAlt, KeyCode::LeftControl}) input.ReleaseKey(key);
  engine.RunFrames(1);
  // The same reporter answers the right order afterwards, which shows that it was running while it
  // ignored the wrong one.
  PressReportKeys();
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(BugReport, ASecondReporterRemovesItself) {
  StartReporter();
  // Kept to compare by pointer, since main must still name this reporter after another one has
  // started.
  BugReporter* first = BugReporter::main;
  StartReporter();
  EXPECT_EQ(BugReporter::main, first);
  EXPECT_EQ(engine::FindObjectsOfType<BugReporter>().size(), 1u);
}

}  // namespace
