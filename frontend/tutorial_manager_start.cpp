// TutorialManager's start of the scene "Game": which way the run begins, and the timed sequence
// that restores a saved run or builds a new one in a fixed order.
#include <algorithm>
#include <array>
#include <exception>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "frontend/run_start_calls.h"
#include "frontend/tutorial_manager.h"
#include "heroes/stackable_item.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/savestore/save_store.h"
#include "run/game_manager.h"
#include "combat/game_flow_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

using Floor = DungeonLevel::Floor;
using Property = RunType::RunProperty::Type;
using Hero = Character::CharacterName;
using Sequence = TutorialManager::TutorialSequence;
using Marker = MetaProgressSaveManager::Marker;

// Without a `Singleton` the run counts as outside story mode.
bool StoryMode() { return Singleton::Instance && Singleton::Instance->storyMode; }

// `Any` matches none of the tutorial heroes, so a scene without a `Singleton` keeps its play type.
Hero ChosenHero() { return Singleton::Instance ? Singleton::Instance->character : Hero::Any; }

void DestroyIfThere(const engine::Ref<engine::GameObject>& object) {
  if (object) engine::Destroy(object.get());
}

void Activate(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(true);
}

/// Testing play's bag grows by these squares around it, in the bag's local units.
constexpr std::array<engine::Vector2, 9> kExpandedSquares{{{-2, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-2, -2}}};

}  // namespace

// Chooses the play type from the start flags in a fixed order: the tutorial wins over a save, and
// a save over `completedTutorial`. The run itself is built later by `StartGame`.
void TutorialManager::Start() {
  Singleton* global = Singleton::Instance;
  // Outside story mode the slot passed is -1.
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    // The store lives with this scene, so the run's start reads the slot's progress itself.
    meta->SetupMetaData(global && global->storyMode ? global->storyModeSlot : -1);
    // This list replaces the empty one made with the object, and `ConsiderTutorial` searches it.
    // It is read after `SetupMetaData`, which is told the slot.
    completedTutorials = meta->LoadCompletedTutorials();
  }
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  if (global) {
    if (global->doTutorial) {
      // A hero other than Dadod and VE8 gets `release` here; `StartGame` can still turn that into
      // Zodo's tutorial when the run has the `doTutorial` property.
      playType = global->character == Hero::Dadod ? PlayType::tutorial
                 : global->character == Hero::VE8 ? PlayType::ve8Tutorial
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

// Runs the start in order: wait for the scene, note its items, start the run, settle the play
// type, then hand over to that type's own start. `isLoading` is true throughout, so a manual save
// waits until the run is complete.
engine::Coroutine TutorialManager::StartGame() {
  isLoading = true;
  // Every object of the scene has started before the run is set up.
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForFixedUpdate{};
  Singleton* global = Singleton::Instance;
  if (global) global->showingOptions = false;
  leftoverItems_.clear();
  // Noted before `StartNewRun`, so that `DestroyLeftoverItems` removes the scene's items and not
  // those the run creates.
  for (Item2* item : Item2::allItems) leftoverItems_.emplace_back(&item->gameObject());
  gameManager = GameManager::main;
  // The mode is assigned and the run started before `HasRunProperty` is asked below.
  calls->AssignRunTypeFromSingleton();
  calls->StartNewRun();
  // A mode or mission that plays the tutorial picks the hero's own tutorial, unless a save goes on.
  if (calls->HasRunProperty(Property::doTutorial) && !(global && global->loadSave)) {
    switch (ChosenHero()) {
      case Hero::Dadod:
        tutorialSequence = Sequence::openingMessage;
        playType = PlayType::tutorial;
        break;
      case Hero::VE8:
        playType = PlayType::ve8Tutorial;
        break;
      case Hero::Zodo:
        playType = PlayType::vuzitorial;
        break;
      // Other heroes keep the play type that `Start` chose.
      default:
        break;
    }
  }
  // Covers a scene opened directly in the `tutorial` type with Zodo as its hero, as `Start` itself
  // gives that type only to Dadod.
  if (playType == PlayType::tutorial && ChosenHero() == Hero::Zodo) playType = PlayType::vuzitorial;
  switch (playType) {
    case PlayType::tutorial:
      StartTutorial();
      break;
    case PlayType::testing:
      co_await StartTesting();
      break;
    case PlayType::loadGame:
      // `isLoading` stays true past this case: `LoadSavedRun` clears it once the save is in, or
      // `StartLoadedGame` does when there is no save to load.
      StartLoadedGame();
      co_return;  // the save's loading ends the start
    case PlayType::ve8Tutorial:
      StartHeroTutorial(ve8TutorialRooms.get(), Sequence::ve8start, true);
      break;
    case PlayType::vuzitorial:
      StartHeroTutorial(vuziTutorialRooms.get(), Sequence::vuziStart, false);
      break;
    case PlayType::release:
      // Awaited, so `isLoading` is not cleared while the map is still being filled.
      co_await StartRelease();
      break;
  }
  isLoading = false;
}

// Builds Dadod's tutorial. The opening scene replaces the map only in a story slot without the
// `backpackCollected` marker; a story slot that has it, and every run outside the story, gets the
// map.
void TutorialManager::StartTutorial() {
  calls->ResetLastRun();
  if (!StoryMode() || calls->HasMarker(Marker::backpackCollected)) {
    calls->ShowMap();
  } else {
    // The story slot's first run opens on the story's opening scene instead of the map.
    engine::GameObject* canvas = engine::GameObject::FindWithTag("UI Canvas");
    if (introCinematic) engine::Instantiate(*introCinematic, engine::Vector3::zero(), 0, canvas ? &canvas->transform() : nullptr);
    calls->MoveInventoryUpTop();
    calls->CreateNPC(Property::doTutorial);
    calls->PlaySongOnce("story_mode_intro");
  }
  calls->SetCurrentFloor(Floor::intro);
  DestroyLeftoverItems();
  // In story mode the opening event is left as the scene has it: neither activated here nor
  // destroyed below.
  if (!StoryMode()) Activate(tutorialEvent);
  Activate(tutorialRooms);
  for (const auto* other : {&testingItems, &testingRooms, &ve8TutorialRooms, &vuziTutorialRooms, &veroridRooms}) {
    DestroyIfThere(*other);
  }
  calls->ChooseAllRoomSprites();
  calls->SetAllEncounters();
  // From here `StepBasicTutorial` has a step to work on in `Update`. It is set after the rooms are
  // ready, and no wait lies between, so no frame sees a half-built floor.
  tutorialSequence = Sequence::openingMessage;
  calls->ChoseCharacter();
  // The scene holds no bag of its own: the tutorial's chest lays its items out for the hero's
  // starting bag, built as every other start builds it.
  calls->SetBagSize();
  calls->SpawnVuzi();
}

// Builds a run from the fields set on this component: hero, mode, rooms, items, gold and bag
// squares. It makes the same closing calls as the other starts itself and does not use
// `CommonEnding`.
engine::Coroutine TutorialManager::StartTesting() {
  calls->ResetLastRun();
  calls->SetCurrentFloor(Floor::intro);
  for (const auto* other : {&tutorialRooms, &tutorialEvent, &veroridRooms, &ve8TutorialRooms, &vuziTutorialRooms}) {
    DestroyIfThere(*other);
  }
  // The standard mode is written into the field, so the `Singleton` below receives it as well.
  if (!testingRunType) testingRunType = standardRunType;
  if (Singleton* global = Singleton::Instance) {
    global->runType = testingRunType;
    global->character = characterName;
    global->SetNumberFromCharacter(characterName);
  }
  // Special rooms take the place of the testing rooms; just one of the two is used.
  if (calls->ConsiderSpecialRooms()) {
    DestroyIfThere(testingRooms);
  } else {
    Activate(testingRooms);
  }
  calls->ChooseAllRoomSprites();
  co_await calls->PopulateMap();
  tutorialSequence = Sequence::trulyDone;
  if (testingItems) {
    testingItems->SetActive(true);
    // Only the first stackable item found receives the gold, and its former amount is overwritten.
    if (auto* purse = testingItems->GetComponentInChildren<StackableItem>()) purse->amount = goldAmount;
  }
  // The first existing square supplies the bag to build on, so an empty grid list skips the whole
  // step.
  if (expandInventory && gridPrefab && !GridSquare::allGrids.empty()) {
    engine::Transform* bag = GridSquare::allGrids.front()->transform().parent();
    // The nine squares form a corner: five along the row y = 2 from x = -2 to 2, then four down
    // the column x = -2 from y = 1 to -2.
    for (const engine::Vector2 at : kExpandedSquares) {
      engine::GameObject* square = engine::Instantiate(*gridPrefab, bag);
      square->transform().SetLocalPosition({at.x, at.y, 0});
    }
    // Called once, after all the new squares are in the bag.
    calls->ResizeAllBackpacks();
  }
  calls->ChoseCharacter();
  calls->SetBagSize();
  calls->SpawnObjects();
  calls->SpawnVuzi();
  calls->SetLevelFromBeginning();
  // Not awaited: `StartGame` finishes and clears `isLoading` while the core is still waiting to be
  // placed.
  StartCoroutine(PlaceCore());
}

engine::Coroutine TutorialManager::PlaceCore() {
  // The wait of a frame and a tenth of a second lets the start's own calls finish before the items
  // outside the grid are listed.
  co_await engine::NextFrame{};
  co_await engine::WaitForSeconds(0.1f);
  for (Item2* item : Item2::GetAllItemsOutsideGrid()) {
    if (std::ranges::find(item->itemType, Item2::ItemType::Core) == item->itemType.end()) continue;
    // The core is given its place in local units before `AddToGrid` is called on it.
    item->transform().SetLocalPosition({0, -1, 0});
    if (item->itemMovement) item->itemMovement->AddToGrid(false);
    // One core is placed; further cores stay outside the bag.
    break;
  }
}

void TutorialManager::StartLoadedGame() {
  DestroyIfThere(testingItems);
  tutorialSequence = Sequence::trulyDone;
  // A scene set to `loadGame` but opened without a save ends its start here. The flag must be
  // cleared on this path too, as `LoadSavedRun` never runs.
  if (!Singleton::Instance || !Singleton::Instance->loadSave) {
    isLoading = false;
    return;
  }
  StartCoroutine(LoadSavedRun());
}

engine::Coroutine TutorialManager::LoadSavedRun() {
  calls->ShowFadeOut();
  co_await engine::WaitForSeconds(1);
  // The save number is read after the one-second wait, and is 0 without a `Singleton`. The flag
  // falls only after the awaited load has ended.
  co_await calls->LoadSave(Singleton::Instance ? Singleton::Instance->saveNumber : 0);
  isLoading = false;
}

// Shared by VE8 and Zodo. `rooms` may be null: then no floor is activated and every floor in the
// list below is destroyed.
void TutorialManager::StartHeroTutorial(engine::GameObject* rooms, TutorialSequence firstStep, bool withCore) {
  calls->ResetLastRun();
  calls->SetCurrentFloor(Floor::intro);
  DestroyLeftoverItems();
  if (rooms) rooms->SetActive(true);
  for (const auto* other : {&testingItems, &tutorialRooms, &testingRooms, &veroridRooms, &ve8TutorialRooms, &vuziTutorialRooms}) {
    // The list holds both heroes' floors, so the one in use must be spared: with VE8's rooms
    // passed, Zodo's are destroyed and VE8's stay.
    if (other->get() != rooms) DestroyIfThere(*other);
  }
  calls->ChooseAllRoomSprites();
  tutorialSequence = firstStep;
  // Created after the leftover items are destroyed and not on their list, so the clearing cannot
  // take the core away.
  if (withCore && ve8CorePrefab) engine::Instantiate(*ve8CorePrefab, engine::Vector3::zero(), 0);
  calls->ChoseCharacter();
  calls->SetBagSize();
  calls->SpawnVuzi();
}

// Starts a new ordinary run in one of three ways: outside the story on special or fixed rooms, in
// the story on the fixed first floor, or in the story on a generated floor. Each way clears the
// scene's leftovers before it builds its floor, and ends in `CommonEnding`.
engine::Coroutine TutorialManager::StartRelease() {
  calls->ResetLastRun();
  const Singleton* global = Singleton::Instance;
  if (!StoryMode()) {
    calls->SetCurrentFloor(Floor::intro);
    RememberPlayedBefore();
    DestroyLeftoverItems();
    DestroySixObjects();
    // The fixed rooms are used only when no special rooms apply.
    if (!calls->ConsiderSpecialRooms()) Activate(veroridRooms);
    // The map must be filled before the player is spawned, and the player must be there before
    // `CommonEnding`, because `PlaceCompanion` needs `Player::main`.
    co_await calls->PopulateMap();
    calls->SpawnPlayer();
    CommonEnding();
    calls->SetLevelFromBeginning();
  } else if (calls->HasMarker(Marker::unlockedBramble) && global && !global->IsStoryModeLevels()) {
    // The story's fixed first floor, once the first zone has been opened.
    calls->SetCurrentFloor(Floor::intro);
    calls->SetFloorNumber(0);
    DestroyLeftoverItems();
    DestroySixObjects();
    Activate(veroridRooms);
    if (!calls->ConsiderSpecialRooms()) Activate(veroridRooms);
    co_await calls->PopulateMap();
    calls->SpawnPlayer();
    CommonEnding();
  } else {
    calls->SetFirstLevel();
    calls->SetFloorNumber(1);
    DestroyLeftoverItems();
    DestroySixObjects();
    // The fixed floor is not played: it leaves the rooms to the generated one.
    DestroyIfThere(veroridRooms);
    calls->SetCurrentFloor(Floor::first);
    // The floor builds over the next frames while the hero is set up.
    calls->SpawnChambers();
    CommonEnding();
  }
}

// The order matters: items already present are moved before the run's own objects are spawned, and
// the hero is chosen before the bag is sized. The step `trulyDone` has no entry in the tutorial's
// battle table or frame steps, so the scripts stay idle in this run.
void TutorialManager::CommonEnding() {
  tutorialSequence = Sequence::trulyDone;
  calls->MoveAllItems();
  calls->SpawnObjects();
  calls->ChoseCharacter();
  calls->SetBagSize();
  calls->SpawnVuzi();
  PlaceCompanion();
}

void TutorialManager::PlaceCompanion() {
  // `startFromZove` wins when both properties are set. If it is set but `verorid` is empty, no
  // companion is placed, even when `classicVerorid` is there.
  const engine::GameObject* companion = calls->HasRunProperty(Property::startFromZove) ? verorid.get()
                                        : calls->HasRunProperty(Property::classicVerorid) ? classicVerorid.get()
                                                                                          : nullptr;
  if (!companion || !Player::main) return;
  engine::GameObject* placed = engine::Instantiate(*companion, Player::main->transform().parent());
  const GameManager* run = GameManager::main;
  // One unit left of the spawn point: a spawn x of -4 gives -5. Without a spawn point x is -1.
  const float x = run && run->spawnPosition ? run->spawnPosition->position().x - 1 : -1;
  // Both companions stand at the height of the first.
  const float y = verorid ? verorid->transform().position().y : companion->transform().position().y;
  placed->transform().SetPosition({x, y, -2.5f});
}

// A failed save is answered by deleting the file and saving once more. A second failure is only
// logged, so a bad store file does not stop the run from starting.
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

// Leaves out `veroridRooms`, because `StartRelease` decides for itself whether to use or destroy
// them.
void TutorialManager::DestroySixObjects() {
  for (const auto* start : {&testingItems, &tutorialRooms, &tutorialEvent, &testingRooms, &ve8TutorialRooms, &vuziTutorialRooms}) {
    DestroyIfThere(*start);
  }
}

void TutorialManager::DestroyLeftoverItems() {
  for (const engine::Ref<engine::GameObject>& item : leftoverItems_) DestroyIfThere(item);
  // With the list emptied, a second call does nothing.
  leftoverItems_.clear();
}
