// Zip archives as the bug reporter writes them: entries from bytes, from a log another writer
// still appends to, and nested folder entries, read back with libzip.
#include "platform/zip/zip_writer.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// One archive member as libzip reports it. The defaulted equality covers name, content and
// compression method, so a single EXPECT_EQ in the tests checks all three.
struct Entry {
  std::string name;
  std::string content;
  int compression;
  bool operator==(const Entry&) const = default;
  // GoogleTest finds this overload through the argument's type and calls it when a comparison
  // fails; it prints the content's size instead of the content.
  friend void PrintTo(const Entry& entry, std::ostream* out) {
    *out << entry.name << " (" << entry.content.size() << " bytes, method " << entry.compression << ")";
  }
};

/// Lines that deflate well: libzip stores an entry whose deflated form would not be smaller.
std::string Lines(std::string_view line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text.append(line);
  return text;
}

// Reads the members in index order, which lets the tests check order by position. If the archive
// cannot be opened, it records a non-fatal failure and returns an empty list, so a caller must
// check the size before indexing.
std::vector<Entry> ReadBack(const std::filesystem::path& path) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive) {
    ADD_FAILURE() << "libzip cannot open " << path << ": " << error;
    return {};
  }
  std::vector<Entry> entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
    // stat.size is the uncompressed size, so the buffer holds the whole inflated entry.
    std::string content(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    if (stat.size) zip_fread(file, content.data(), stat.size);
    zip_fclose(file);
    // stat.name points into memory the archive owns; the entry copies it into its own string
    // before zip_close releases it.
    entries.push_back({stat.name, content, stat.comp_method});
  }
  zip_close(archive);
  return entries;
}

TEST(ZipWriter, BytesALogStillWrittenAndNestedFoldersReadBackInOrder) {
  HeadlessEngine engine;
  const std::filesystem::path data = Application::persistentDataPath();
  const std::filesystem::path log = data / "Player.log";  // the engine's own log, open for writing
  Debug::SetConsoleEnabled(false);
  // The Start marker is logged before AddFile and the End marker after it, so the archived log
  // shows at which moment it was read.
  Debug::Log("------BugReport Start------");
  std::ofstream other(data / "mods.log", std::ios::app);  // a second writer keeps its file open
  // 40 repeats of 11 bytes give 440 bytes that shrink well, which the ZIP_CM_DEFLATE expectation
  // relies on.
  const std::string modLog = Lines("mod loaded\n", 40);
  // Without the flush the text could still sit in the stream's buffer, and AddFile would not find
  // it on disk.
  other << modLog << std::flush;

  const std::filesystem::path report = data / "report.zip";
  ZipWriter archive(report);
  const std::string listing = Lines("Canvas\n----Button\n", 40);
  archive.AddBytes("Scene.txt", listing);
  archive.AddFile("Player.log", log);
  archive.AddFile("mods.log", data / "mods.log");
  // Appended between AddFile and Close: entry 2 must still equal modLog alone, so the content has
  // to be taken during AddFile.
  other << "written after\n" << std::flush;
  archive.AddFolder("Scene/");
  // A backslash separator here and a missing final slash on the next call: both must come back
  // with forward slashes and one trailing slash.
  archive.AddFolder("Scene\\Canvas_0_Children/");
  archive.AddFolder("Scene/Canvas_0_Children/Button_0_Children");
  Debug::Log("------BugReport End------");
  archive.Close();
  Debug::SetConsoleEnabled(true);

  const std::vector<Entry> entries = ReadBack(report);
  // Fatal on purpose, because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0], (Entry{"Scene.txt", listing, ZIP_CM_DEFLATE}));
  EXPECT_EQ(entries[1].name, "Player.log");
  EXPECT_NE(entries[1].content.find("------BugReport Start------"), std::string::npos);
  EXPECT_EQ(entries[1].content.find("------BugReport End------"), std::string::npos) << "read when added";
  EXPECT_EQ(entries[2], (Entry{"mods.log", modLog, ZIP_CM_DEFLATE}));
  EXPECT_EQ(entries[3], (Entry{"Scene/", "", ZIP_CM_STORE}));
  EXPECT_EQ(entries[4], (Entry{"Scene/Canvas_0_Children/", "", ZIP_CM_STORE}));
  EXPECT_EQ(entries[5], (Entry{"Scene/Canvas_0_Children/Button_0_Children/", "", ZIP_CM_STORE}));
}

TEST(ZipWriter, FailuresReachTheCallerAndAFileThatCannotBeMadeIsReportedBeforeAnyEntry) {
  HeadlessEngine engine;
  const std::filesystem::path data = Application::persistentDataPath();
  // The parent folder does not exist: the constructor itself must throw, and must not create the
  // folder on the way.
  EXPECT_THROW(ZipWriter(data / "BugReports" / "missing folder.zip"), ZipError);
  EXPECT_FALSE(std::filesystem::exists(data / "BugReports"));

  ZipWriter archive(data / "report.zip");
  archive.AddBytes("Screenshot.png", std::string("png"));
  EXPECT_THROW(archive.AddBytes("Screenshot.png", std::string("again")), ZipError) << "a name taken";
  EXPECT_THROW(archive.AddFile("knwSettings.sav", data / "knwSettings.sav"), ZipError) << "no such file";
  archive.Close();
  // Only the first Screenshot.png remains: neither rejected call left an entry behind, and the
  // archive could still be closed and read.
  EXPECT_EQ(ReadBack(data / "report.zip").size(), 1u);
  EXPECT_THROW(archive.AddFolder("Scene/"), ZipError) << "closed";
}

}  // namespace
