// The meta-progress file: its keys in order, the quick-play file and the numbered story files,
// the fall-backs when a file does not read, the failed save, and the account's own names.
#include "core/workshop_wizard.h"
#include "platform/core/scene_manager.h"
#include "platform/savestore/save_store.h"
#include "saves/account_save_name.h"
#include "tests/saves/faulty_disk.h"
#include "tests/saves/saves_fixture.h"

namespace saves_test {
namespace {

using Marker = MetaProgressSaveManager::Marker;
using engine::SaveSettings;
namespace SaveStore = engine::SaveStore;

// The 4471 stands where the account id goes in each file name; the account tests below put other
// ids there.
const std::string kQuick = "knwMeta4471.sav";
// The name of one numbered story file: the account id, the slot and the counter, separated by
// underscores. Story(1, 11) ends in "4471_1_11.sav".
std::string Story(int slot, int counter) {
  return "knwStoryModeMetaData4471_" + std::to_string(slot) + "_" + std::to_string(counter) + ".sav";
}

// Fixture for saving and loading `meta` against real files in `data`. The usual pattern is to
// save, change or clear the store, damage files if the test calls for it, and load with
// SetupMetaData, where -1 means the quick-play file and 0 or more a story slot.
class MetaProgressFileTest : public SavesTest {
 protected:
  /// One of everything the file keeps.
  void FillStore() const {
    // The lists get at least one entry each, since a key that was not written or read would go
    // unnoticed if its list were empty to begin with.
    meta->resources = {{Overworld_ResourceManager::ResourceType::Population, 12}};
    meta->runsCompleted = {{"Standard", Character::CharacterName::VE8, true}};
    meta->itemsDiscovered = {"ROPE", "LUCKY COIN"};
    meta->enemysDiscovered = {"RAT"};
    meta->itemsUnlocked = {"ROPE"};
    meta->storedItems = {"ROPE", "ROPE"};
    meta->oneOfAKindItems = {"CROWN"};
    meta->metaProgressTrackers = {{Marker::runsWon, 3, false}, {Marker::metPasha, 0, true}};
    meta->missionsUnlocked = {"Mission1"};
    meta->missionsComplete = {"Mission0"};
    meta->nPCsUnlocked = {{"Pasha", 2, 0}};
    meta->loresUnlocked = {"lore1"};
    meta->researchNamesComplete = {"Anvil10!", "Rope"};
    meta->lastRun = {"MISSION1", {MetaProgressSaveManager::LastRun::RunEvents::wentShopping}, Character::CharacterName::Zodo,
                     {"ROPE"}, MetaProgressSaveManager::LastRun::Result::died};
    meta->resourcesToAdd = {{Overworld_ResourceManager::ResourceType::Treasure, 3, -1.0f}};
    meta->availableBuildings = {"House"};
    meta->availableTiles = {"Grass"};
    meta->dialoguesPerformed = {"Intro2"};
    meta->availableCostumes = {"Dadod2"};
    meta->completedNewResearch = {"x"};
    meta->researchBuildingsDiscovered = {"LIBRARY"};
    *meta->completedTutorials = {"Map"};
  }
  // A copy of the record part of the store, which later changes to `meta` do not touch. The
  // completed tutorials are held through a pointer and are cleared and checked separately.
  [[nodiscard]] MetaProgressRecords Saved() const { return static_cast<const MetaProgressRecords&>(*meta); }
  // Flips bits in the middle byte and keeps the length. The mask is not zero, so the byte does
  // change. The file must exist and not be empty.
  void Corrupt(const std::string& name) const {
    std::vector<std::uint8_t> bytes = engine::File::ReadAllBytes(data / name).value();
    bytes[bytes.size() / 2] ^= 0x55;
    ASSERT_TRUE(engine::File::WriteAllBytes(data / name, bytes));
  }
  // Later saves go to this slot's numbered files; SetupMetaData is still given the slot as an
  // argument.
  void StoryMode(int slot) const {
    global->storyMode = true;
    global->storyModeSlot = slot;
  }
  /// Saves the store with one marker standing for the save's generation.
  void SaveGeneration(int generation) const {
    // Replaces the whole tracker list, so a later load tells by this one number which file it came
    // from.
    meta->metaProgressTrackers = {{Marker::runsPlayed, generation, false}};
    ASSERT_TRUE(meta->SaveAll());
  }
  // Gives -1 when the marker is absent, which the tests read as nothing loaded.
  [[nodiscard]] int LoadedGeneration() const { return meta->GetMetaProgressMarkerValue(Marker::runsPlayed); }
};

TEST_F(MetaProgressFileTest, TheStoreComesBackWholeWithItsKeysInOrder) {
  FillStore();
  // Taken before the save, so the comparison below is with what went in.
  const MetaProgressRecords saved = Saved();
  ASSERT_TRUE(meta->SaveAll());
  EXPECT_EQ(Files(), std::vector<std::string>{kQuick});
  const std::string text = SaveStore::LoadRawString(SaveSettings(data / kQuick));
  // The ordered parser keeps the keys as they stand in the file; one that sorts them would make
  // the check of their order meaningless.
  const engine::OrderedJson keys = engine::JsonText::Parse(text).value()["keys"];
  std::vector<std::string> names;
  for (const auto& [key, entry] : keys.items()) names.push_back(key);
  // Some keys differ from the fields they hold: researchNamesComplete is stored as "researches"
  // and metaProgressTrackers as "metaProgressMarkers". Renaming a field must not rename its key,
  // or existing files would lose that list.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "resources", "metaProgress", "itemsDiscovered", "enemysDiscovered", "itemsUnlocked", "storedItems",
                       "oneOfAKindItems", "metaProgressMarkers", "missionsUnlocked", "missionsComplete", "npcsUnlocked",
                       "loresUnlocked", "researches", "lastRun", "resourcesToAdd", "availableBuildings", "availableTiles",
                       "dialoguesPerformed", "availableCostumes", "completedNewResearch",
                       "researchBuildingsDiscovered", "completedTutorials"}));
  // The marker is written as its number, 10 for runsWon, so changing the enum's values would
  // change the meaning of files already saved.
  EXPECT_EQ(keys["metaProgressMarkers"]["value"][0].dump(), R"({"metaProgressMarker":10,"number":3,"isTemporary":false})");

  // Empties the store, so that whatever the checks find must come from the file.
  static_cast<MetaProgressRecords&>(*meta) = {};
  meta->completedTutorials->clear();
  meta->SetupMetaData(-1);
  EXPECT_TRUE(Saved().lastRun == saved.lastRun);
  EXPECT_EQ(Saved().metaProgressTrackers, saved.metaProgressTrackers);
  EXPECT_EQ(Saved().resources, saved.resources);
  EXPECT_EQ(Saved().researchBuildingsDiscovered, saved.researchBuildingsDiscovered);
  EXPECT_EQ(*meta->completedTutorials, std::vector<std::string>{"Map"});
  // Only a story load records its file here; the quick-play file leaves it empty.
  EXPECT_EQ(meta->currentSaveFile, "");
  EXPECT_GT(meta->dateTime, engine::SaveDateTime{});
}

// Each save lists the slot's files, trims them to ten and then writes the next counter, so up to
// eleven exist after a save. Loading takes the highest counter.
TEST_F(MetaProgressFileTest, AStorySlotWritesANewNumberedFileEachTimeAndReadsTheNewest) {
  StoryMode(1);
  meta->SetupMetaData(1);  // no files: defaults, no message
  EXPECT_TRUE(meta->metaProgressTrackers.empty());
  // With no files yet, the settings already point at counter 0, the name the first save will use.
  EXPECT_EQ(meta->settings.path, data / Story(1, 0));
  for (int generation = 0; generation < 12; ++generation) SaveGeneration(generation);
  EXPECT_EQ(meta->settings.path, data / Story(1, 11));
  // The last save found counters 0 to 10, kept ten of those eleven and added number 11.
  EXPECT_EQ(Files().size(), 11u);  // ten kept, the eleventh written after the listing
  meta->metaProgressTrackers.clear();
  meta->SetupMetaData(1);
  EXPECT_EQ(LoadedGeneration(), 11);
  EXPECT_EQ(meta->currentSaveFile, (data / Story(1, 11)).string());
  EXPECT_TRUE(meta->AnyMetaData(1));
  EXPECT_FALSE(meta->AnyMetaData(2));
  EXPECT_EQ(meta->GetDateTimeFromSlot(1), engine::SaveDateTime{});  // no console file service here
}

// Three generations tell the sources apart: 1 is the older file, 2 the damaged newest one and 7
// its backup.
TEST_F(MetaProgressFileTest, ACorruptNewestStoryFileIsRestoredFromItsBackup) {
  StoryMode(0);
  SaveGeneration(1);
  SaveGeneration(7);
  // Parks generation 7 under a backup name. Only counter 0 is then left as a save, so the next one
  // takes counter 1 again, and the parked file can become the backup of that very name.
  ASSERT_TRUE(engine::File::Move(data / Story(0, 1), data / (Story(0, 0) + ".backup")));
  SaveGeneration(2);  // counter 1 again
  ASSERT_TRUE(engine::File::Move(data / (Story(0, 0) + ".backup"), data / (Story(0, 1) + ".backup")));
  Corrupt(Story(0, 1));
  engine::LogCapture log;
  meta->SetupMetaData(0);
  EXPECT_EQ(LoadedGeneration(), 7) << "the backup, not the older file";
  EXPECT_TRUE(log.Contains("Could not load meta save " + Story(0, 1)));
  EXPECT_TRUE(log.Contains("Successfully loaded from restored backup!"));
  EXPECT_TRUE(Has(Story(0, 1) + ".corrupted"));
  // A file restored from its backup is readable again, so it is not blacklisted and stays the
  // current one. The damaged bytes are kept beside it as ".corrupted".
  EXPECT_TRUE(SaveIncrementer::blacklist.empty());
  EXPECT_EQ(meta->currentSaveFile, (data / Story(0, 1)).string());
}

// With no backup to restore, the name goes on the blacklist and the load moves on to the next
// lower counter.
TEST_F(MetaProgressFileTest, ACorruptNewestStoryFileWithoutBackupGivesWayToTheOneBefore) {
  StoryMode(0);
  SaveGeneration(1);
  *meta->completedTutorials = {"Map"};
  // The tutorial was completed between the two saves, so only the file about to be damaged holds
  // it. An empty list after loading shows that the tutorials come from the same file as the rest.
  SaveGeneration(2);
  Corrupt(Story(0, 1));
  // Only the console is silenced while the expected errors are logged; a LogCapture still receives
  // them, as later tests rely on.
  engine::Debug::SetConsoleEnabled(false);
  meta->SetupMetaData(0);
  engine::Debug::SetConsoleEnabled(true);
  EXPECT_EQ(LoadedGeneration(), 1);
  EXPECT_EQ(SaveIncrementer::blacklist, std::vector<std::string>{Story(0, 1)});
  EXPECT_TRUE(meta->LoadCompletedTutorials()->empty()) << "read from the older file too";
  EXPECT_EQ(meta->settings.path, data / Story(0, 0));
  // The next save still goes above the unreadable file.
  SaveGeneration(3);
  // Counters 0 and 1 are both taken, the second by the blacklisted file, so the next is 2. Reusing
  // 1 would overwrite the damaged file.
  EXPECT_EQ(meta->settings.path, data / Story(0, 2));
}

// When each of the slot's files has failed, the load opens the title scene and shows one message
// there, not one for each file.
TEST_F(MetaProgressFileTest, AStorySlotWithNoReadableFileSendsThePlayerToTheTitle) {
  // The scene must be registered with a canvas beforehand, because the message is attached to the
  // canvas of the scene that was just loaded.
  engine::SceneManager::RegisterScene("MainMenu", [] { core_test::MakeUICanvas(); });
  global->messageBox = core_test::MessageBoxTemplate();
  StoryMode(2);
  SaveGeneration(1);
  SaveGeneration(2);
  Corrupt(Story(2, 0));
  Corrupt(Story(2, 1));
  engine::Debug::SetConsoleEnabled(false);
  meta->SetupMetaData(2);
  engine::Debug::SetConsoleEnabled(true);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
  const std::vector<WorkshopWizard*> shown =
      engine::GameObject::FindWithTag("UI Canvas")->GetComponentsInChildren<WorkshopWizard>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->messageText->text(),
            "Could not load your metadata save file. Please restart the game and try again. <br> If the issue persists, "
            "please contact us.");
  EXPECT_EQ(meta->currentSaveFile, "");
  // The order shows how the load proceeds: the newest file first, then the one before it.
  EXPECT_EQ(SaveIncrementer::blacklist, (std::vector<std::string>{Story(2, 1), Story(2, 0)}));
  // Until the program ends, the slot's readers fall back to its unnumbered name.
  EXPECT_EQ(SaveIncrementer::GetSettings("knwStoryModeMetaData4471_2", ".sav").path, data / "knwStoryModeMetaData4471_2.sav");
}

// A key that the file lacks must empty its list. Leaving the list alone would mix what the store
// held before, here "LIBRARY", into the loaded progress.
TEST_F(MetaProgressFileTest, AnOlderFileWithoutTheNewerKeysGivesThemEmpty) {
  // Written past the store, so the file holds this one key and nothing else.
  SaveStore::Save("itemsDiscovered", std::vector<std::string>{"ROPE"}, SaveSettings(data / kQuick));
  *meta->completedTutorials = {"Map"};
  meta->researchBuildingsDiscovered = {"LIBRARY"};
  meta->SetupMetaData(-1);
  EXPECT_EQ(meta->itemsDiscovered, std::vector<std::string>{"ROPE"});
  EXPECT_TRUE(meta->researchBuildingsDiscovered.empty());
  EXPECT_TRUE(meta->completedTutorials->empty());
  EXPECT_TRUE(meta->LoadCompletedTutorials()->empty());
}

TEST_F(MetaProgressFileTest, AQuickFileThatDoesNotReadIsSetAsideNotHalfApplied) {
  // The file reads up to a key of the wrong kind.
  const SaveSettings file(data / kQuick);
  // The two saves add their keys to the same file. The items read well, and then a number stands
  // where a list of missions is expected. A load that applied each key as it went would leave
  // "ROPE" in the store.
  SaveStore::Save("itemsDiscovered", std::vector<std::string>{"ROPE"}, file);
  SaveStore::Save("missionsComplete", 3, file);
  // Neither this nor the file's "ROPE" may remain after the failed load.
  meta->itemsDiscovered = {"SWORD"};
  engine::LogCapture log;
  meta->SetupMetaData(-1);
  EXPECT_TRUE(meta->itemsDiscovered.empty()) << "nothing of the file, and what the store held is not the account's";
  EXPECT_TRUE(log.Contains("Could not load meta save " + kQuick));
  // The file was renamed, not copied, so the quick-play name is free for the next save.
  EXPECT_EQ(Files(), std::vector<std::string>{kQuick + ".corrupted"});
  // The next save writes a fresh file; the unreadable one stays for a look.
  meta->itemsDiscovered = {"AXE"};
  ASSERT_TRUE(meta->SaveAll());
  EXPECT_EQ(Files(), (std::vector<std::string>{kQuick, kQuick + ".corrupted"}));
}

TEST_F(MetaProgressFileTest, AQuickFileThatDoesNotReadComesBackFromAValidBackup) {
  meta->itemsDiscovered = {"ROPE"};
  ASSERT_TRUE(meta->SaveAll());
  // The copy has to be made before the damage, or the backup would be unreadable as well.
  ASSERT_TRUE(engine::File::Copy(data / kQuick, data / (kQuick + ".backup")));
  Corrupt(kQuick);
  meta->itemsDiscovered.clear();
  engine::Debug::SetConsoleEnabled(false);
  meta->SetupMetaData(-1);
  engine::Debug::SetConsoleEnabled(true);
  EXPECT_EQ(meta->itemsDiscovered, std::vector<std::string>{"ROPE"});
  EXPECT_TRUE(Has(kQuick + ".corrupted"));
}

// Covers two failures: one at the disk's last step, and one where the text itself cannot be
// stored. Each shows one pop-up and leaves both the file and the store as they were.
TEST_F(MetaProgressFileTest, AFailedSaveSaysSoOnceAndKeepsThePreviousFile) {
  meta->itemsDiscovered = {"ROPE"};
  ASSERT_TRUE(meta->SaveAll());
  meta->itemsDiscovered = {"AXE"};
  FaultyDisk disk;
  // Lets the other steps pass and fails each replace, so the new contents are written but never
  // take the place of the old file, however often the save tries.
  disk.beforeStep = [](int, const std::string& name) {
    if (name.starts_with("replace")) throw SaveDisk::Error("disk gone");
  };
  engine::Debug::SetConsoleEnabled(false);
  {
    // Limited to this block, so the real disk is back before the next save and before `disk` is
    // destroyed.
    UsingDisk using_(disk);
    EXPECT_FALSE(meta->SaveAll());
  }
  EXPECT_EQ(SaveFailedPopUps(), 1);
  // A text the file cannot hold is refused before anything reaches the disk.
  meta->itemsDiscovered = {std::string("\xff\xfe")};
  // These bytes are not valid UTF-8, which JSON text requires.
  engine::LogCapture log;
  EXPECT_FALSE(meta->SaveAll());
  engine::Debug::SetConsoleEnabled(true);
  EXPECT_TRUE(log.Contains("Could not save meta progress to " + (data / kQuick).string()));
  // The count runs on from the first failure, so this save added one.
  EXPECT_EQ(SaveFailedPopUps(), 2);
  EXPECT_EQ(meta->itemsDiscovered, std::vector<std::string>{std::string("\xff\xfe")});  // the store is unchanged
  // Reads from disk again: the file still holds the first save, and neither failed attempt reached
  // it.
  meta->SetupMetaData(-1);
  EXPECT_EQ(meta->itemsDiscovered, std::vector<std::string>{"ROPE"});
}

// The ids are chosen to resemble each other. In slot 1 the files begin with "1_1_", "11_1_" and
// "1-1_1_" after the common part, so a loose match on the name would find, trim or number another
// account's files.
TEST_F(MetaProgressFileTest, TwoAccountsOnOneDeviceNeverSeeEachOthersFiles) {
  StoryMode(1);
  for (const char* account : {"1", "11", "1-1"}) {
    SDKRuntimeData::id = account;
    meta->metaProgressTrackers.clear();
    meta->SetupMetaData(1);
    EXPECT_EQ(LoadedGeneration(), -1) << account << " starts afresh";
    for (int generation = 0; generation < 12; ++generation) SaveGeneration(generation);
  }
  // Three accounts with eleven files each; trimming across accounts would leave fewer.
  EXPECT_EQ(Files().size(), 33u);  // each keeps ten and its newest
  // A second pass, once all accounts have saved, shows that no later account changed an earlier
  // one's newest file.
  for (const char* account : {"1", "11", "1-1"}) {
    SDKRuntimeData::id = account;
    meta->SetupMetaData(1);
    EXPECT_EQ(LoadedGeneration(), 11) << account;
    EXPECT_EQ(meta->settings.path, data / ("knwStoryModeMetaData" + std::string(account) + "_1_11.sav"));
  }
  // The quick-play file has no slot or counter, so the id alone must keep the accounts apart: 40
  // saved by "1" is not found by "11".
  global->storyMode = false;
  SDKRuntimeData::id = "1";
  SaveGeneration(40);
  SDKRuntimeData::id = "11";
  meta->SetupMetaData(-1);
  EXPECT_EQ(LoadedGeneration(), -1);
}

// The underscore separates the parts of a name, so an id may not contain one: "4471_1" with slot 2
// would give "4471_1_2", which is also account 4471, slot 1, counter 2. The other ids hold a path,
// a space and letters outside ASCII.
TEST_F(MetaProgressFileTest, AnAccountIdThatCouldNameAnotherSlotSavesNothing) {
  FillStore();
  for (const char* id : {"4471_1", "../4471", "44 71", "账号"}) {
    SDKRuntimeData::id = id;
    engine::LogCapture log;
    engine::Debug::SetConsoleEnabled(false);
    // The quick-play and story names are built differently, so the id has to be refused in both
    // modes.
    EXPECT_FALSE(meta->SaveAll()) << id;
    global->storyMode = true;
    EXPECT_FALSE(meta->SaveAll()) << id;
    meta->SetupMetaData(0);
    global->storyMode = false;
    engine::Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(log.Contains("may hold only letters, digits and \"-\"")) << id;
    // Loading under a refused id still empties the store, so progress held from before does not
    // pass to that account. The store is therefore filled again for the next id.
    EXPECT_TRUE(meta->itemsDiscovered.empty()) << id;
    FillStore();
  }
  EXPECT_TRUE(Files().empty());
  // An empty id is accepted too; only characters outside the permitted set are refused.
  EXPECT_TRUE(IsValidAccountId(""));
  EXPECT_TRUE(IsValidAccountId("Ab-09"));
}

// Only the run of the current slot goes; slot 1's file, which differs by one digit, must stay.
TEST_F(MetaProgressFileTest, TheStoryRunSaveOfTheSlotIsRemovedAtTheEnd) {
  StoryMode(2);
  Touch("knwStoryModeRun4471_2.sav");
  Touch("knwStoryModeRun4471_1.sav");
  meta->RemoveRunSave();
  EXPECT_EQ(Files(), std::vector<std::string>{"knwStoryModeRun4471_1.sav"});
}

// The switches are looked at once a frame. One set while development mode is off stays pending,
// acts in the first frame after the mode is turned on, and then resets itself.
TEST_F(MetaProgressFileTest, TheDeveloperSwitchesActOnlyInDevelopmentMode) {
  meta->researchNamesComplete = {"Anvil11"};
  meta->loadResearchNew = true;
  engine.RunFrames(1);
  EXPECT_EQ(meta->researchNamesComplete.size(), 1u);
  global->developmentMode = true;
  engine.RunFrames(1);
  EXPECT_TRUE(meta->researchNamesComplete.empty());
  EXPECT_FALSE(meta->loadResearchNew);
  meta->itemsDiscovered = {"ROPE"};
  ASSERT_TRUE(meta->SaveAll());
  // Cleared after the save, so the item can only return through the load that the switch starts.
  meta->itemsDiscovered.clear();
  meta->loadMetaProgress = true;
  engine.RunFrames(1);
  EXPECT_EQ(meta->itemsDiscovered, std::vector<std::string>{"ROPE"});
}

}  // namespace
}  // namespace saves_test
