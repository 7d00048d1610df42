// The mod settings file "ModData.sav": the loaded packs and the debugging switch kept between
// runs, a missing file, and a damaged one deleted.
#include "mods/mod_meta_save.h"

#include "platform/savestore/save_store.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

// Opens the same file as ModMetaSave, so a test can inspect or prepare single keys without going
// through the class under test.
const engine::SaveSettings kModData("ModData.sav", engine::SaveLocation::File, engine::SaveEncryption::None);

class ModMetaSaveTest : public ModsTest {
 protected:
  // Adds a record to the live list that SaveModData reads and returns the same shared record, so
  // setting `loaded` on it later changes the next save. The folder, website and key list are
  // filled in to make their absence from a loaded copy visible.
  std::shared_ptr<ModLoader::ModpackInfo> Pack(const std::string& name, bool loaded) {
    auto pack = std::make_shared<ModLoader::ModpackInfo>();
    pack->internalName = name;
    pack->loaded = loaded;
    pack->baseDir = "/somewhere/" + name;
    pack->website = "https://example.org/" + name;
    pack->keysAdded = {"mp_" + name + "_name"};
    mods->modpacks.push_back(pack);
    return pack;
  }
};

TEST_F(ModMetaSaveTest, ASaveListsOnlyTheLoadedPacksWithoutTheirFolderAndLiveParts) {
  Pack("swords", true);
  Pack("shields", false);
  Pack("bows", true);
  global->modDebugging = true;
  ModMetaSave::SaveModData();

  // Cleared after the save, so the true value found after loading can only have come from the
  // file.
  global->modDebugging = false;
  const std::vector<ModLoader::ModpackInfo> saved = ModMetaSave::LoadModData();
  EXPECT_TRUE(global->modDebugging);
  // "shields" is skipped for not being loaded, and the other two keep the order of the live list.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].internalName, "swords");
  EXPECT_EQ(saved[1].internalName, "bows");
  EXPECT_EQ(saved[0].baseDir, "");
  EXPECT_EQ(saved[0].website, "");
  EXPECT_TRUE(saved[0].keysAdded.empty());
  // The live records keep what the copies lost.
  EXPECT_EQ(mods->modpacks[0]->baseDir, "/somewhere/swords");
  EXPECT_EQ(mods->modpacks[0]->keysAdded.size(), 1u);
  EXPECT_FALSE(engine::File::Exists(DataFolder() / "ModData.sav.backup"));
}

TEST_F(ModMetaSaveTest, AfterEveryPackIsUnloadedTheFileHoldsAnEmptyList) {
  auto pack = Pack("swords", true);
  ModMetaSave::SaveModData();
  pack->loaded = false;
  ModMetaSave::SaveModData();
  EXPECT_TRUE(ModMetaSave::LoadModData().empty());
  // The key must be present even with no packs: a file without it counts as damaged and is deleted
  // on the next load.
  EXPECT_TRUE(engine::SaveStore::KeyExists("modpacks", kModData));
}

TEST_F(ModMetaSaveTest, AMissingFileTurnsDebuggingOffAndGivesNoPacks) {
  // Starts as true, so the false value below shows that the load itself resets the switch when
  // there is no file.
  global->modDebugging = true;
  EXPECT_TRUE(ModMetaSave::LoadModData().empty());
  EXPECT_FALSE(global->modDebugging);
  EXPECT_TRUE(log.Contains("No ModData.sav found"));
}

TEST_F(ModMetaSaveTest, AFileWithoutThePackListIsDamagedAndDeleted) {
  // Writes a readable save that has the switch but no "modpacks" key, so the load fails only after
  // the switch was taken over.
  engine::SaveStore::Save("modDebugging", true, kModData);
  EXPECT_TRUE(ModMetaSave::LoadModData().empty());
  EXPECT_TRUE(log.Contains("ModData.sav seems to be corrupted. Deleting it and starting fresh. "));
  EXPECT_FALSE(engine::File::Exists(DataFolder() / "ModData.sav"));
  EXPECT_TRUE(global->modDebugging);  // read before the fault was found
}

TEST_F(ModMetaSaveTest, AFileThatIsNoSaveDocumentIsDeleted) {
  // Unlike the test before, this text cannot be parsed at all; the outcome for the file is the
  // same.
  engine::File::WriteAllText(DataFolder() / "ModData.sav", "{ not a save");
  EXPECT_TRUE(ModMetaSave::LoadModData().empty());
  EXPECT_FALSE(engine::File::Exists(DataFolder() / "ModData.sav"));
}

}  // namespace
}  // namespace mods_test
