// The town save: which copy or file a visit loads, what a save writes and in which order, the
// one-second guard, a save that does not reach the disk, and structures outside the town.
#include "platform/core/templates.h"
#include "platform/render/tilemap.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/player_prefs.h"
#include "saves/meta_progress_save_manager.h"
#include "tests/saves/saves_fixture.h"
#include "town/overworld_building_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_save_manager.h"
#include "town/overworld_structure.h"
#include "town/tilemap_custom_saver.h"

namespace town_test {
namespace {

namespace SaveStore = engine::SaveStore;
using Marker = MetaProgressSaveManager::Marker;
using Resource = Overworld_ResourceManager::Resource;
using ResourceType = Overworld_ResourceManager::ResourceType;

// One entry of the stored layout: a template name, a plus sign, the position with two decimals,
// and a colon at either end. Tests compare this text exactly, so a change to the number format or
// the separators shows up here.
constexpr const char* kHouse = ":HOUSE+(1.00, 2.00, 0.00):";

class TownSaveTest : public saves_test::SavesTest {
 protected:
  TownSaveTest() {
    global->storyMode = true;
    global->storyModeSlot = 1;
    // This marker opens the town's loading and its pause save. The test that replaces the trackers
    // shows both being refused without it.
    meta->AddMetaProgressMarker(Marker::talkedToRezaAndUnlockedMissionMenu);
    // The template registry outlives a single test, so HOUSE is registered only when it is not
    // there yet.
    if (!engine::Templates::Has("HOUSE")) {
      engine::Templates::Register("HOUSE", [](engine::GameObject& root) {
        root.AddComponent<Overworld_Structure>()->costs = {{ResourceType::BuildingMaterial, 5}};
      });
    }
    auto* town = engine::GameObject::Create("Town");
    manager = town->AddComponent<Overworld_Manager>();
    manager->noOnClick = engine::GameObject::Create("NoOnClick");
    manager->starLevelPanel = engine::GameObject::Create("StarLevelPanel");
    // Game objects start active, so the panel is switched off here. Otherwise the rating test
    // could not tell that the visit had opened it.
    manager->starLevelPanel->SetActive(false);
    town->AddComponent<Overworld_BuildingManager>()->allStructures = {engine::Templates::Get("HOUSE")};
    auto* ground = engine::GameObject::Create("Ground");
    ground->AddComponent<engine::Grid>();
    saver = ground->AddComponent<TilemapCustomSaver>();
    saver->tilemap = ground->AddComponent<engine::Tilemap>();
    // The ground is stored as one digit per cell, the tile's index in this list. With grass as the
    // only entry, the 4 by 3 cells are written as twelve zeros.
    saver->tiles = {grass};
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 3; ++y) saver->tilemap->SetTile({x, y, 0}, grass);
    buildings = engine::GameObject::Create("Buildings");
    buildings->tag = "Buildings";
  }

  // The last number is the save counter. Each save takes a new file with a higher counter, and
  // loading starts from the highest.
  static std::string TownFile(int counter) { return "knwStoryModeOverworld4471_1_" + std::to_string(counter) + ".sav"; }
  static engine::SaveSettings OnDisk(int counter) { return engine::SaveSettings(TownFile(counter)); }
  // Writes the keys of a town save by hand, to disk or to memory depending on the settings passed.
  // Without tiles only the structures are stored, which makes an incomplete file. The six zeros
  // match the 2 by 3 size, one digit per cell.
  static void WriteKeys(const std::string& structures, const engine::SaveSettings& file, bool withTiles = true) {
    SaveStore::Save("buildingsStoredAsStrings", structures, file);
    if (!withTiles) return;
    SaveStore::Save("tilemapLayer", std::string("000000"), file);
    SaveStore::Save("tilemapLayerX", 2, file);
    SaveStore::Save("tilemapLayerY", 3, file);
    SaveStore::Save("tilemapLayerXOrigin", 0, file);
    SaveStore::Save("tilemapLayerYOrigin", 0, file);
  }
  static void WriteTown(int counter, const std::string& structures, bool withTiles = true) {
    WriteKeys(structures, OnDisk(counter), withTiles);
  }
  // Builds the bytes of a town save as the memory backup holds them, by way of a file in the
  // cache. That file is deleted once read, so it is not left behind for later tests.
  static std::vector<std::uint8_t> TownBytes(const std::string& structures) {
    const engine::SaveSettings memory("memory town.sav", engine::SaveLocation::Cache);
    WriteKeys(structures, memory);
    std::vector<std::uint8_t> bytes = SaveStore::LoadRawBytes(memory);
    SaveStore::DeleteFile(memory);
    return bytes;
  }

  /// The town scene starting: its save component loads the town.
  Overworld_SaveManager& Visit() {
    auto* component = engine::GameObject::Create("SaveManager")->AddComponent<Overworld_SaveManager>();
    // Both references are set before the first frame runs, because the load that starts with the
    // component needs them. The twenty frames give it time to finish before the caller looks at
    // the town.
    component->buildingsLayer = &buildings->transform();
    component->tilemapCustomSaver = saver;
    engine.RunFrames(20);
    return *component;
  }
  void PlaceHouse(engine::Vector3 at) const {
    engine::Instantiate(*engine::Templates::Get("HOUSE"), at, 0, &buildings->transform());
  }
  /// The structures standing, as the layout names them.
  [[nodiscard]] std::string Standing() const {
    // The converter returns no value when it cannot write the layout, which then reads as "none"
    // in a failed comparison.
    return saver->ConvertStructuresToString(buildings->transform()).value_or("none");
  }
  [[nodiscard]] int PopUps(std::string_view key) const {
    const std::string text = language->GetTextByKey(key);
    int shown = 0;
    // Inactive labels are counted too, so a pop-up that has already been hidden still counts as
    // shown.
    for (engine::TextLabel* label : canvas->GetComponentsInChildren<engine::TextLabel>(true)) shown += label->text() == text;
    return shown;
  }
  static std::string RunFile() { return "knwStoryModeRun4471_1.sav"; }

  std::shared_ptr<engine::Tile> grass = std::make_shared<engine::Tile>();
  Overworld_Manager* manager = nullptr;
  TilemapCustomSaver* saver = nullptr;
  engine::GameObject* buildings = nullptr;
};

TEST_F(TownSaveTest, AFirstVisitLoadsNothingAndTheFirstSaveWritesFileZero) {
  // The house stands before the save component exists, like a structure authored in the scene.
  // With no file to load it must survive the visit.
  PlaceHouse({3, 1, 0});
  Overworld_SaveManager& town = Visit();
  EXPECT_TRUE(manager->noOnClick->activeSelf());
  EXPECT_EQ(Standing(), ":HOUSE+(3.00, 1.00, 0.00):");
  EXPECT_FALSE(Has(TownFile(0)));

  // A run save in the slot, so that the test can see the town save delete it.
  SaveStore::Save("saveCharName", std::string("dadod"), engine::SaveSettings(RunFile()));
  town.SaveCommand(false);
  EXPECT_TRUE(Has(TownFile(0)));
  EXPECT_EQ(SaveStore::Load<std::string>("buildingsStoredAsStrings", OnDisk(0)), ":HOUSE+(3.00, 1.00, 0.00):");
  EXPECT_EQ(SaveStore::Load<std::string>("tilemapLayer", OnDisk(0)), "000000000000");
  EXPECT_EQ(SaveStore::Load<int>("tilemapLayerX", OnDisk(0)), 4);
  EXPECT_FALSE(Has(RunFile()));                          // the slot is committed
  EXPECT_TRUE(Has("knwStoryModeMetaData4471_1_0.sav"));  // with its meta progress
  // The save also refills the memory copy, which the next visit prefers to the files.
  EXPECT_TRUE(global->townSaveBackup && !global->townSaveBackup->empty());
  EXPECT_EQ(PopUps("gm41"), 1);
}

TEST_F(TownSaveTest, BackFromARunTheMemoryCopyWinsOverNewerFiles) {
  // The backup and file 7 hold different positions, so the standing house tells which of the two
  // was loaded.
  global->townSaveBackup = TownBytes(":HOUSE+(5.00, 5.00, 0.00):");
  WriteTown(7, kHouse);
  Visit();
  EXPECT_EQ(Standing(), ":HOUSE+(5.00, 5.00, 0.00):");
  EXPECT_FALSE(manager->noOnClick->activeSelf());
}

TEST_F(TownSaveTest, WhichFileIsLoaded) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> files;  // counter, structures ("" without the key)
    std::vector<int> withoutTiles;
    const char* loaded;
  };
  const std::string older = ":HOUSE+(2.00, 2.00, 0.00):";
  const Case cases[] = {
      {"a newest default layout gives way to an older built town", {{3, older}, {4, std::string(Overworld_SaveManager::kDefaultLayout)}}, {}, ":HOUSE+(2.00, 2.00, 0.00):"},
      {"a newest file without structures gives way to the one before", {{3, older}, {4, ""}}, {}, ":HOUSE+(2.00, 2.00, 0.00):"},
      {"a newest file without its ground gives way to the one before", {{3, older}, {4, kHouse}}, {4}, ":HOUSE+(2.00, 2.00, 0.00):"},
      {"the newest built town", {{3, older}, {4, kHouse}}, {}, kHouse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files of the case before would otherwise take part in the choice.
    for (int counter = 0; counter < 10; ++counter) engine::File::Delete(data / TownFile(counter));
    for (const auto& [counter, structures] : c.files) {
      const bool tiles = std::find(c.withoutTiles.begin(), c.withoutTiles.end(), counter) == c.withoutTiles.end();
      if (structures.empty()) {
        // This file has ground data but no structures key, which differs from a key holding an
        // empty layout.
        SaveStore::Save("tilemapLayer", std::string("00"), OnDisk(counter));
      } else {
        WriteTown(counter, structures, tiles);
      }
    }
    Overworld_SaveManager& town = Visit();
    // The whole layout is compared, so a house loaded by the case before must be gone as well, not
    // just joined by the new one.
    EXPECT_EQ(Standing(), c.loaded);
    // The save component goes before the next case makes its own, so that two of them do not work
    // on the same town.
    engine::Destroy(&town.gameObject());
  }
}

TEST_F(TownSaveTest, ALoneDefaultFileIsLoaded) {
  if (!engine::Templates::Has("RUBBLE A")) {
    for (const char* rubble : {"RUBBLE A", "RUBBLE B", "RUBBLE C", "RUBBLE D", "RUBBLE E", "SHOP RUBBLE"})
      engine::Templates::Register(rubble, [](engine::GameObject& root) { root.AddComponent<Overworld_Structure>(); });
  }
  // The registry may keep the templates from an earlier test, but this list belongs to the
  // building manager made for this one, so it is filled each time.
  for (const char* rubble : {"RUBBLE A", "RUBBLE B", "RUBBLE C", "RUBBLE D", "RUBBLE E", "SHOP RUBBLE"})
    Overworld_BuildingManager::main->allStructures.emplace_back(engine::Templates::Get(rubble));
  WriteTown(0, std::string(Overworld_SaveManager::kDefaultLayout));
  // A house that the file does not name. Loading replaces the authored structures, so it must not
  // turn the 35 into 36.
  PlaceHouse({1, 1, 0});
  Visit();
  EXPECT_EQ(Overworld_Structure::structures.size(), 35u);
  EXPECT_EQ(buildings->transform().childCount(), 35);
}

TEST_F(TownSaveTest, AStructureOutsideTheTownIsLoadedThenRemovedAndRefunded) {
  WriteTown(0, ":HOUSE+(40.00, 0.00, 0.00):" + std::string(kHouse));
  // Visit is not used here, since its twenty frames would run past the moment when both houses
  // stand.
  auto* component = engine::GameObject::Create("SaveManager")->AddComponent<Overworld_SaveManager>();
  component->buildingsLayer = &buildings->transform();
  component->tilemapCustomSaver = saver;
  // x = 40 lies beyond the town's right bound of 39.5, yet the house is created first and removed
  // afterwards. That order sets the refund: two copies stand at the removal, so it pays 2 * 2 / 2
  // * 5 = 10 and not the single copy's 5.
  ASSERT_TRUE(engine.RunUntil([] { return Overworld_Structure::structures.size() == 2; }, 1));
  ASSERT_TRUE(engine.RunUntil([&] { return !component->isSavingOrLoading; }, 1));
  engine.RunFrames(1);
  EXPECT_EQ(Standing(), kHouse);
  EXPECT_EQ(meta->GetResourceAmount(ResourceType::BuildingMaterial), 10) << "the second copy's price, 2 x 5";
}

TEST_F(TownSaveTest, BeforeTheMissionMenuThePauseSaveIsRefusedAndTheLoadKeepsTheAuthoredTown) {
  // This replaces the whole tracker list, and with it the marker set by the fixture.
  meta->SetMetaProgressTrackers({{Marker::metPasha, 0, false}});
  WriteTown(0, kHouse);
  PlaceHouse({3, 3, 0});
  Overworld_SaveManager& town = Visit();
  EXPECT_EQ(Standing(), ":HOUSE+(3.00, 3.00, 0.00):");
  // The argument tells the pause save from the one made when leaving. Only the pause save is
  // refused before the mission menu is unlocked.
  town.SaveCommand(true);
  EXPECT_EQ(PopUps("gm3"), 1);
  EXPECT_FALSE(Has(TownFile(1)));
  town.SaveCommand(false);  // leaving for the dungeon saves all the same
  // File 0 already exists, so the save goes to counter 1 and leaves the older town as it was.
  EXPECT_TRUE(Has(TownFile(1)));
}

TEST_F(TownSaveTest, ASecondSaveWithinTheGuardIsMadeOnceTheGuardEnds) {
  Overworld_SaveManager& town = Visit();
  // The first save is written at once and starts the guard. Requests made during the guard are
  // remembered as a single one, however many there are.
  town.Save();
  PlaceHouse({2, 1, 0});
  town.Save();
  town.Save();
  EXPECT_TRUE(Has(TownFile(0)));
  EXPECT_FALSE(Has(TownFile(1)));
  // The flag stays up for the whole guard and not just while a file is being written, so it cannot
  // be read as "nothing written yet".
  EXPECT_TRUE(town.isSavingOrLoading);
  engine.RunSeconds(1.1f);
  ASSERT_TRUE(Has(TownFile(1)));
  EXPECT_EQ(SaveStore::Load<std::string>("buildingsStoredAsStrings", OnDisk(1)), ":HOUSE+(2.00, 1.00, 0.00):");
  EXPECT_FALSE(Has(TownFile(2)));  // asked twice, made once
  // The delayed save starts a guard of its own, and the flag falls only after that one has ended
  // as well.
  engine.RunSeconds(1.1f);
  EXPECT_FALSE(town.isSavingOrLoading);
}

// A disk on which every write fails. Pause returns at once, so a wait between attempts costs the
// test no time.
class FullDisk : public SaveDisk {
 public:
  void Write(const std::filesystem::path&, std::span<const std::uint8_t>) override { throw Error("No space left on device"); }
  void Pause(std::chrono::milliseconds) override {}
};

TEST_F(TownSaveTest, ASaveThatDoesNotReachTheDiskKeepsTheSlotAsItWas) {
  const std::vector<std::uint8_t> previous = TownBytes(kHouse);
  global->townSaveBackup = previous;
  Overworld_SaveManager& town = Visit();
  // Written before the failing disk is put in, since this save has to succeed.
  SaveStore::Save("saveCharName", std::string("dadod"), engine::SaveSettings(RunFile()));
  FullDisk disk;
  SaveDisk::Use(&disk);
  town.Save();
  // The real disk is put back before the checks and before the local object goes out of scope, as
  // SaveDisk holds a pointer to it.
  SaveDisk::Use(nullptr);
  EXPECT_TRUE(Has(RunFile()));  // the run save stays, no town or meta file is written
  EXPECT_FALSE(Has(TownFile(0)));
  EXPECT_FALSE(Has("knwStoryModeMetaData4471_1_0.sav"));
  // The memory copy must still be the old one. If it were replaced before the write succeeded, the
  // next visit would show a town that no file holds.
  EXPECT_EQ(global->townSaveBackup, previous);
  EXPECT_EQ(PopUps("gm41"), 0);
  EXPECT_EQ(SaveFailedPopUps(), 1);
}

TEST_F(TownSaveTest, AGroundOfMorePathKindsThanDigitsWritesNothingAndKeepsTheRunSave) {
  Overworld_SaveManager& town = Visit();
  SaveStore::Save("saveCharName", std::string("dadod"), engine::SaveSettings(RunFile()));
  // More kinds than one digit a cell can name.
  saver->tiles.assign(TilemapCustomSaver::kMaxPalette + 1, grass);
  // The list grew after the visit, so only the save meets it. The ground has to be converted
  // before the run save is deleted or a file is written, or the slot would be left half saved.
  town.Save();
  EXPECT_TRUE(Has(RunFile()));
  EXPECT_FALSE(Has(TownFile(0)));
  EXPECT_FALSE(Has("knwStoryModeMetaData4471_1_0.sav"));
  EXPECT_EQ(PopUps("gm41"), 0);
}

TEST_F(TownSaveTest, TheDeveloperSwitchesActOnlyInDevelopmentMode) {
  Overworld_SaveManager& town = Visit();
  // The switch is set while development mode is off and simply waits. It is not cleared, so the
  // same request is carried out on the first frame after the mode is turned on.
  town.save = true;
  engine.RunFrames(1);
  EXPECT_FALSE(Has(TownFile(0)));
  global->developmentMode = true;
  engine.RunFrames(1);
  EXPECT_TRUE(Has(TownFile(0)));
  // The switch resets itself, so setting it once makes one save and not one on every frame.
  EXPECT_FALSE(town.save);
}

TEST_F(TownSaveTest, TheRatingPanelIsOfferedOncePerAccount) {
  engine::PlayerPrefs::SetInt("4471GoAdventuringCount", 4);
  WriteTown(0, kHouse);
  Visit();
  EXPECT_TRUE(manager->starLevelPanel->activeSelf());
  // The visit stores this flag along with opening the panel. It lives in the player preferences
  // and not in the town file, so a new slot or a deleted save does not clear it.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("4471Unlock"), 1);
}

}  // namespace
}  // namespace town_test
