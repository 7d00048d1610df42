// SaveManager: the load sequence, after the run file has been checked.
#include "backpack/connection_manager.h"
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/item_movement_manager.h"
#include "backpack/item_pouch.h"
#include "backpack/level_up_manager.h"
#include "backpack/modular_backpack.h"
#include "backpack/pocket_manager.h"
#include "combat/game_flow_manager.h"
#include "combat/pet_master.h"
#include "combat/player.h"
#include "combat/status.h"
#include "combat/status_effect_type_names.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_spawner.h"
#include "frontend/player_stat_tracking.h"
#include "frontend/tutorial_manager.h"
#include "heroes/zodo.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/savestore/save_object_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/util/random.h"
#include "presentation/analytics_manager.h"
#include "presentation/sound_manager.h"
#include "publisher/follow.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "run/run_type_selector.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/run_save_keys.h"
#include "saves/save_key_reader.h"
#include "saves/save_manager.h"
#include "saves/serializers/dungeon_property_records.h"
#include "saves/serializers/serializer_groups.h"
#include "saves/serializers/run_type_records.h"

namespace SaveStore = engine::SaveStore;

namespace {

/// The object trees of the run file, in the order the load reads them.
constexpr const char* kObjectKeys[] = {"dungeon", "backpack", "dungeonPlayer", "curseManager", "playerStatTracker"};

/// Reads the key's tree into the object; a key the file lacks leaves it, a tree that does not
/// read is logged and the load goes on.
void LoadTree(const char* key, engine::Ref<engine::GameObject>& object, const engine::SaveSettings& file,
              const std::string& failure) {
  try {
    // An absent key returns here, so the closing check for an empty reference is not reached and
    // nothing is logged.
    if (!SaveStore::KeyExists(key, file)) return;
    // The read goes through a local pointer that is put back only on success. If LoadInto throws,
    // the reference keeps the object it had before.
    engine::GameObject* into = object.get();
    SaveStore::LoadInto(key, into, file);
    object = into;
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(failure + ": " + error.what());
  }
  // Catches an empty reference after a read that threw nothing as well as after a failed one. In
  // the failed case the log holds the reason first and then this bare line.
  if (!object) engine::Debug::LogError(failure);
}

template <class T>
T Read(std::string_view key, T defaultValue, const engine::SaveSettings& file) {
  return LoadOrDefault(key, std::move(defaultValue), file, "Run load");
}

// A key that cannot be looked up counts as absent. LoadMission then moves on to its next source
// instead of ending the load with an exception.
bool Has(const char* key, const engine::SaveSettings& file) {
  try {
    return SaveStore::KeyExists(key, file);
  } catch (const engine::SaveError&) {
    return false;
  }
}

// The pause between the stages of Load: the current frame ends, then the next physics step comes
// round, before the following stage touches what the last one set up.
engine::Coroutine EndOfFrameThenPhysics() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForFixedUpdate();
}

}  // namespace

// Only looks at the file and logs; it changes nothing in the scene, so Load can still back out
// when the answer is false. Each SaveError is turned into false here and does not reach the
// coroutine.
bool SaveManager::RunFileReads() const {
  try {
    if (!SaveStore::FileExists(settings_)) {
      engine::Debug::LogError("No run to continue: " + settings_.path.string() + " is missing");
      return false;
    }
    for (const char* key : kObjectKeys) {
      const std::string kind = SaveStore::KeyKind(key, settings_);
      // An empty kind passes, so a file without "curseManager" still loads and LoadTree skips that
      // key later. A key holding another kind of value stops the whole load before any tree has
      // been replaced.
      if (!kind.empty() && kind != "gameObject") {
        engine::Debug::LogError("The run file " + settings_.path.string() + " holds a " + kind + " under '" + key +
                                "'; nothing is loaded");
        return false;
      }
    }
    // A run without its bag would load over the new run's own bag.
    if (SaveStore::KeyKind("backpack", settings_).empty() || SaveStore::KeyIsNull("backpack", settings_)) {
      engine::Debug::LogError("The run file " + settings_.path.string() + " holds no backpack; nothing is loaded");
      return false;
    }
    return true;
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(std::string("The run file does not read; nothing is loaded: ") + error.what());
    return false;
  }
}

// Runs in stages parted by waits: plain numbers, the backpack, the hero found from it, the other
// trees, the run mode, the level, and last the grid. Later stages use what earlier ones restored,
// so their order matters. The meta progress and the settings path are updated even when the run
// file is then refused.
engine::Coroutine SaveManager::Load(int num) {
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->Load();
  UpdateSettingsPath(num);
  MakeAssociations();
  // The scene is left as it is unless the file reads: a damaged save loses nothing of the run.
  if (!RunFileReads()) co_return;
  // Raised only after the file check, so a refused load cannot leave it set. While it is up, Save
  // returns at once; it comes down near the end of this sequence.
  isSavingOrLoading = true;
  co_await EndOfFrameThenPhysics();

  // A reference, not a copy: it follows settings_ if the path changes. LoadMission sets the path
  // again during this sequence, but with the same num.
  const engine::SaveSettings& file = settings_;
  Singleton* global = Singleton::Instance;
  // These plain pointers are taken once and used after every wait below, so the run manager, the
  // player and its status must live until the sequence ends.
  GameManager* run = gameManager.get();
  Player* hero = player.get();
  Status* stats = hero ? hero->stats.get() : nullptr;
  if (levelUpManager) levelUpManager->spacesSaved = Read("levelUpSpacesSaved", 0, file);
  if (run) {
    run->cursesSkipped = Read("cursesSkipped", 0, file);
    run->goldAmount = Read("gold", 0, file);
    run->ChangeGold(0);
  }
  if (stats) {
    // One key feeds both fields, as the save writes maxHealth alone. A stored 50 makes the two of
    // them 50.
    stats->maxHealth = stats->maxHealthBeforeItems = Read("maxHealth", run_save::kDefaultHealth, file);
    // Assigned directly for now. The same value goes through SetHealth later, once the hero and
    // the level are in place.
    stats->health = Read("health", run_save::kDefaultHealth, file);
  }
  if (hero) {
    hero->experience = Read("experience", 0, file);
    hero->level = Read("level", 0, file);
    hero->uncommonLuck = Read("uncommonLuck", 0.0f, file);
    hero->rareLuck = Read("rareLuck", 0.0f, file);
    hero->legendaryLuck = Read("legendaryLuck", 0.0f, file);
    hero->uncommonLuckFromItems = Read("uncommonLuckFromItems", 0.0f, file);
    hero->rareLuckFromItems = Read("rareLuckFromItems", 0.0f, file);
    hero->legendaryLuckFromItems = Read("legendaryLuckFromItems", 0.0f, file);
  }
  if (global) global->analyticsSent = Read("analyticsSent", false, file);
  if (auto* analytics = engine::FindObjectOfType<AnalyticsManager>())
    analytics->parameterObject = Read("analyticsData", AnalyticsManager::ParameterObject{}, file);
  if (DungeonSpawner::main)
    DungeonSpawner::main->dungeonProperties = Read("dungeonSpawnerProperties", std::vector<DungeonSpawner::DungeonProperty>{}, file);
  if (global) {
    // -1 means that the bag has not named a hero. The reset keeps a number left by an earlier load
    // from deciding this one.
    global->characterNumberBackup = -1;
    global->ironMan = Read("ironMan", false, file);
  }
  // The backpack is read before the other trees because its frame decides the hero, and the hero
  // is set up before the rest of the run arrives.
  LoadTree("backpack", backpack, file, "Could not load backpack");
  // The bag frame, read whole with its pieces' pictures, tells whose run it is.
  const ModularBackpack* frame = backpack ? backpack->GetComponentInChildren<ModularBackpack>(true) : nullptr;
  // A negative result leaves the backup at -1, which hands the choice to the stored character
  // number.
  if (global && frame && serializers::BagFrameHero(*frame) >= 0) global->characterNumberBackup = serializers::BagFrameHero(*frame);
  co_await EndOfFrameThenPhysics();

  if (global) {
    // The bag's hero wins over the stored number. With a backup of 2 and a stored characterNumber
    // of 0 the hero is 2; with a backup of -1 it is the stored 0, which is also the default when
    // the key is absent.
    global->characterNumber =
        global->characterNumberBackup != -1 ? global->characterNumberBackup : Read("characterNumber", 0, file);
    global->costumeNumber = Read("costumeNumber", 0, file);
    global->SetCharacterFromNumber();
  }
  if (hero) hero->ChooseCharacterSimpleStart();
  co_await EndOfFrameThenPhysics();

  if (SoundManager::main) SoundManager::main->ChangeAllVolume();
  co_await EndOfFrameThenPhysics();

  LoadTree("dungeon", dungeonRooms, file, "Could not load dungeonRooms");
  LoadTree("dungeonPlayer", dungeonPlayer, file, "Could not load dungeonPlayer");
  LoadTree("curseManager", curseManager, file, "Could not load curseManager");
  LoadTree("playerStatTracker", playerStatTracker, file, "Could not load playerStatTracker");
  if (run) run->ChangeCurse(0);  // the restored pool's counter
  co_await EndOfFrameThenPhysics();

  // Comes before SetRunText, so that the text is set for the mission or run type just restored.
  LoadMission(num);
  if (runTypeManager) runTypeManager->SetRunText();
  // Appended after the tracker's tree has been read. Added earlier, the mark would go into the
  // object's state from before the load and not onto the saved history.
  if (auto* statistics = playerStatTracker ? playerStatTracker->GetComponent<PlayerStatTracking>() : nullptr)
    statistics->gamesSavedandLoaded.push_back(std::string(run_save::kLoadedMark) + run_save::LocalDateTimeText());
  std::optional<DungeonLevel::Zone> zone;
  if (run) {
    run->floor = Read("floor", 0, file);
    run->zoneNumber = Read("zoneNumber", 0, file);
    // Parsed here but used only when the level is set further down. If ParseZone gives no zone,
    // that call falls back to the dungeon.
    zone = run_save::ParseZone(Read("zone", std::string("dungeon"), file));
  }
  if (levelUpManager) levelUpManager->LoadState(file);
  // The default is the generator's own present state, so a file without the key leaves the random
  // sequence running as it was.
  engine::Random::SetState(Read("randomState", engine::Random::state(), file));
  co_await EndOfFrameThenPhysics();

  // Reading the tree can put another object into the backpack reference, so the transform is taken
  // again from the one that stands there now.
  if (run && backpack) run->inventoryTransform = &backpack->transform();
  co_await EndOfFrameThenPhysics();
  co_await engine::WaitForSeconds(0.6f);

  if (DungeonPlayer* mapHero = dungeonPlayer ? dungeonPlayer->GetComponent<DungeonPlayer>() : nullptr)
    mapHero->FindReachableEvents();
  if (hero) hero->ChoseCharacter();
  if (run) run->SetLevel(zone.value_or(DungeonLevel::Zone::dungeon));
  // Written after SetLevel, so the stored floor is the value that remains on the level. The check
  // for a level also belongs after that call.
  if (run && run->dungeonLevel) run->dungeonLevel->currentFloor = Read("dungeonLevelFloor", DungeonLevel::Floor::first, file);
  engine::GameObject* grid = engine::GameObject::FindWithTag("GridParent");
  if (levelUpManager) {
    if (backpack) levelUpManager->inventoryParent = &backpack->transform();
    if (grid) levelUpManager->gridParent = &grid->transform();
  }
  if (run && grid) run->mainGridParent = &grid->transform();
  co_await engine::WaitForEndOfFrame();

  if (stats) stats->SetHealth(stats->health);
  if (GameFlowManager::main) GameFlowManager::main->CheckConstants();
  PetMaster::AddAllToPetInventorys();
  // The save put the items under their pouches before writing. The pouches are restored first, and
  // only then do the items go back to their common parent and get snapped to the grid.
  ItemPouch::RestoreAllAfterLoad();
  // A floor saved without a way on (or with its hero outside every room) is built anew.
  if (DungeonSpawner::main) co_await DungeonSpawner::main->RegenerateCurrentFloorIfInvalid("save load");
  ItemPouch::SetAllItemsToItemsParent();
  if (PocketManager::main) PocketManager::main->DeterminePockets();
  GridObject::SnapAllToGrid();
  if (ItemMovementManager::main) ItemMovementManager::main->SetAllMaterials();
  // Only a stored true has an effect; false or an absent key leaves the play type as it is.
  if (Read("debugMode", false, file) && TutorialManager::main)
    TutorialManager::main->playType = TutorialManager::PlayType::testing;
  if (stats) {
    // The save writes a key just for each effect that was active and no list of them, so every
    // type is asked for. An effect stored as 3 is added with 3; a type without a key reads as -1
    // and is skipped.
    for (size_t type = 0; type < kStatusEffectTypeNames.size(); ++type) {
      const int value = Read(run_save::StatusEffectKey(StatusEffectType(type)), -1, file);
      if (value != -1) stats->AddStatusEffect(StatusEffectType(type), float(value), Status::MathematicalType::summative);
    }
  }
  // Opens the guard in Save again. The timer restarts at the full cooldown, just as after a
  // finished save.
  isSavingOrLoading = false;
  isUnstableState = false;
  saveTimer = kSaveCooldown;
  if (run) {
    run->ShowInventory();
    run->ShowInventoryInstant();
    // Without a language manager the pop-up shows the key itself.
    run->CreatePopUp(LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm40") : "gm40");
    if (engine::GameObject* items = engine::GameObject::FindWithTag("ItemParent")) run->itemsParent = &items->transform();
    run->ChangeCurse(0);
  }
  // The carvings came back as items: the deck takes them all into its draw pile.
  if (Zodo::main && global && global->character == Character::CharacterName::Zodo) {
    // Raised before the two calls below, so both run with the flag set.
    global->loadSave = true;
    Zodo::main->SpawnVuzi();
    Zodo::main->AssignAllCardsAfterLoad();
  }
  co_await engine::WaitForSeconds(0.25f);

  // Three ends of frame and then 3 + 5 = 8 frames pass before the items and squares register on
  // the grid.
  for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame();
  for (int i = 0; i < 5; ++i) co_await engine::NextFrame();

  // Both kinds fetch their grid objects before either is added to the grid. Keep the two passes
  // apart and in this order.
  ItemMovement::AllGetGridObject();
  GridSquare::AllGetGridObject();
  ItemMovement::AddAllToGrid();
  GridSquare::AddAllToGrid();
  co_await engine::WaitForEndOfFrame();

  // Follows the grid registration, so the networks are searched with the loaded items in place.
  // CheckConstants runs a second time for the same reason.
  if (ConnectionManager::main) ConnectionManager::main->FindManaNetworks();
  if (GameFlowManager::main) GameFlowManager::main->CheckConstants();
  // A fight saved before it began starts again in the hero's room.
  if (DungeonPlayer::main) DungeonPlayer::main->StartPendingCombatEventAfterLoad();
}

// Tries the sources in a fixed order and stops at the first that gives a result: the mission
// object, its object name, its language key with number, its properties, then a plain run type.
// The key with number and the properties count only in story mode. Without a run type manager
// nothing is read.
void SaveManager::LoadMission(int num) {
  // Set again so that the method also works when it is called without Load.
  UpdateSettingsPath(num);
  if (!runTypeManager) runTypeManager = engine::FindObjectOfType<RunTypeManager>();
  RunTypeManager* mode = runTypeManager.get();
  if (!mode) {
    engine::Debug::Log("Couldn't find runtype manager");
    return;
  }
  const engine::SaveSettings& file = settings_;
  Singleton* global = Singleton::Instance;
  const bool story = global && global->storyMode;
  const RunTypeSelector* master = missionMaster.get();
  // Replaces the manager's list. A file without the key gives an empty list, so no properties of
  // the mode before it stay behind.
  const auto readProperties = [&] {
    mode->runProperties = Read("runTypeProperties", std::vector<std::shared_ptr<RunTypeManager::Property>>{}, file);
  };
  // The manager and the singleton end up sharing one mission object. The pointer may be null, in
  // which case the log says "none".
  const auto playMission = [&](std::shared_ptr<Missions> mission, const std::string& how) {
    mode->missions = std::move(mission);
    readProperties();
    if (global) global->mission = mode->missions;
    engine::Debug::Log("Loaded mission: " + (mode->missions ? mode->missions->name : std::string("none")) + how);
  };

  if (Has("missionType", file)) {
    // Once the key exists this branch is final: a value that does not read gives the standard
    // mission, and the name and number keys are not tried.
    playMission(Read("missionType", mode->standardMissions, file), " from saved mission object");
    return;
  }
  if (Has("saveRunObjectName", file)) {
    const std::string name = Read("saveRunObjectName", std::string("empty"), file);
    // A missing mission list and an unknown name both give null, and the search goes on with the
    // next source.
    if (auto mission = master ? master->GetMissionFromName(name) : nullptr) {
      playMission(std::move(mission), " from object name");
      return;
    }
    engine::Debug::Log("Key exists, but couldn't find mission from object name of " + name);
  }
  if (story && Has("saveRunName", file) && Has("saveRunNumber", file)) {
    const std::string key = Read("saveRunName", std::string("empty"), file);
    const int number = Read("saveRunNumber", 0, file);
    if (auto mission = master ? master->GetMissionFromLanguageKeyAndNum(key, number) : nullptr) {
      mode->missions = std::move(mission);
      readProperties();
      if (global) global->runType = mode->runType;
      engine::Debug::Log("Loaded mission: " + mode->missions->name + " from language key of " + key + " and num of " +
                         std::to_string(number));
      return;
    }
  }
  if (story && Has("runTypeProperties", file)) {
    // Read before the lookup, because the mission is matched against the manager's own list.
    // Without a match the list stays filled while the run type is tried.
    readProperties();
    if (auto mission = master ? master->GetMissionFromListOfProperties(mode->runProperties) : nullptr) {
      mode->missions = std::move(mission);
      if (global) global->mission = mode->missions;
      engine::Debug::Log("Loaded mission: " + mode->missions->name + " from list of properties");
      return;
    }
    engine::Debug::Log(
        "Key exists for properties and we are in story mode, but couldn't find mission from list of properties");
  }
  if (Has("runType", file)) {
    mode->runType = Read("runType", mode->standardRunType, file);
    readProperties();
    if (global) global->runType = mode->runType;
    engine::Debug::Log("Loaded run type: " + (mode->runType ? mode->runType->name : std::string("none")));
    return;
  }
  // The last resort for story mode is the standard mission. Outside story mode the manager keeps
  // the mode it already had.
  if (story) {
    mode->missions = mode->standardMissions;
    if (global) global->mission = mode->missions;
  }
  engine::Debug::Log("Couldn't load run type or mission");
}
