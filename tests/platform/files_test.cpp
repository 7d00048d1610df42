/*
 * Exercises file storage on a real folder: whole-file writes, clean-up of temporary files, moves,
 * listings, line-by-line writing, the engine log and the choice of the user's data folder. The
 * fixture starts a headless engine and takes its data path, below which the file tests build their
 * own trees. A write's temporary file carries its writer's process id, and the sweep tests use
 * ended, running and own processes to show which leftovers may go. Wildcard matching and the data
 * folder rules are tested without the fixture.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/line_writer.h"
#include "platform/storage/user_data_folder.h"
#include "platform/testing/headless_engine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
 protected:
  // Members are built in the order declared, so the engine is running when the data path is asked
  // for on the next line.
  HeadlessEngine engine;
  fs::path data = Application::persistentDataPath();
};

TEST_F(Files, WriteThenReadBytesAndText) {
  // Neither folder exists yet; the write has to create both.
  fs::path path = data / "a" / "b" / "save.bin";
  // Zero bytes in front and at the end would be lost if the data were handled as a C string.
  std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0};
  ASSERT_TRUE(File::WriteAllBytes(path, bytes));
  EXPECT_TRUE(File::Exists(path));
  EXPECT_EQ(File::ReadAllBytes(path), bytes);
  ASSERT_TRUE(File::WriteAllText(path, "héllo\n"));
  EXPECT_EQ(File::ReadAllText(path), "héllo\n");
  // An empty file reads as an empty text, which is not the same as the nothing returned for a
  // missing file.
  ASSERT_TRUE(File::WriteAllText(path, ""));
  EXPECT_EQ(File::ReadAllText(path), "");
  // Only the file itself is left: no temporary file beside it.
  EXPECT_EQ(Directory::GetFiles(path.parent_path()), std::vector<fs::path>{path});
}

TEST_F(Files, MissingFileReadsAsNothingWithoutComplaint) {
  LogCapture log;
  EXPECT_FALSE(File::ReadAllText(data / "none.txt"));
  EXPECT_FALSE(File::Exists(data / "none.txt"));
  // Deleting what is not there counts as success, so callers need not check first.
  EXPECT_TRUE(File::Delete(data / "none.txt"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(Files, FailedWriteSaysSoAndLeavesNoTemporaryFile) {
  fs::path folder = data / "saves";
  ASSERT_TRUE(File::WriteAllText(folder / "blocker", "a file, not a folder"));
  // Keeps the expected error off the test output; the capture still receives it.
  Debug::SetConsoleEnabled(false);
  LogCapture log;
  // "blocker" is a file, so it cannot serve as the parent folder and the write must fail.
  EXPECT_FALSE(File::WriteAllText(folder / "blocker" / "save.txt", "x"));
  Debug::SetConsoleEnabled(true);
  EXPECT_TRUE(log.Contains("Cannot write"));
  EXPECT_EQ(Directory::GetFiles(folder), std::vector<fs::path>{folder / "blocker"});
}

TEST_F(Files, AReaderSeesTheOldFileOrTheNewOneNeverAMix) {
  fs::path path = data / "run.json";
  // Each text is 65536 copies of one letter, so a partial read or a mixture equals neither of
  // them.
  const std::string older(64 * 1024, 'a'), newer(64 * 1024, 'b');
  // Written before the reader starts, which lets the reader count a missing file as torn too: a
  // replacement must leave no moment without a file.
  ASSERT_TRUE(File::WriteAllText(path, older));
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!done) {
      auto text = File::ReadAllText(path);
      if (!text || (*text != older && *text != newer)) ++torn;
    }
  });
  // Even rounds write the newer text and odd rounds the older, so each write changes the content.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(File::WriteAllText(path, i % 2 ? older : newer));
  // Must come before the join, or the reader would loop for ever.
  done = true;
  reader.join();
  EXPECT_EQ(torn, 0);
}

TEST_F(Files, TemporaryFilesOfWritesCutShortAreSweptButNotThoseOfALiveWriter) {
  // A writer that has ended: a child that exits at once and has been waited for.
  pid_t ended = fork();
  ASSERT_GE(ended, 0);
  // Leaves without running exit handlers or flushing output buffers copied from the parent, which
  // would print test output twice.
  if (ended == 0) _exit(0);
  // Reaps the child. Until then its process entry, and so its id, would still exist.
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string ours = std::to_string(getpid()), gone = std::to_string(ended), live = std::to_string(getppid());
  // The form is the target's name, a process id, a dash, a number and ".tmp". Sweeping for one
  // file also removes leftovers with our own id.
  const std::vector<std::string> swept{"save.sav." + gone + "-3.tmp", "save.sav." + ours + "-0.tmp"};
  const std::vector<std::string> kept{"save.sav." + live + "-1.tmp",  // its writer still runs
                                      "save.sav.notes.tmp", "save.sav." + gone + "-x.tmp", "save.sav.backup",
                                      "save.sav1." + gone + "-0.tmp", "other.sav." + gone + "-0.tmp", "save.sav"};
  for (const auto& names : {swept, kept}) {
    for (const std::string& name : names) ASSERT_TRUE(File::WriteAllText(data / name, "x"));
  }
  // Of the kept names, the first has a running writer. The others miss a part of the form: no
  // process id, "x" for the number, no ".tmp", or another file's name, where "save.sav1" must not
  // pass for "save.sav".
  File::RemoveStaleTemporaries(data / "save.sav");
  for (const std::string& name : swept) EXPECT_FALSE(File::Exists(data / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(File::Exists(data / name)) << name;
}

TEST_F(Files, TheFolderSweepRemovesTheTemporaryFilesOfGoneWritersOfAnyFile) {
  pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string ours = std::to_string(getpid()), gone = std::to_string(ended), live = std::to_string(getppid());
  // In the second name the target itself ends in ".tmp"; only the last id, number and ending
  // decide.
  const std::vector<std::string> swept{"save.sav." + gone + "-3.tmp", "other.sav.tmp." + gone + "-0.tmp",
                                       "options." + gone + "-12.tmp"};
  const std::vector<std::string> kept{"save.sav." + ours + "-0.tmp",  // another thread of ours may be writing it
                                      "save.sav." + live + "-1.tmp", "save.sav.tmp", "notes.tmp", "save.sav"};
  for (const auto& names : {swept, kept}) {
    for (const std::string& name : names) ASSERT_TRUE(File::WriteAllText(data / name, "x"));
  }
  File::RemoveStaleTemporariesIn(data);
  for (const std::string& name : swept) EXPECT_FALSE(File::Exists(data / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(File::Exists(data / name)) << name;
  // Goes by the form of the name, so it is true even while the writer runs; it does not say that
  // the file is stale.
  EXPECT_TRUE(File::IsWriteTemporary(data / ("save.sav." + live + "-1.tmp")));
  EXPECT_FALSE(File::IsWriteTemporary(data / "save.sav.tmp")) << "a flush's own temporary file is the saves' to judge";
}

TEST_F(Files, RenameReplacesTheTarget) {
  ASSERT_TRUE(File::WriteAllText(data / "from.txt", "new"));
  ASSERT_TRUE(File::WriteAllText(data / "to.txt", "old"));
  ASSERT_TRUE(File::Move(data / "from.txt", data / "to.txt"));
  EXPECT_FALSE(File::Exists(data / "from.txt"));
  EXPECT_EQ(File::ReadAllText(data / "to.txt"), "new");
}

TEST_F(Files, ListingByPatternAtAnyDepthStaysInsideTheFolder) {
  fs::path root = data / "mods";
  for (const char* f : {"one.json", "readme.txt", "deep/two.json", "deep/deeper/three.json", "deep/x.json.tmp"})
    ASSERT_TRUE(File::WriteAllText(root / f, "{}"));
  fs::path outside = data / "elsewhere";
  ASSERT_TRUE(File::WriteAllText(outside / "stranger.json", "{}"));
  // Links decide this test. The folder link is neither entered nor listed, "linked.json" is left
  // out because its target lies outside, and "alias.json" is listed under its own name because its
  // target lies inside.
  fs::create_directory_symlink(outside, root / "link-to-outside");
  fs::create_symlink(outside / "stranger.json", root / "linked.json");
  fs::create_symlink(root / "one.json", root / "deep" / "alias.json");

  EXPECT_EQ(Directory::GetFiles(root, "*.json"), (std::vector<fs::path>{root / "one.json"}));
  // The result is ordered by path, so the nested "three.json" comes between "alias.json" and
  // "two.json".
  EXPECT_EQ(Directory::GetFiles(root, "*.json", SearchOption::AllDirectories),
            (std::vector<fs::path>{root / "deep" / "alias.json", root / "deep" / "deeper" / "three.json",
                                   root / "deep" / "two.json", root / "one.json"}));
  EXPECT_EQ(Directory::GetDirectories(root, "*", SearchOption::AllDirectories),
            (std::vector<fs::path>{root / "deep", root / "deep" / "deeper"}));
  // A missing folder lists as empty rather than throwing.
  EXPECT_TRUE(Directory::GetFiles(data / "no-such-folder").empty());
}

TEST(Wildcard, Patterns) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"save.json", "*.json", true},  {"save.json", "*", true},         {"", "*", true},
      {"save.json", "s?ve.*", true},  {"save.json.tmp", "*.json", false}, {"save.json", "*.js", false},
      {"abcabc", "*abc", true},       {"abcab", "a*b*c", false},        {"Save.json", "save*", false},
  };
  // The pattern must cover the whole name and case counts. For "*abc" on "abcabc" the star must
  // give up the first "abc" and try the second; "a*b*c" fails on "abcab" because the name ends in
  // "b".
  for (const Case& c : cases) EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST_F(Files, LineWriterLinesCanBeReadWhileItIsOpen) {
  fs::path path = data / "logs" / "journal.txt";
  LineWriter writer(path);
  ASSERT_TRUE(writer.isOpen());
  writer.WriteLine("first");
  // Read while the writer is still open, so each line has to reach the file as it is written, not
  // at Close.
  EXPECT_EQ(File::ReadAllText(path), "first\n");
  writer.WriteLine("second");
  EXPECT_EQ(File::ReadAllText(path), "first\nsecond\n");
  writer.Close();
  // Append keeps the two earlier lines.
  LineWriter appender(path, LineWriter::Mode::Append);
  appender.WriteLine("third");
  EXPECT_EQ(File::ReadAllText(path), "first\nsecond\nthird\n");
}

TEST_F(Files, TheEngineLogGoesToPlayerLogInTheDataFolder) {
  Debug::SetConsoleEnabled(false);
  Debug::LogWarning("the door is stuck");
  Debug::SetConsoleEnabled(true);
  // The whole file is compared, so the log must hold this one line and nothing from engine
  // start-up. Turning the console off does not silence the file.
  EXPECT_EQ(File::ReadAllText(data / "Player.log"), "Warning: the door is stuck\n");
}

TEST(UserDataFolder, FollowsTheXdgRules) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer from getenv may become invalid once setenv changes the variable.
  std::string before = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(UserDataFolder("SatchelDeep"), fs::path("/data/home/SatchelDeep"));
  // A relative path is not accepted, so the result falls back to a folder under "share".
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(UserDataFolder("SatchelDeep").filename(), "SatchelDeep");
  EXPECT_EQ(UserDataFolder("SatchelDeep").parent_path().filename(), "share");
  // An unset variable is removed again rather than set to an empty text, so later tests see the
  // environment as it was.
  if (saved)
    setenv("XDG_DATA_HOME", before.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
