// TutorialManager's start of the scene "Game": which way the run begins, and the timed sequence
// that restores a saved run or builds a new one in a fixed order.
#include <algorithm>
#include <exception>

#include "backpack/item_movement.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "frontend/tutorial_manager.h"
#include "heroes/zodo.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_store.h"
#include "run/game_manager.h"
#include "run/run_type.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/save_manager.h"

namespace {

using Floor = DungeonLevel::Floor;
using Property = RunType::RunProperty::Type;

void SetCurrentFloor(Floor floor) {
  if (GameManager::main && GameManager::main->dungeonLevel) GameManager::main->dungeonLevel->currentFloor = floor;
}

void ResetLastRun() {
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->ResetLastRun();
}

bool StoryMode() { return Singleton::Instance && Singleton::Instance->storyMode; }

}  // namespace

void TutorialManager::Start() {
  Singleton* global = Singleton::Instance;
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    // The store lives with this scene, so the run's start reads the slot's progress itself.
    meta->SetupMetaData(global && global->storyMode ? global->storyModeSlot : -1);
    completedTutorials = meta->LoadCompletedTutorials();
  }
  if (global) {
    if (global->doTutorial) {
      playType = global->character == Character::CharacterName::Dadod ? PlayType::tutorial
                 : global->character == Character::CharacterName::VE8 ? PlayType::ve8Tutorial
                                                                       : PlayType::release;
    } else if (global->loadSave) {
      playType = PlayType::loadGame;
    } else if (global->completedTutorial) {
      playType = PlayType::release;
    } else {
      // Opened directly: the scene's own hero and mode, in the play type it was made with.
      global->runType = testingRunType;
      global->mission = testingMission;
      global->character = characterName;
      global->SetNumberFromCharacter(characterName);
    }
  }
  StartCoroutine(StartGame());
}

engine::Coroutine TutorialManager::StartGame() {
  isLoading = true;
  // Every object of the scene has started before the run is set up.
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForFixedUpdate{};
  Singleton* global = Singleton::Instance;
  if (global) global->showingOptions = false;
  leftoverItems_.clear();
  for (Item2* item : Item2::allItems) leftoverItems_.emplace_back(&item->gameObject());
  if (RunTypeManager* runTypes = RunTypeManager::Find()) {
    runTypes->AssignRunTypeFromSingleton();
    runTypes->StartNewRun();
  }
  // The scripted tutorials come with their own start; until then their heroes begin an ordinary run.
  if (playType == PlayType::tutorial || playType == PlayType::ve8Tutorial || playType == PlayType::vuzitorial) {
    engine::Debug::LogWarning("The tutorials are not playable yet; an ordinary run starts");
    playType = PlayType::release;
  }
  switch (playType) {
    case PlayType::testing:
      co_await StartTesting();
      break;
    case PlayType::loadGame:
      StartLoadedGame();
      co_return;  // the save's loading ends the start
    default:
      co_await StartRelease();
      break;
  }
  isLoading = false;
}

engine::Coroutine TutorialManager::StartTesting() {
  ResetLastRun();
  SetCurrentFloor(Floor::intro);
  if (veroridRooms) engine::Destroy(veroridRooms.get());
  if (!testingRunType) testingRunType = standardRunType;
  if (Singleton* global = Singleton::Instance) {
    global->runType = testingRunType;
    global->character = characterName;
    global->SetNumberFromCharacter(characterName);
  }
  DungeonSpawner* spawner = DungeonSpawner::main;
  if (spawner && spawner->ConsiderSpecialRooms()) {
    if (testingRooms) engine::Destroy(testingRooms.get());
  } else if (testingRooms) {
    testingRooms->SetActive(true);
  }
  DungeonRoom::ChooseAllSprites();
  co_await PopulateMap();
  tutorialSequence = TutorialSequence::trulyDone;
  if (testingItems) testingItems->SetActive(true);
  if (Player* hero = Player::main) {
    hero->ChoseCharacter();
    hero->SetBagSize();
    hero->SpawnObjects();
  }
  if (Zodo::main) Zodo::main->SpawnVuzi();
  if (GameManager::main) GameManager::main->SetLevelFromBeginning();
  StartCoroutine(PlaceCore());
}

engine::Coroutine TutorialManager::PlaceCore() {
  co_await engine::NextFrame{};
  co_await engine::WaitForSeconds(0.1f);
  for (Item2* item : Item2::GetAllItemsOutsideGrid()) {
    if (std::ranges::find(item->itemType, Item2::ItemType::Core) == item->itemType.end()) continue;
    item->transform().SetLocalPosition({0, -1, 0});
    if (item->itemMovement) item->itemMovement->AddToGrid(false);
    break;
  }
}

void TutorialManager::StartLoadedGame() {
  if (testingItems) engine::Destroy(testingItems.get());
  tutorialSequence = TutorialSequence::trulyDone;
  if (!Singleton::Instance || !Singleton::Instance->loadSave) {
    isLoading = false;
    return;
  }
  StartCoroutine(LoadSavedRun());
}

engine::Coroutine TutorialManager::LoadSavedRun() {
  if (GameManager* run = GameManager::main) run->StartCoroutine(run->ShowFadeOut());
  co_await engine::WaitForSeconds(1);
  if (SaveManager* saves = SaveManager::main) {
    co_await saves->StartCoroutine(saves->Load(Singleton::Instance ? Singleton::Instance->saveNumber : 0));
  }
  isLoading = false;
}

engine::Coroutine TutorialManager::StartRelease() {
  ResetLastRun();
  GameManager* run = GameManager::main;
  DungeonSpawner* spawner = DungeonSpawner::main;
  const Singleton* global = Singleton::Instance;
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!StoryMode()) {
    SetCurrentFloor(Floor::intro);
    RememberPlayedBefore();
    DestroyLeftoverItems();
    DestroyOtherStarts();
    if (!(spawner && spawner->ConsiderSpecialRooms()) && veroridRooms) veroridRooms->SetActive(true);
    co_await PopulateMap();
    if (spawner) spawner->SpawnPlayer();
    CommonEnding();
    if (run) run->SetLevelFromBeginning();
  } else if (meta && meta->HasMetaProgressMarker(MetaProgressSaveManager::Marker::unlockedBramble) && global &&
             !global->IsStoryModeLevels()) {
    // The story's fixed first floor, once the first zone has been opened.
    SetCurrentFloor(Floor::intro);
    if (run) run->floor = 0;
    DestroyLeftoverItems();
    DestroyOtherStarts();
    if (veroridRooms) veroridRooms->SetActive(true);
    if (!(spawner && spawner->ConsiderSpecialRooms()) && veroridRooms) veroridRooms->SetActive(true);
    co_await PopulateMap();
    if (spawner) spawner->SpawnPlayer();
    CommonEnding();
  } else {
    if (run) {
      run->SetFirstLevel();
      run->floor = 1;
    }
    DestroyLeftoverItems();
    DestroyOtherStarts();
    // The fixed floor is not played: it leaves the rooms to the generated one.
    if (veroridRooms) engine::Destroy(veroridRooms.get());
    SetCurrentFloor(Floor::first);
    // The floor builds over the next frames while the hero is set up.
    if (spawner) spawner->StartCoroutine(spawner->SpawnChambers());
    CommonEnding();
  }
}

void TutorialManager::CommonEnding() {
  tutorialSequence = TutorialSequence::trulyDone;
  if (GameManager::main) GameManager::main->MoveAllItems();
  if (Player* hero = Player::main) {
    hero->SpawnObjects();
    hero->ChoseCharacter();
    hero->SetBagSize();
  }
  if (Zodo::main) Zodo::main->SpawnVuzi();
  PlaceCompanion();
}

void TutorialManager::PlaceCompanion() {
  const engine::GameObject* companion = RunTypeManager::CheckForRunProperty(Property::startFromZove) ? verorid.get()
                                        : RunTypeManager::CheckForRunProperty(Property::classicVerorid)
                                            ? classicVerorid.get()
                                            : nullptr;
  if (!companion || !Player::main) return;
  engine::GameObject* placed = engine::Instantiate(*companion, Player::main->transform().parent());
  const GameManager* run = GameManager::main;
  const float x = run && run->spawnPosition ? run->spawnPosition->position().x - 1 : -1;
  // Both companions stand at the height of the first.
  const float y = verorid ? verorid->transform().position().y : companion->transform().position().y;
  placed->transform().SetPosition({x, y, -2.5f});
}

void TutorialManager::RememberPlayedBefore() {
  try {
    engine::SaveStore::Save("playedBefore", true, settings);
  } catch (const std::exception&) {
    engine::Debug::LogWarning("Save was corrupted - replacing");
    try {
      engine::SaveStore::DeleteFile(settings);
      engine::SaveStore::Save("playedBefore", true, settings);
    } catch (const std::exception&) {
      engine::Debug::LogError("Save was corrupted - could not replace");
    }
  }
}

void TutorialManager::DestroyOtherStarts() {
  for (engine::GameObject* start : {testingItems.get(), testingRooms.get()}) {
    if (start) engine::Destroy(start);
  }
}

void TutorialManager::DestroyLeftoverItems() {
  for (const engine::Ref<engine::GameObject>& item : leftoverItems_) {
    if (item) engine::Destroy(item.get());
  }
  leftoverItems_.clear();
}

engine::Coroutine TutorialManager::PopulateMap() {
  DungeonSpawner* spawner = DungeonSpawner::main;
  if (!spawner) co_return;
  co_await spawner->StartCoroutine(spawner->SetAllRoomSpritesAndEncounters());
}
