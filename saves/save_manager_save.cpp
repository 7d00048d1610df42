// SaveManager: the save sequence and the keys of the run file, in the order they are written.
#include <chrono>
#include <string>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "backpack/level_up_manager.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "combat/status_effect.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_spawner.h"
#include "frontend/player_stat_tracking.h"
#include "frontend/tutorial_manager.h"
#include "heroes/ve8_manager.h"
#include "heroes/zodo.h"
#include "items/value_changer.h"
#include "items/value_changer_ex.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/render/camera.h"
#include "platform/savestore/save_object_tree.h"
#include "platform/savestore/save_store.h"
#include "platform/util/random.h"
#include "presentation/analytics_manager.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "saves/console_wrapper.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/run_save_keys.h"
#include "saves/save_incrementer.h"
#include "saves/save_manager.h"
#include "saves/serializers/dungeon_property_records.h"
#include "saves/serializers/run_type_records.h"

namespace SaveStore = engine::SaveStore;

namespace {

/// The backpack may be written: nothing is being dragged, dropped or opened.
bool InventoryStable(const GameManager* run) {
  // Without a run manager this test is passed over, and the item and pouch checks alone decide.
  if (run && run->draggingItem) return false;
  return !SaveManager::IsAnyItemDragPendingForSave() && !ItemPouch::AnyPouchOpenAnimationsRunning();
}

// An empty reference is handed on as a null pointer, so the key is still written. RunFileReads
// tests the backpack for such a null before a load.
void SaveTree(const char* key, const engine::Ref<engine::GameObject>& object, const engine::SaveSettings& file) {
  SaveStore::Save<engine::GameObject*>(key, object.get(), file);
}

}  // namespace

// Works in three steps: wait until the inventory is still, bring the scene into the form that is
// stored, then write and undo the temporary changes. isPreparingSave covers the wait,
// isSavingOrLoading the rest.
engine::Coroutine SaveManager::Save(DungeonEvent*, std::string text) {
  (void)text;  // the progress lines go to the shell logger, which writes nothing
  // A call during another save or a load is dropped, not queued.
  if (isSavingOrLoading || isPreparingSave) co_return;
  if (!gameManager) gameManager = GameManager::main;
  isPreparingSave = true;
  // There is no time limit: the save waits as long as an item is held or a pouch is opening.
  co_await engine::WaitUntil([this] { return InventoryStable(gameManager.get()); });

  // The result is discarded on purpose: a failure in the meta progress does not hold back the
  // run's own save.
  if (MetaProgressSaveManager::main) (void)MetaProgressSaveManager::main->SaveAll();
  Singleton* global = Singleton::Instance;
  // Taken before the pouches are closed and the deck's interface is removed, so the picture shows
  // the backpack as the player had it.
  if (screenshotCamera && global) SaveImage(*screenshotCamera, global->saveNumber);
  if (GameFlowManager::main) GameFlowManager::main->DoAllSavedDestroys();
  // Goes up before isPreparingSave comes down, so at least one of the two flags bars a second save
  // throughout.
  isSavingOrLoading = true;
  isPreparingSave = false;
  // The watchdog only reports a slow save: the flag stays until the sequence ends, so nothing
  // moves the items while they are written.
  if (gameManager) gameManager->StartCoroutine(gameManager->SaveCheck());
  UpdateSettingsPath(global ? global->saveNumber : 0);
  isUnstableState = true;
  if (VE8Manager* circuit = engine::FindObjectOfType<VE8Manager>()) circuit->RemoveAllEnergies();
  // The lists are brought up to date first, then the pouches close and their items move under
  // them. The last step is undone at the end of the sequence.
  ItemPouch::SyncAllItemsInsideList();
  ItemPouch::CloseAllPouches();
  ItemPouch::SetAllItemsToPouchParent();
  // Particles are no part of an event: they are built again once the save is written.
  DungeonEvent::RemoveAllParticlesInDungeonEvents();
  // The deck's extra interface stands under the backpack but is not part of it.
  if (Zodo::main) {
    Zodo::main->RemoveVuziUI();
    deckHidden_ = true;
  }
  co_await engine::WaitForSeconds(0.5f);

  // Has to come before the trees are written, or the temporary changes would be stored with the
  // items.
  ValueChanger::ResetAllValueChangesForSaving();
  ValueChangerEx::ResetAllValueChangesForSaving();
  // A second pass, for destroys that were recorded since the first one; the half second above lies
  // between them.
  if (GameFlowManager::main) GameFlowManager::main->DoAllSavedDestroys();
  MakeAssociations();
  // Added before the file is written, so that the stored history includes this save.
  if (auto* stats = playerStatTracker ? playerStatTracker->GetComponent<PlayerStatTracking>() : nullptr)
    stats->gamesSavedandLoaded.push_back(std::string(run_save::kSavedMark) + run_save::LocalDateTimeText());
  // Nothing in this call waits, so all the keys describe the same frame.
  const bool flushed = WriteRunFile();
  ShowDeckAgain();  // when the keys did not all get written
  co_await engine::WaitForEndOfFrame();

  isUnstableState = false;
  // Both the flag and the cooldown wait for this, so no other save can start while the console
  // layer is still busy.
  co_await engine::WaitUntil([] { return !ConsoleWrapper::Instance().SaveInProgress(); });
  isSavingOrLoading = false;
  saveTimer = kSaveCooldown;
  // A failed flush has shown "gm18" and kept the previous save.
  if (flushed && gameManager) gameManager->CreatePopUp(LangaugeManager::main ? LangaugeManager::main->GetTextByKey("gm41") : "gm41");
  // Runs after a failed save too: the particles and the items' parent were changed before writing
  // and must come back either way.
  DungeonEvent::BuildParticlesInDungeonEvents();
  ItemPouch::SetAllItemsToItemsParent();
}

// Builds the file in the cache and sends it to disk only when every key has been written. An
// exception halfway therefore leaves the save on disk untouched. Returns true only if the flush
// succeeded.
bool SaveManager::WriteRunFile() {
  // A copy, so that moving the location to the cache does not alter settings_, which loading uses
  // as well.
  engine::SaveSettings memory = settings_;
  memory.location = engine::SaveLocation::Cache;
  try {
    SaveStore::DeleteFile(memory);  // the file is built anew, so no key of an earlier save stays
    WriteKeys(memory);
  } catch (const engine::SaveError& error) {
    engine::Debug::LogError(std::string("The run could not be saved: ") + error.what());
    // Drops the half-built file, so no later read from the cache can find it.
    SaveStore::DeleteFile(memory);
    SaveIncrementer::ShowSaveFailed();
    return false;
  }
  const bool flushed = SaveIncrementer::FlushToDisk(memory, true);
  SaveStore::DeleteFile(memory);
  return flushed;
}

// Called from WriteKeys and again from Save. The flag makes the second call do nothing, unless an
// exception ended the writing before the first was reached.
void SaveManager::ShowDeckAgain() {
  if (!deckHidden_) return;
  deckHidden_ = false;
  // The flag is already down at this point, even if the hero is not Zodo and no interface is set
  // up.
  if (Zodo::main && player && player->characterName == Character::CharacterName::Zodo) Zodo::main->SetupVuziUI();
}

// A mission takes precedence over a run type. It is stored whole and also by name, key and number,
// which are the further sources LoadMission can fall back on.
void SaveManager::WriteRunMode(const engine::SaveSettings& file) const {
  const RunTypeManager* mode = runTypeManager.get();
  if (!mode) return;
  if (const Missions* mission = mode->missions.get()) {
    SaveStore::Save("missionType", mode->missions, file);
    SaveStore::Save("runTypeProperties", mode->runProperties, file);
    SaveStore::Save("saveRunObjectName", mission->name, file);
    SaveStore::Save("saveRunName", mission->runTypeLanguageKey, file);
    SaveStore::Save("saveRunNumber", mission->runTypeNumber, file);
  } else if (mode->runType) {
    // No saveRunNumber is written here. In story mode LoadMission needs both the name and the
    // number for its language key lookup, so such a file passes that step by and can reach its run
    // type.
    SaveStore::Save("runType", mode->runType, file);
    SaveStore::Save("runTypeProperties", mode->runProperties, file);
    SaveStore::Save("saveRunName", mode->runType->runTypeLanguageKey, file);
  }
}

// Lets a SaveError pass to WriteRunFile, which discards the whole attempt. For most values a
// missing object still yields a key with a default: without a player, for example, level is
// written as 0.
void SaveManager::WriteKeys(const engine::SaveSettings& file) {
  SaveTree("dungeon", dungeonRooms, file);
  SaveTree("dungeonPlayer", dungeonPlayer, file);
  SaveTree("backpack", backpack, file);
  SaveTree("curseManager", curseManager, file);
  SaveTree("playerStatTracker", playerStatTracker, file);
  WriteRunMode(file);

  const TutorialManager* tutorial = TutorialManager::main;
  SaveStore::Save("debugMode", tutorial && tutorial->playType == TutorialManager::PlayType::testing, file);
  const Player* hero = player.get();
  SaveStore::Save("saveCharName", run_save::SavedCharacterName(hero ? hero->characterName : Character::CharacterName::Any),
                  file);
  const GameManager* run = gameManager.get();
  SaveStore::Save("floor", run ? run->floor : 0, file);
  SaveStore::Save("zoneNumber", run ? run->zoneNumber : 0, file);
  // A copy, or a default level when there is none, so the zone and the floor keys can be written
  // without further checks.
  const DungeonLevel level = run && run->dungeonLevel ? *run->dungeonLevel : DungeonLevel{};
  SaveStore::Save("zone", run_save::ZoneName(level.zone), file);
  SaveStore::Save("dungeonLevelFloor", level.currentFloor, file);
  if (levelUpManager) levelUpManager->SaveState(file);
  SaveStore::Save("cursesSkipped", run ? run->cursesSkipped : 0, file);
  SaveStore::Save("gold", run ? run->goldAmount : 0, file);
  const Status* stats = hero ? hero->stats.get() : nullptr;
  // The fallback is the same constant that Load uses for an absent key.
  SaveStore::Save("maxHealth", stats ? stats->maxHealth : run_save::kDefaultHealth, file);
  SaveStore::Save("health", stats ? stats->health : run_save::kDefaultHealth, file);
  SaveStore::Save("experience", hero ? hero->experience : 0, file);
  SaveStore::Save("level", hero ? hero->level : 0, file);
  SaveStore::Save("uncommonLuck", hero ? hero->uncommonLuck : 0.0f, file);
  SaveStore::Save("rareLuck", hero ? hero->rareLuck : 0.0f, file);
  SaveStore::Save("legendaryLuck", hero ? hero->legendaryLuck : 0.0f, file);
  SaveStore::Save("uncommonLuckFromItems", hero ? hero->uncommonLuckFromItems : 0.0f, file);
  SaveStore::Save("rareLuckFromItems", hero ? hero->rareLuckFromItems : 0.0f, file);
  SaveStore::Save("legendaryLuckFromItems", hero ? hero->legendaryLuckFromItems : 0.0f, file);
  SaveStore::Save("gameInProgress", true, file);
  // Only effects present on the hero get a key. Load takes a missing key as no effect, so a type
  // that has run out needs no zero entry.
  if (stats) {
    for (const StatusEffect* effect : stats->GetStatusEffects())
      SaveStore::Save(run_save::StatusEffectKey(effect->type), effect->value, file);
  }
  const Singleton* global = Singleton::Instance;
  SaveStore::Save("analyticsSent", global && global->analyticsSent, file);
  if (const auto* analytics = engine::FindObjectOfType<AnalyticsManager>())
    SaveStore::Save("analyticsData", analytics->parameterObject, file);
  const DungeonSpawner* spawner = DungeonSpawner::main;
  SaveStore::Save("dungeonSpawnerProperties", spawner ? spawner->dungeonProperties : std::vector<DungeonSpawner::DungeonProperty>{}, file);
  SaveStore::Save("ironMan", global && global->ironMan, file);
  SaveStore::Save("characterNumber", global ? global->characterNumber : 0, file);
  SaveStore::Save("costumeNumber", global ? global->costumeNumber : 0, file);
  SaveStore::Save("randomState", engine::Random::state(), file);
  // The backpack tree is written by now, so the interface can return without becoming part of it,
  // and still within the same frame.
  ShowDeckAgain();
  SaveStore::Save("lastSaveDate", std::chrono::system_clock::now(), file);
}
