// The run save played through the scene: key S saves the run into the quick-run file with its
// keys in table order and a screenshot beside it; a load brings back gold, health, statuses,
// the items' places, the run's mission or mode with its properties and the next random draws;
// a second save within three seconds is refused; a save that does not reach the disk keeps the
// previous run; a damaged file loads nothing; a floor saved with no way on is built anew.
#include <functional>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_spawner.h"
#include "frontend/player_stat_tracking.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/render/texture.h"
#include "platform/savestore/save_object_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/storage/files.h"
#include "platform/ui/text_label.h"
#include "platform/util/random.h"
#include "publisher/sdk_runtime_data.h"
#include "run/missions.h"
#include "run/run_type_assets.h"
#include "run/run_type_manager.h"
#include "saves/save_manager.h"
#include "saves/serializers/run_type_records.h"
#include "tests/saves/faulty_disk.h"

namespace scenario {
namespace {

using engine::KeyCode;
namespace SaveStore = engine::SaveStore;

// Fixture for the run save tests. A test calls Open or OpenRunOf first, since both manager
// pointers are null until then, and then saves with PressSave and loads with LoadRun, or calls the
// save manager directly. The run id is static state: the constructor sets it before a scene opens,
// because it is part of both file names used here, and the destructor clears it so that later
// tests do not inherit it.
class RunSaveScene : public BattleScene {
 protected:
  RunSaveScene() { SDKRuntimeData::id = "4471"; }
  ~RunSaveScene() override { SDKRuntimeData::id.clear(); }

  // Each call fetches both managers again, so a test may open a second scene and go on using the
  // same members. A failed ASSERT in this helper leaves the helper but not the test that called
  // it.
  void Open(Character::CharacterName chosen = Character::CharacterName::Dadod) {
    BattleScene::Open({chosen, {"Rat"}});
    saves = SaveManager::main;
    modes = RunTypeManager::Find();
    ASSERT_NE(saves, nullptr);
    ASSERT_NE(modes, nullptr);
  }
  /// Presses S and waits until the save sequence has ended.
  void PressSave() {
    // The key is held for one frame and then released. If the press is refused, both flags are
    // simply down and the wait ends, so returning from here does not prove that a file was
    // written; the tests look at the file itself.
    input.PressKey(KeyCode::S);
    engine.RunFrames(1);
    input.ReleaseKey(KeyCode::S);
    ASSERT_TRUE(engine.RunUntil([&] { return !saves->isPreparingSave && !saves->isSavingOrLoading; }, 5));
  }
  void LoadRun() {
    // The load is started as a coroutine on the manager, for the save number the Singleton holds.
    // One frame passes before the flag is read, so that a load which has barely begun is not taken
    // for one that has ended.
    saves->StartCoroutine(saves->Load(Singleton::Instance->saveNumber));
    engine.RunFrames(1);
    ASSERT_TRUE(engine.RunUntil([&] { return !saves->isSavingOrLoading; }, 5));
  }
  // The log that saves and loads write to, one line for each: the first test finds one line after
  // its save and two after its load.
  [[nodiscard]] std::vector<std::string> Lines() const {
    return engine::FindObjectOfType<PlayerStatTracking>()->gamesSavedandLoaded;
  }
  [[nodiscard]] int Status(StatusEffect::Type type) const { return hero->stats->GetStatusEffectValue(type); }

  /// Opens the scene for a run of the authored mission or mode (the other empty).
  void OpenRunOf(const std::string& mission, const std::string& mode, Character::CharacterName chosen) {
    // The mission or mode has to be on the Singleton before the scene opens, because the run takes
    // it from there; hence the Singleton is created here when no scene has made one yet. An empty
    // name gives null and is not looked up.
    if (!Singleton::Instance) engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    Singleton::Instance->mission = mission.empty() ? nullptr : RunTypeAssets::Get().FindMission(mission);
    Singleton::Instance->runType = mode.empty() ? nullptr : RunTypeAssets::Get().FindRunType(mode);
    Open(chosen);
  }
  /// Empties the run's mode, as a new scene would have it.
  void ForgetMode() {
    // The mode is held twice, by the run type manager and by the Singleton, and both are emptied.
    // What a test finds after the next load must then come from the file. Tests also end with this
    // call, so that the Singleton carries no mode onward.
    modes->missions = nullptr;
    modes->runType = nullptr;
    modes->runProperties.clear();
    Singleton::Instance->mission = nullptr;
    Singleton::Instance->runType = nullptr;
  }

  SaveManager* saves = nullptr;
  RunTypeManager* modes = nullptr;
  const std::filesystem::path data = engine::Application::persistentDataPath();
  // The name ends in the run id and the save number: id 4471 and number 0 give knwRun4471_0.sav.
  // Tests that need raw bytes read the same file through the data folder.
  const engine::SaveSettings runFile{"knwRun4471_0.sav"};
};

TEST_F(RunSaveScene, ASavedRunComesBackWithItsGoldHealthStatusesItemsAndNextDraws) {
  Open();
  // The values differ from one another (37, 44, 23, 5, 3), so a value restored under the wrong key
  // would show.
  run->goldAmount = 37;
  hero->stats->maxHealth = 44;
  hero->stats->health = 23;
  hero->experience = 5;
  hero->rareLuck = 0.25f;
  hero->stats->AddStatusEffect(StatusEffect::Type::poison, 3, Status::MathematicalType::summative);
  ItemMovement* buckler = Item("Oak Buckler");
  const Vector2 bucklerAt = At(*buckler);
  PressSave();

  ASSERT_TRUE(SaveStore::FileExists(runFile));
  const std::string text = SaveStore::LoadRawString(runFile);
  size_t last = 0;
  // The keys are listed in the order they must have in the file. Each must start further on than
  // the one before it, so a new key has to be put at its own place in this list, not just at the
  // end.
  for (const char* key : {"dungeon", "dungeonPlayer", "backpack", "curseManager", "playerStatTracker", "debugMode",
                          "saveCharName", "floor", "zoneNumber", "zone", "dungeonLevelFloor", "spaces0",
                          "levelUpSpacesSaved", "cursesSkipped", "gold", "maxHealth", "health", "experience", "level",
                          "uncommonLuck", "rareLuck", "legendaryLuck", "uncommonLuckFromItems", "rareLuckFromItems",
                          "legendaryLuckFromItems", "gameInProgress", "statusEffect_poison", "analyticsSent",
                          "analyticsData", "dungeonSpawnerProperties", "ironMan", "characterNumber", "costumeNumber", "randomState",
                          "lastSaveDate"}) {
    // The closing quote and the start of the record belong to the search text. Without them "zone"
    // would also be found in "zoneNumber", and "dungeon" in "dungeonPlayer".
    const size_t at = text.find("\"" + std::string(key) + "\":{\"type\"");
    // This has to stop the test: npos is the largest size_t, so a missing key would pass the
    // comparison below and then make each later key fail.
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key << " follows the key before it";
    last = at;
  }
  EXPECT_EQ(SaveStore::Load<std::string>("saveCharName", runFile), "Dadod");
  EXPECT_FALSE(SaveStore::KeyExists("statusEffect_regen", runFile)) << "an absent status writes no key";
  ASSERT_EQ(Lines().size(), 1u);
  // The opening bytes of a line tell a save from a load; the load's line, checked at the end of
  // this test, opens differently.
  EXPECT_TRUE(Lines()[0].starts_with("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD ")) << Lines()[0];
  EXPECT_GT(saves->saveTimer, 0);

  // The screenshot: 1280 by 720, 24-bit colour.
  const auto png = engine::File::ReadAllBytes(data / "runScreenshot4471_0.png");
  ASSERT_TRUE(png);
  // In a PNG the signature takes 8 bytes, the header chunk's length and type 8 more, width and
  // height another 8. Byte 24 is then the bit depth and byte 25 the colour type, where 2 means RGB
  // without alpha.
  ASSERT_GT(png->size(), 26u);
  EXPECT_EQ((*png)[25], 2) << "PNG colour type RGB";
  const auto picture = engine::Texture2D::Decode(*png);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 1280);
  EXPECT_EQ(picture->height(), 720);

  // The run goes on and changes; the load brings back what was saved.
  run->goldAmount = 5;
  hero->stats->health = 2;
  // 3 - 999 is far below zero, so the poison is gone before the load. The load has to bring back 3
  // itself, not add to what the hero has.
  hero->stats->AddStatusEffect(StatusEffect::Type::poison, -999, Status::MathematicalType::summative);
  hero->stats->AddStatusEffect(StatusEffect::Type::regen, 2, Status::MathematicalType::summative);
  DragAndDrop(bucklerAt, {bucklerAt.x, bucklerAt.y - 1});
  // Makes sure the drag did move the buckler; otherwise the check after the load would pass
  // without the load doing a thing. The same pointer is used after the load, so the test counts on
  // this very item being put back, not on a new one.
  ASSERT_NE(At(*buckler), bucklerAt);
  LoadRun();
  EXPECT_EQ(run->goldAmount, 37);
  EXPECT_EQ(hero->stats->health, 23);
  EXPECT_EQ(hero->stats->maxHealth, 44);
  EXPECT_EQ(hero->experience, 5);
  EXPECT_FLOAT_EQ(hero->rareLuck, 0.25f);
  EXPECT_EQ(Status(StatusEffect::Type::poison), 3);
  engine.RunSeconds(1);
  EXPECT_EQ(At(*buckler), bucklerAt);
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_TRUE(Lines()[1].starts_with("\xEF\xBF\xBD\xEF\xBF\xBD\xC8\xA1 ")) << Lines()[1];
}

// Compares generator states instead of drawn numbers: equal states give equal draws from then on.
// The seed 0 does not matter, since the state from the file replaces it at once.
TEST_F(RunSaveScene, TheLoadRestoresTheNextRandomDraws) {
  Open();
  PressSave();
  engine::RandomGenerator saved(0);
  saved.SetState(SaveStore::Load<engine::RandomGenerator::State>("randomState", runFile));
  // Fifty draws move the shared generator away from the saved state, so a match afterwards can't
  // be left over from the save.
  for (int i = 0; i < 50; ++i) (void)engine::Random::Range(0, 1000);
  saves->StartCoroutine(saves->Load(0));
  // LoadRun is not used here because it waits for the load to end, and the running scene may draw
  // again before that. The condition is looked at as the frames pass and catches the moment the
  // state matches.
  ASSERT_TRUE(engine.RunUntil([&] { return engine::Random::state() == saved.state(); }, 5))
      << "the generator takes the saved state";
}

TEST_F(RunSaveScene, ASecondSaveWithinThreeSecondsIsRefused) {
  Open();
  PressSave();
  const auto first = SaveStore::GetTimestamp(runFile);
  // The changed gold shows whether the refused press wrote the file. The new run was saved with 0
  // gold, so 0 must still be read; the default of -1 keeps a missing key from looking like that 0.
  // The timestamp alone could miss a rewrite within the clock's resolution.
  run->goldAmount = 99;
  PressSave();
  EXPECT_EQ(SaveStore::GetTimestamp(runFile), first);
  EXPECT_EQ(SaveStore::Load("gold", -1, runFile), 0);
  // Just past the three seconds, after which the same press is accepted and the 99 reaches the
  // file.
  engine.RunSeconds(3.1f);
  PressSave();
  EXPECT_EQ(SaveStore::Load("gold", -1, runFile), 99);
}

TEST_F(RunSaveScene, ASaveThatDoesNotReachTheDiskKeepsThePreviousRun) {
  Open();
  // Both messages are fetched by key, so the test holds in whatever language is chosen.
  const std::string saved = LangaugeManager::main->GetTextByKey("gm41");
  const std::string failed = LangaugeManager::main->GetTextByKey("gm18");
  const auto shown = [](const std::string& text) {
    int labels = 0;
    for (engine::TextLabel* label : engine::FindObjectsOfType<engine::TextLabel>()) labels += label->text() == text;
    return labels;
  };
  run->goldAmount = 12;
  PressSave();
  EXPECT_EQ(std::ranges::count(run->popUps, saved), 1) << "a save on disk says so";
  const auto before = engine::File::ReadAllBytes(data / "knwRun4471_0.sav");
  ASSERT_TRUE(before);
  // Without this wait the second press would be refused for coming too early. The file would then
  // stay the same for that reason, and the failing disk would never be tried.
  engine.RunSeconds(3.1f);
  run->goldAmount = 80;
  saves_test::FaultyDisk disk = saves_test::FaultyDisk::FailingAt(0, true);
  {
    // The faulty disk is in use for this block alone. PressSave waits for the sequence to end, so
    // the whole save meets the fault, and the reads after the block do not.
    saves_test::UsingDisk failing(disk);
    PressSave();
  }
  EXPECT_EQ(engine::File::ReadAllBytes(data / "knwRun4471_0.sav"), before);
  EXPECT_FALSE(saves->isSavingOrLoading);
  EXPECT_EQ(SaveStore::Load("gold", -1, runFile), 12);
  // The pop-up list keeps its entries, so the count of 1 is still the one from the first save; a
  // second success message would make it 2.
  EXPECT_EQ(std::ranges::count(run->popUps, saved), 1) << "no \"saved\" for a save that failed";
  EXPECT_GE(shown(failed), 1) << "the meta progress on the same disk fails too";
}

TEST_F(RunSaveScene, ADamagedRunFileLoadsNothingAndLeavesTheRun) {
  Open();
  // No save was made before, so this text is the whole file: there is no older run in it that the
  // load could fall back on.
  ASSERT_TRUE(engine::File::WriteAllText(data / "knwRun4471_0.sav", "not a save"));
  run->goldAmount = 21;
  const Vector2 bucklerAt = At(*Item("Oak Buckler"));
  LoadRun();
  EXPECT_EQ(run->goldAmount, 21);
  EXPECT_EQ(At(*Item("Oak Buckler")), bucklerAt);
  EXPECT_FALSE(saves->isSavingOrLoading);
}

TEST_F(RunSaveScene, ARunFileWhoseBagIsNullLoadsNothingAndLeavesTheRun) {
  Open();
  PressSave();
  // Starts from a good file and spoils one key. The cast gives the null a pointer type, so that
  // the key is written as a game object reference.
  SaveStore::Save("backpack", static_cast<engine::GameObject*>(nullptr), runFile);
  // Three amounts tell the outcomes apart: 99 in the file, 21 in the running game. If the load
  // applied gold before it found the bag missing, the run would end with 99.
  SaveStore::Save("gold", 99, runFile);
  run->goldAmount = 21;
  const Vector2 bucklerAt = At(*Item("Oak Buckler"));
  engine::LogCapture log;
  LoadRun();
  EXPECT_EQ(run->goldAmount, 21) << "nothing of the file is applied over the new run";
  EXPECT_EQ(At(*Item("Oak Buckler")), bucklerAt);
  EXPECT_TRUE(log.Contains("holds no backpack"));
}

TEST_F(RunSaveScene, TheBagFrameTellsWhoseRunItIsWhateverTheSavedHeroNumber) {
  for (const auto& [chosen, number] : {std::pair{Character::CharacterName::Zodo, 1},
                                       std::pair{Character::CharacterName::Vaduzur, 3}}) {
    Open(chosen);
    PressSave();
    // 4 is neither Zodo's number 1 nor Vaduzur's 3. A load that trusted this key would give 4 for
    // both heroes, so the right number has to come from somewhere else in the file.
    SaveStore::Save("characterNumber", 4, runFile);
    LoadRun();
    EXPECT_EQ(Singleton::Instance->characterNumber, number) << int(chosen);
    EXPECT_EQ(Singleton::Instance->character, chosen);
  }
}

TEST_F(RunSaveScene, AMissionRunComesBackWithItsMissionAndProperties) {
  OpenRunOf("The First Descent", "", Character::CharacterName::Dadod);
  const auto authored = RunTypeAssets::Get().FindMission("The First Descent");
  ASSERT_EQ(modes->missions, authored);
  const size_t properties = modes->runProperties.size();
  // With no properties at the start, the comparison of counts after the load would prove nothing.
  ASSERT_GT(properties, 0u);
  PressSave();
  EXPECT_TRUE(SaveStore::KeyExists("missionType", runFile));
  EXPECT_EQ(SaveStore::Load<std::string>("saveRunObjectName", runFile), "The First Descent");
  EXPECT_EQ(SaveStore::Load<std::string>("saveRunName", runFile), "ms1");
  EXPECT_EQ(SaveStore::Load<int>("saveRunNumber", runFile), 0);
  EXPECT_FALSE(SaveStore::KeyExists("runType", runFile)) << "a mission run writes no run type";
  const std::string text = SaveStore::LoadRawString(runFile);
  // The mission's keys lie between "playerStatTracker" and "debugMode", which are neighbours in
  // the key table of the first test. Both keys looked for are known to exist from the checks
  // above, so npos can't slip through.
  EXPECT_LT(text.find("\"playerStatTracker\":"), text.find("\"missionType\":"));
  EXPECT_LT(text.find("\"saveRunNumber\":"), text.find("\"debugMode\":"));

  ForgetMode();
  LoadRun();
  ASSERT_NE(modes->missions, nullptr);
  EXPECT_EQ(modes->missions->name, "The First Descent");
  // The record under "missionType" is read into a new object, hence the different pointer. A load
  // that has just the object name gives the authored mission itself, as the test of the mission
  // rules shows.
  EXPECT_NE(modes->missions, authored) << "the run owns its copy of the mission";
  EXPECT_EQ(modes->missions->validForCharacter->characterName, Character::CharacterName::Dadod);
  EXPECT_EQ(modes->missions->conditionalRunProperties.size(), authored->conditionalRunProperties.size())
      << "what the file does not hold stays as authored";
  EXPECT_EQ(Singleton::Instance->mission, modes->missions);
  EXPECT_EQ(modes->runProperties.size(), properties);
  ForgetMode();
}

TEST_F(RunSaveScene, ARunOfAModeComesBackWithItsModeAndTheItemsItKeeps) {
  OpenRunOf("", "Heirloom", Character::CharacterName::Dadod);
  engine::GameObject* charm = nullptr;
  // Inactive items are searched too, and names are compared in their display form on both sides,
  // so the object's raw name need not match exactly.
  for (Item2* item : engine::FindObjectsOfType<Item2>(true)) {
    if (Item2::GetDisplayName(item->gameObject().name) == Item2::GetDisplayName("Vigor Charm")) charm = &item->gameObject();
  }
  ASSERT_NE(charm, nullptr);
  // Checked before the save as well, so that the same question after the load tests the restored
  // property and not the scene. ForgetMode empties the property list in between.
  ASSERT_TRUE(RunTypeManager::CheckIfAssignedItemIsInProperty(RunType::RunProperty::Type::mustKeep, charm));
  PressSave();
  EXPECT_FALSE(SaveStore::KeyExists("missionType", runFile));
  EXPECT_FALSE(SaveStore::KeyExists("saveRunObjectName", runFile));
  // Missions and modes share this key: here it holds the mode's "rt3", for The First Descent it
  // holds "ms1". What tells them apart is the absence of the mission keys checked above.
  EXPECT_EQ(SaveStore::Load<std::string>("saveRunName", runFile), "rt3");

  ForgetMode();
  LoadRun();
  ASSERT_NE(modes->runType, nullptr);
  EXPECT_EQ(modes->runType->name, "Heirloom");
  EXPECT_TRUE(modes->runType->hardMode) << "the authored mode's other fields come with it";
  EXPECT_EQ(Singleton::Instance->runType, modes->runType);
  EXPECT_EQ(modes->missions, nullptr);
  EXPECT_TRUE(RunTypeManager::CheckIfAssignedItemIsInProperty(RunType::RunProperty::Type::mustKeep, charm))
      << "the kept item is found again by its identity";
  ForgetMode();
}

TEST_F(RunSaveScene, TheDungeonPropertiesComeBackWithThePromisedEvent) {
  Open();
  DungeonSpawner* spawner = DungeonSpawner::main;
  ASSERT_NE(spawner, nullptr) << "the scene keeps a floor spawner";
  using Property = DungeonSpawner::DungeonProperty;
  // Emptied so that the list holds just the two entries added below, in that order, and the
  // indexes used after the load are certain.
  spawner->dungeonProperties.clear();
  spawner->SetDungeonPropertyString(Property::Type::chosenBoss, "Zizar");
  DungeonSpawner::DungeonEventSpawn locket;
  locket.type = DungeonSpawner::DungeonEventSpawn::Type::optionalDanger;
  locket.prefabList = {engine::Templates::Get("LocketEvent")};
  locket.num = {1, 2};
  locket.validForCharacters = {Character::CharacterName::Dadod};
  locket.storyModeConditions.push_back({.type = MetaProgressRecords::MetaProgressCondition::Type::Integer,
                                        .marker = MetaProgressRecords::MetaProgressMarker::runsWon,
                                        .greaterThanOrEqualToValue = 3});
  spawner->AddDungeonPropertyEvent(locket, 2);
  // A copy, because the spawner's own list is cleared next. The event's length is set by the
  // spawner and not by this test, so it is compared with this copy instead of a literal.
  const std::vector<Property> saved = spawner->dungeonProperties;
  PressSave();

  spawner->dungeonProperties.clear();
  // An entry the file does not have. A load that merged the lists would end with three entries
  // instead of two.
  spawner->SetDungeonPropertyValue(Property::Type::scavenger, 1);
  LoadRun();
  const std::vector<Property>& loaded = spawner->dungeonProperties;
  ASSERT_EQ(loaded.size(), 2u) << "the file's list replaces what the run held";
  EXPECT_EQ(loaded[0].type, Property::Type::chosenBoss);
  EXPECT_EQ(loaded[0].text, "Zizar");
  EXPECT_EQ(loaded[1].type, Property::Type::eventInFloors);
  EXPECT_EQ(loaded[1].length, saved[1].length);
  EXPECT_EQ(loaded[1].value, 2);
  const DungeonSpawner::DungeonEventSpawn& promised = loaded[1].dungeonEventSpawn1;
  EXPECT_EQ(promised.type, DungeonSpawner::DungeonEventSpawn::Type::optionalDanger);
  ASSERT_EQ(promised.prefabList.size(), 1u);
  EXPECT_EQ(promised.prefabList[0].get(), engine::Templates::Get("LocketEvent")) << "the template by its name";
  EXPECT_EQ(promised.num, (Vector2{1, 2}));
  EXPECT_EQ(promised.validForCharacters, locket.validForCharacters);
  ASSERT_EQ(promised.storyModeConditions.size(), 1u);
  EXPECT_EQ(promised.storyModeConditions[0].marker, MetaProgressRecords::MetaProgressMarker::runsWon);
  EXPECT_EQ(promised.storyModeConditions[0].greaterThanOrEqualToValue, 3);
}

TEST_F(RunSaveScene, AFloorSavedWithNoWayOnIsBuiltAnewOnLoadAndAValidOneIsKept) {
  Open();
  engine.RunSeconds(0.5f);
  // The development key L leaves the run's fixed first floor for a generated one.
  Singleton::Instance->developmentMode = true;
  Singleton::Instance->isTestingMode = true;
  TapKey(KeyCode::L);
  engine.RunSeconds(3.5f);
  using Type = DungeonEvent::DungeonEventType;
  const auto exits = [] { return DungeonEvent::FindDungeonEventsOfType(Type::Exit); };
  ASSERT_EQ(run->dungeonLevel->currentFloor, DungeonLevel::Floor::first);
  ASSERT_EQ(exits().size(), 1u) << "the scene stands on a generated floor";
  // One capture covers both loads. The first must add no such line, so the count of 1 at the end
  // belongs to the second.
  engine::LogCapture log;
  std::string reason;
  PressSave();
  LoadRun();
  EXPECT_FALSE(log.Contains("Regenerating")) << "a valid floor stays as saved";
  EXPECT_TRUE(DungeonSpawner::main->IsCurrentFloorLayoutValid(reason)) << reason;

  engine.RunSeconds(3.1f);
  // Destroyed at once and not at the end of the frame, so that the exits are already gone when the
  // save begins. The list is gathered before the loop starts and is not changed by it.
  for (DungeonEvent* exit : exits()) engine::DestroyImmediate(&exit->gameObject());
  PressSave();
  LoadRun();
  EXPECT_EQ(log.Count("Regenerating invalid dungeon layout during save load. Reason: No exit event was spawned on a "
                      "non-boss floor."),
            1);
  EXPECT_EQ(exits().size(), 1u);
  EXPECT_TRUE(DungeonSpawner::main->IsCurrentFloorLayoutValid(reason)) << reason;
}

/// The mission rules of a load, each from a file holding only the keys it reads.
TEST_F(RunSaveScene, TheLoadFindsTheMissionByTheFirstRuleItsKeysAllow) {
  Open();
  const auto authored = RunTypeAssets::Get().FindMission("The First Descent");
  // Saving a key adds it to the file that is there, so the file is deleted first; keys of an
  // earlier rule would otherwise decide the next one. The mode is emptied last, right before the
  // load.
  const auto write = [&](const std::function<void()>& keys) {
    SaveStore::DeleteFile(runFile);
    keys();
    ForgetMode();
  };
  std::vector<std::shared_ptr<RunTypeManager::Property>> saved{std::make_shared<RunTypeManager::Property>(
      RunType::RunProperty::Type::increaseGold, 4)};

  // By the mission's object name: the authored mission itself, with the saved properties.
  write([&] {
    SaveStore::Save("saveRunObjectName", std::string("The First Descent"), runFile);
    SaveStore::Save("runTypeProperties", saved, runFile);
  });
  saves->LoadMission(0);
  EXPECT_EQ(modes->missions, authored);
  EXPECT_EQ(Singleton::Instance->mission, authored);
  ASSERT_EQ(modes->runProperties.size(), 1u);
  EXPECT_EQ(modes->runProperties[0]->value, 4);

  // An unknown name, outside story mode: nothing more to try, nothing set.
  write([&] {
    // The title key and number written below would find The First Descent, but outside story mode
    // they are not tried, so the mission stays null.
    SaveStore::Save("saveRunObjectName", std::string("No Such Mission"), runFile);
    SaveStore::Save("saveRunName", std::string("ms1"), runFile);
    SaveStore::Save("saveRunNumber", 0, runFile);
  });
  saves->LoadMission(0);
  EXPECT_EQ(modes->missions, nullptr);

  // In story mode the title key and number find it; the story slot's file is read whatever
  // number is passed.
  Singleton::Instance->storyMode = true;
  Singleton::Instance->storyModeSlot = 1;
  const engine::SaveSettings storyFile{"knwStoryModeRun4471_1.sav"};
  SaveStore::DeleteFile(storyFile);
  SaveStore::Save("saveRunName", std::string("ms1"), storyFile);
  SaveStore::Save("saveRunNumber", 0, storyFile);
  ForgetMode();
  saves->LoadMission(7);
  EXPECT_EQ(modes->missions, authored);
  EXPECT_EQ(Singleton::Instance->mission, nullptr) << "this rule leaves the global mission alone";

  // Properties that no mission sets: a story run falls back on the standard mission.
  SaveStore::DeleteFile(storyFile);
  SaveStore::Save("runTypeProperties", saved, storyFile);
  ForgetMode();
  saves->LoadMission(7);
  EXPECT_EQ(modes->missions, modes->standardMissions);
  EXPECT_EQ(modes->runProperties.size(), 1u);

  // A mission's own properties read back (lists of their own) find it by their values.
  const auto zodos = RunTypeAssets::Get().FindMission("Zodo Descent");
  SaveStore::DeleteFile(storyFile);
  // The property is copied into an object of its own and comes back from the file as yet another,
  // so comparing pointers could not find the mission; the values have to match.
  SaveStore::Save("runTypeProperties",
                  std::vector<std::shared_ptr<RunTypeManager::Property>>{
                      std::make_shared<RunTypeManager::Property>(zodos->runProperties.at(0))},
                  storyFile);
  ForgetMode();
  saves->LoadMission(7);
  EXPECT_EQ(modes->missions, zodos);
  SaveStore::DeleteFile(storyFile);
  // Story mode has to end before the next part, which writes the quick-run file again: with it on,
  // LoadMission would go on reading the story slot's file.
  Singleton::Instance->storyMode = false;
  Singleton::Instance->storyModeSlot = 0;

  // A run type by its record.
  write([&] { SaveStore::Save("runType", RunTypeAssets::Get().FindRunType("Gilded"), runFile); });
  saves->LoadMission(0);
  ASSERT_NE(modes->runType, nullptr);
  EXPECT_EQ(modes->runType->name, "Gilded");
  // The file holds the run type's record but no "runTypeProperties", so the property list stays
  // empty.
  EXPECT_TRUE(modes->runProperties.empty());
  ForgetMode();
}

}  // namespace
}  // namespace scenario
