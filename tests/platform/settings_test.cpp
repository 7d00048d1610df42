/*
 * Checks that player preferences persist across engine runs, fall back to defaults, and recover
 * from a file that does not parse. The fixture owns a folder and hands it to each engine through
 * the options, so two engines started one after the other see the same stored file. Inner scopes
 * matter here: the end of an engine writes what is still unsaved, and the next step reads the
 * result.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A data folder that outlives the engines started on it, as the player's folder does.
class StoredSettings : public ::testing::Test {
 protected:
  // The random number gives each test its own folder, so stored values do not leak from one test
  // into another.
  fs::path folder = fs::temp_directory_path() / ("satchel-prefs-" + std::to_string(std::random_device{}()));
  // Runs after the test body, when the engines local to it have ended and made their last save.
  ~StoredSettings() override { fs::remove_all(folder); }
  EngineOptions Options() {
    EngineOptions options;
    options.persistentDataPath = folder;
    return options;
  }
};

TEST_F(StoredSettings, ValuesSurviveARestartOfTheEngine) {
  {
    Engine engine(Options());
    PlayerPrefs::SetFloat("toqmarSFX1", 0.3f);
    PlayerPrefs::SetFloat("toqmarMusic1", 1.0f);
    PlayerPrefs::SetInt("IsAutoLogin", 1);
    PlayerPrefs::SetString("ZorvAch1", "[\"ach_07\"]");
    PlayerPrefs::SetString("gone", "soon");
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("gone");  // unsaved: the engine saves it on shutdown
  }
  Engine engine(Options());
  // Compared exactly: 0.3f has to come back from the file as the same float, not merely a near
  // one.
  EXPECT_EQ(PlayerPrefs::GetFloat("toqmarSFX1", 0.5f), 0.3f);
  EXPECT_EQ(PlayerPrefs::GetFloat("toqmarMusic1", 0.5f), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("IsAutoLogin"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("ZorvAch1", "[]"), "[\"ach_07\"]");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetString("gone", "default"), "default");
}

TEST_F(StoredSettings, WrongKindOrMissingKeyGivesTheDefault) {
  Engine engine(Options());
  PlayerPrefs::SetInt("count", 4);
  // The integer 4 is not converted to 4.0; a read of another kind counts as a missing key.
  EXPECT_EQ(PlayerPrefs::GetFloat("count", 0.5f), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("count", "x"), "x");
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
  PlayerPrefs::SetString("count", "four");  // a key holds one kind: the latest
  EXPECT_EQ(PlayerPrefs::GetInt("count", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("count"), "four");
}

TEST_F(StoredSettings, DeleteAllEmptiesTheFileToo) {
  {
    Engine engine(Options());
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // Writes the emptied set over the file that the first save filled with a.
    PlayerPrefs::Save();
  }
  EXPECT_EQ(File::ReadAllText(folder / PlayerPrefsStore::kFileName), "{}");
}

TEST_F(StoredSettings, AnUnreadableFileIsKeptAsideAndTheGameStartsEmpty) {
  // Has to be in place before the preferences are first read, so it is written ahead of the
  // engine.
  ASSERT_TRUE(File::WriteAllText(folder / PlayerPrefsStore::kFileName, "{ not json"));
  Engine engine(Options());
  Debug::SetConsoleEnabled(false);
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  Debug::SetConsoleEnabled(true);
  EXPECT_TRUE(log.Contains("cannot be read"));
  // The old text survives under a new name, so a later save of the empty preferences cannot
  // destroy it.
  EXPECT_EQ(File::ReadAllText(folder / "PlayerPrefs.json.unreadable"), "{ not json");
}

TEST(StoredSettingsInTests, EachHeadlessEngineStartsWithNoneAndLeavesNoFolderBehind) {
  fs::path folder;
  {
    HeadlessEngine engine;
    // Taken while the engine runs, since the path is needed after it has ended.
    folder = Application::persistentDataPath();
    PlayerPrefs::SetInt("a", 1);  // saved as the engine ends, before its folder goes
  }
  EXPECT_FALSE(fs::exists(folder));
  HeadlessEngine engine;
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

}  // namespace
