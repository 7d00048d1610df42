/*
 * Ties the run save to the scene: it publishes the current manager, collects the objects a save
 * works on, and builds and deletes the files of a run. File names carry the account id and a
 * number, so accounts and slots do not share files. The global Singleton decides whether the
 * settings point at a story slot or a quick run.
 */
#include "saves/save_manager.h"

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "backpack/level_up_manager.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "heroes/zodo.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/savestore/save_error.h"
#include "platform/savestore/save_store.h"
#include "publisher/sdk_runtime_data.h"
#include "run/curse_manager.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/account_save_name.h"
#include "saves/component_serializers.h"

SaveManager* SaveManager::main = nullptr;

void SaveManager::Awake() {
  main = this;
  RegisterComponentSerializers();
}

void SaveManager::Start() {
  player = Player::main;
  gameManager = GameManager::main;
}

void SaveManager::Update() {
  if (saveTimer > 0) saveTimer -= engine::Time::deltaTime();
}

void SaveManager::OnDestroy() {
  // A newer manager may have taken `main` in its own Awake before this one is destroyed; the test
  // keeps that one in place.
  if (main == this) main = nullptr;
}

void SaveManager::MakeAssociations() {
  auto tagged = [](engine::Ref<engine::GameObject>& field, const char* tag) {
    // Only empty references are looked up, so calling this again keeps what is already set and
    // retries what was not found.
    if (!field) field = engine::GameObject::FindWithTag(tag);
  };
  tagged(playerStatTracker, "PlayerStatTracker");
  tagged(dungeonRooms, "RoomsParent");
  tagged(backpack, "Inventory");
  tagged(dungeonPlayer, "DungeonPlayer");
  if (!gameManager) gameManager = GameManager::main;
  if (!player) player = Player::main;
  if (!vuziManager && Zodo::main) vuziManager = &Zodo::main->gameObject();
  if (!levelUpManager) levelUpManager = engine::FindObjectOfType<LevelUpManager>();
  if (!runTypeManager) runTypeManager = engine::FindObjectOfType<RunTypeManager>();
  if (!curseManager) {
    if (auto* curses = engine::FindObjectOfType<CurseManager>()) curseManager = &curses->gameObject();
  }
}

bool SaveManager::IsAnyItemDragPendingForSave() {
  for (const ItemMovement* item : ItemMovement::allItems) {
    if (item && item->IsWaitingToSettleForSave()) return true;
  }
  return false;
}

// ---- file names ----

std::string SaveManager::ScreenshotFileName(int num) {
  return "runScreenshot" + SDKRuntimeData::id + "_" + std::to_string(num) + ".png";
}
std::string SaveManager::StoryScreenshotFileName(int slot) {
  return "knwStoryModeScreenshot" + SDKRuntimeData::id + "_" + std::to_string(slot) + ".png";
}
std::string SaveManager::StoryRunFileName(int slot) {
  return "knwStoryModeRun" + SDKRuntimeData::id + "_" + std::to_string(slot) + ".sav";
}

void SaveManager::UpdateSettingsPath(int num) {
  Singleton* global = Singleton::Instance;
  if (global && global->storyMode) {
    // In story mode `num` is ignored and saveNumber keeps its value: slot 2 of an account "7"
    // gives "knwStoryModeRun7_2.sav". Without a Singleton the quick-run name is used.
    settings_ = engine::SaveSettings(StoryRunFileName(global->storyModeSlot));
    return;
  }
  settings_ = engine::SaveSettings(Singleton::QuickRunSaveFileName(num));
  if (global) global->saveNumber = num;
  engine::Debug::Log("saveNumber" + std::to_string(num));  // a trace, not a warning: nothing is wrong
}

// ---- deletion ----

namespace {
void DeleteFiles(std::initializer_list<std::string> names) {
  // An id no save name may hold names no file of this account: nothing is deleted.
  if (!IsValidAccountId(SDKRuntimeData::id)) {
    engine::Debug::LogError("No save of the account '" + SDKRuntimeData::id + "' is deleted: the id cannot name a file");
    return;
  }
  for (const std::string& name : names) {
    const engine::SaveSettings file(name);
    // Each name has its own try, so a save file that cannot be deleted does not keep its
    // screenshot from going.
    try {
      if (engine::SaveStore::FileExists(file)) engine::SaveStore::DeleteFile(file);
    } catch (const engine::SaveError& error) {
      engine::Debug::LogError("Could not delete " + name + ": " + error.what());
    }
  }
}
}  // namespace

void SaveManager::DeleteSave(int num) {
  engine::Debug::Log("Deleting Save " + std::to_string(num));
  DeleteFiles({Singleton::QuickRunSaveFileName(num), ScreenshotFileName(num)});
}

void SaveManager::DeleteStoryModeSave(int num) {
  // The tail shared by the three story files. Together with "knwStoryModeRun" it has to match
  // StoryRunFileName, or the run file would be left behind when its slot is deleted.
  const std::string slot = SDKRuntimeData::id + "_" + std::to_string(num) + ".sav";
  DeleteFiles({"knwStoryModeRun" + slot, "knwStoryModeMetaData" + slot, "knwStoryModeOverworld" + slot,
               StoryScreenshotFileName(num)});
}
