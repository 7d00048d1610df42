// The mod log: its lines in "mods.log", its lines in the engine log, the ring of the last 5000
// entries, and the last run's file kept as "mods.old.log".
#include "mods/mod_log.h"

#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

std::string LogFile(const std::string& name) { return engine::File::ReadAllText(DataFolder() / name).value_or("<none>"); }

using ModLogTest = ModsTest;

TEST_F(ModLogTest, APacksErrorNamesThePackAndThePartInTheFileAndInTheEngineLog) {
  ModLog::LogError("mypack", "item", "x");
  EXPECT_EQ(LogFile("mods.log"), "Error mypack - item: x\n");
  // The engine log's line carries no level word; the level travels beside the text as the LogType
  // checked next.
  EXPECT_TRUE(log.Contains("ModLoader: mypack - item: x"));
  EXPECT_EQ(log.lines().back().first, engine::LogType::Error);
}

TEST_F(ModLogTest, ALineWithoutPackLeavesItsPlacesEmptyAndEachLevelHasItsName) {
  ModLog::Log("Begin Scanning for Modpacks");
  ModLog::LogWarning("careful");
  ModLog::LogError("broken");
  // Empty pack and part names still leave their separators, hence the two blanks after "Debug".
  // The engine log drops the separators as well.
  EXPECT_EQ(LogFile("mods.log"), "Debug  - : Begin Scanning for Modpacks\nWarning  - : careful\nError  - : broken\n");
  EXPECT_TRUE(log.Contains("ModLoader: Begin Scanning for Modpacks"));
  const std::vector<ModLogEntry> entries = ModLog::GetLogs();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2].Level(), ModLog::LogLevel::Error);
  EXPECT_EQ(entries[2].Modpack(), "");
}

TEST_F(ModLogTest, TheRingKeepsTheLast5000EntriesOldestFirst) {
  // One entry more than the ring holds, so exactly the first falls out and "2" becomes the oldest.
  for (int i = 1; i <= 5001; ++i) ModLog::Log("pack", "", std::to_string(i));
  const std::vector<ModLogEntry> entries = ModLog::GetLogs();
  ASSERT_EQ(entries.size(), 5000u);
  EXPECT_EQ(entries.front().Message(), "2");
  EXPECT_EQ(entries.back().Message(), "5001");
}

TEST_F(ModLogTest, TheFirstLineOfARunKeepsTheLastRunsFileAsTheOldOne) {
  engine::File::WriteAllText(DataFolder() / "mods.log", "Debug  - : last run\n");
  engine::File::WriteAllText(DataFolder() / "mods.old.log", "Debug  - : the run before\n");
  // The first write moves "mods.log" over "mods.old.log" and then starts a new file, so the text
  // of the run before last is gone.
  ModLog::Log("this run");
  EXPECT_EQ(LogFile("mods.old.log"), "Debug  - : last run\n");
  EXPECT_EQ(LogFile("mods.log"), "Debug  - : this run\n");
}

TEST_F(ModLogTest, ARunThatLogsNothingLeavesBothFiles) {
  engine::File::WriteAllText(DataFolder() / "mods.log", "kept\n");
  // Running frames without a log line shows that the files are moved by the first write and not by
  // the start of a run.
  engine.RunFrames(3);
  EXPECT_EQ(LogFile("mods.log"), "kept\n");
  EXPECT_EQ(LogFile("mods.old.log"), "<none>");
}

}  // namespace
}  // namespace mods_test
