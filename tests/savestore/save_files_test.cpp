// Files of the store: the memory cache and its flush, raw bytes, existence, copies and times.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/application.h"
#include "platform/core/source_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Exercises the files of the store through two settings that share the name meta_1.sav, one on
// disk and one in the memory cache, so that a test can tell which of the two a call touched. Data
// passes between them by an explicit flush, by a copy, or as raw bytes that a test encrypts and
// writes itself. The engine is declared first because the next member asks the running application
// for its data folder. Several tests rely on meta_1.sav not existing when they start.
class SaveFiles : public ::testing::Test {
 protected:
  HeadlessEngine engine{engine::source_tree::Content()};
  fs::path data = Application::persistentDataPath();
  SaveSettings disk{"meta_1.sav"};
  SaveSettings cache{"meta_1.sav", SaveLocation::Cache};
};

TEST_F(SaveFiles, CachedFilesReachTheDiskOnlyWhenFlushed) {
  SaveStore::Save("gold", 5, cache);
  SaveStore::Save("names", std::vector<std::string>{"Dadod"}, cache);
  EXPECT_TRUE(SaveStore::FileExists(cache));
  EXPECT_FALSE(SaveStore::FileExists(disk));
  // The trailing wildcard also catches a temporary or partial file whose name begins with meta_1.
  EXPECT_TRUE(Directory::GetFiles(data, "meta_1*").empty());
  EXPECT_EQ(SaveStore::Load<int>("gold", cache), 5);

  SaveStore::StoreCachedFile(cache);
  EXPECT_EQ(SaveStore::Load<int>("gold", disk), 5);
  EXPECT_EQ(Directory::GetFiles(data, "meta_1*"), std::vector<fs::path>{data / "meta_1.sav"});  // no temporary file left

  SaveStore::Save("gold", 6, cache);
  EXPECT_EQ(SaveStore::Load<int>("gold", disk), 5);  // still the flushed copy
  SaveStore::StoreCachedFile(cache);
  EXPECT_EQ(SaveStore::Load<int>("gold", disk), 6);
  EXPECT_THROW(SaveStore::StoreCachedFile(SaveSettings("never.sav", SaveLocation::Cache)), SaveFileNotFound);
}

TEST_F(SaveFiles, ACachedFileStartsEmptyWhateverIsOnDisk) {
  SaveStore::Save("gold", 5, disk);
  EXPECT_FALSE(SaveStore::FileExists(cache));
  // The disk holds 5, so getting the default 0 shows that the cache did not fall back to the file
  // on disk.
  EXPECT_EQ(SaveStore::Load("gold", 0, cache), 0);
}

TEST_F(SaveFiles, RawBytesOfACachedFileAreItsTextAndEncryptToADiskFile) {
  SaveStore::Save("level", 3, cache);
  std::string text = SaveStore::LoadRawString(cache);
  EXPECT_NE(text.find("\"level\""), std::string::npos);
  std::vector<std::uint8_t> sealed = SaveStore::EncryptBytes(SaveStore::LoadRawBytes(cache));
  EXPECT_EQ(SaveStore::DecryptBytes(sealed), SaveStore::LoadRawBytes(cache));

  // Bytes written by a caller of its own are a file of the store under the default settings.
  ASSERT_TRUE(File::WriteAllBytes(data / "meta_1.sav", sealed));
  // These settings name no encryption and so use the default one; the load works only if
  // EncryptBytes sealed the bytes in that same form and with the same key.
  EXPECT_EQ(SaveStore::Load<int>("level", disk), 3);
  EXPECT_EQ(SaveStore::LoadRawString(disk), text);
}

TEST_F(SaveFiles, TextPlacedAsACachedFileIsValidatedFirst) {
  SaveStore::Save("level", 3, cache);
  std::string text = SaveStore::LoadRawString(cache);
  SaveSettings other("other.sav", SaveLocation::Cache);
  SaveStore::SaveRaw(text, other);
  EXPECT_EQ(SaveStore::Load<int>("level", other), 3);

  // The texts fail at different depths: empty, unfinished, an array at the top, no version, a key
  // whose entry is the bare number 3, and version 99.
  for (std::string_view bad : {"", "{", "[]", "{\"keys\":{}}", "{\"version\":1,\"keys\":{\"a\":3}}",
                               "{\"version\":99,\"keys\":{}}"})
    EXPECT_THROW(SaveStore::SaveRaw(bad, other), SaveFileInvalid) << bad;
  EXPECT_EQ(SaveStore::Load<int>("level", other), 3);  // refused text changed nothing
  // Cached bytes are readable text, so decrypting them fails with the same exception as a damaged
  // file.
  EXPECT_THROW((void)SaveStore::DecryptBytes(SaveStore::LoadRawBytes(cache)), SaveFileInvalid);
}

TEST_F(SaveFiles, ExistenceDeletionAndCopies) {
  EXPECT_FALSE(SaveStore::KeyExists("gold", disk));
  SaveStore::Save("gold", 5, disk);
  EXPECT_TRUE(SaveStore::KeyExists("gold", disk));
  EXPECT_FALSE(SaveStore::KeyExists("floor", disk));

  SaveSettings copy("meta_1.sav.backup");
  SaveStore::CopyFile(disk, copy);
  EXPECT_EQ(File::ReadAllBytes(data / "meta_1.sav.backup"), File::ReadAllBytes(data / "meta_1.sav"));
  SaveStore::CopyFile(disk, cache);
  EXPECT_EQ(SaveStore::Load<int>("gold", cache), 5);
  SaveSettings plain("plain.sav", SaveLocation::File, SaveEncryption::None);
  // A copy takes the form of its destination: gold began in an encrypted file, went through the
  // cache, and its key is readable in plain.sav.
  SaveStore::CopyFile(cache, plain);
  EXPECT_NE(File::ReadAllText(data / "plain.sav")->find("\"gold\""), std::string::npos);
  EXPECT_THROW(SaveStore::CopyFile(SaveSettings("none.sav"), copy), SaveFileNotFound);

  SaveStore::DeleteFile(disk);
  SaveStore::DeleteFile(cache);
  SaveStore::DeleteFile(disk);  // already gone: fine
  EXPECT_FALSE(SaveStore::FileExists(disk));
  EXPECT_FALSE(SaveStore::FileExists(cache));
  EXPECT_EQ(SaveStore::Load<int>("gold", copy), 5);
}

TEST_F(SaveFiles, LastWriteTimes) {
  EXPECT_FALSE(SaveStore::GetTimestamp(disk));
  EXPECT_FALSE(SaveStore::GetTimestamp(cache));
  // Two seconds of slack on each side let a file time that is rounded, or slightly off from this
  // clock, still pass the strict comparisons.
  auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
  SaveStore::Save("gold", 5, disk);
  SaveStore::Save("gold", 5, cache);
  auto after = std::chrono::system_clock::now() + std::chrono::seconds(2);
  for (const SaveSettings& settings : {disk, cache}) {
    std::optional<SaveDateTime> written = SaveStore::GetTimestamp(settings);
    ASSERT_TRUE(written);
    EXPECT_GT(*written, before);
    EXPECT_LT(*written, after);
  }
}

TEST_F(SaveFiles, PathsAreFullOrInTheDataFolder) {
  // The test does not create the folder sub itself, so the save has to.
  SaveStore::Save("gold", 1, SaveSettings(data / "sub" / "full.sav"));
  SaveStore::Save("gold", 2, SaveSettings("sub/relative.sav"));
  EXPECT_TRUE(File::Exists(data / "sub" / "full.sav"));
  EXPECT_EQ(SaveStore::Load<int>("gold", SaveSettings(data / "sub" / "relative.sav")), 2);
}

}  // namespace
