// GameManager: the levels, floors and zones of a run: which level and floor come next, what a
// door announces, and the level transition between two floors.
#include <algorithm>

#include "combat/combat_calls.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "dungeon/dungeon_spawner.h"
#include "frontend/options.h"
#include "frontend/tutorial_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/text_label.h"
#include "presentation/analytics_manager.h"
#include "presentation/background_controller.h"
#include "presentation/sound_manager.h"
#include "publisher/gf_log.h"
#include "run/game_manager.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/run_save_keys.h"
#include "saves/save_manager.h"

using Floor = DungeonLevel::Floor;
using Zone = DungeonLevel::Zone;
using PropertyType = RunType::RunProperty::Type;
using Length = DungeonSpawner::DungeonProperty::Length;

namespace {

bool HasRunProperty(PropertyType type) { return RunTypeManager::CheckForRunProperty(type) != nullptr; }

// Falls back to searching the scene while `main` is unset. The result may still be null, so
// callers test it.
DungeonSpawner* Spawner() { return DungeonSpawner::main ? DungeonSpawner::main : engine::FindObjectOfType<DungeonSpawner>(); }

/// The mission whose own levels the run plays, or none.
const Missions* StoryModeLevels() {
  // The pointer is borrowed from the singleton's `mission`. Callers that get null use
  // `zonesPlayList` instead.
  const Singleton* state = Singleton::Instance;
  return state && state->IsStoryModeLevels() ? state->mission.get() : nullptr;
}

/// Door n of the step: its zone n, the last one for higher numbers.
Zone ZoneBehind(const GameManager::ZonePlaylist& step, int doorNumber) {
  // An empty step must be caught before the clamp, which needs at least one valid index. With two
  // zones, door 5 leads to index 1 and door -1 to index 0.
  if (step.zones.empty()) return Zone::dungeon;
  return step.zones[static_cast<size_t>(std::clamp(doorNumber, 0, static_cast<int>(step.zones.size()) - 1))];
}

// Returned as `int` because `zoneNumber` can be -1, which a comparison with an unsigned size would
// turn into a huge number.
int Steps(const std::vector<GameManager::ZonePlaylist>& list) { return static_cast<int>(list.size()); }

/// The label's text and the language's font.
void ShowTitle(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  if (LangaugeManager::main) LangaugeManager::main->SetFont(label->gameObject().transform());
}

void Play(const engine::Ref<engine::GameObject>& object, std::string_view state) {
  if (!object) return;
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

}  // namespace

// ---- the current level ----

void GameManager::SetLevel(Zone zone) {
  const DungeonSpawner* spawner = Spawner();
  std::shared_ptr<DungeonLevel> level = spawner ? spawner->GetDungeonLevel(zone) : nullptr;
  if (!level) {
    engine::Debug::LogError("No dungeon level for the zone " + run_save::ZoneName(zone) + "; the level stays as it is");
    return;
  }
  SetLevel(std::move(level));
}

// The level is stored first, since the song and the background colour are read from it. The loot
// pool is rebuilt on each change, and a null level changes nothing.
void GameManager::SetLevel(std::shared_ptr<DungeonLevel> level) {
  if (!level) return;
  dungeonLevel = std::move(level);
  SetupValidItems();
  const Singleton* state = Singleton::Instance;
  // During the story tutorial a level change leaves the current song alone.
  const bool storyTutorial = state && state->storyMode && tutorialManager &&
                             tutorialManager->playType == TutorialManager::PlayType::tutorial;
  if (!storyTutorial && SoundManager::main) SoundManager::main->PlayOrContinueSong(dungeonLevel->levelSong);
  if (backgroundColorSquareRenderer) backgroundColorSquareRenderer->color = dungeonLevel->backgroundColor;
}

void GameManager::SetLevelFromBeginning() {
  if (!zonesPlayList.empty()) SetLevel(ZoneBehind(zonesPlayList.front(), 0));
}

void GameManager::SetFirstLevel() {
  if (const Missions* mission = StoryModeLevels()) {
    SetLevel(mission->GetNextDungeonLevel(0));
    if (BackgroundController::main) BackgroundController::main->UpdateAllSprites();
    return;
  }
  SetLevelFromBeginning();
}

// Each level becomes a step with a single zone, so `GetDoorsAllowed` gives one door from one to
// the next. Null levels are skipped.
void GameManager::SetZones(const std::vector<std::shared_ptr<DungeonLevel>>& dungeonLevels) {
  zonesPlayList.clear();
  for (const auto& level : dungeonLevels) {
    if (level) zonesPlayList.push_back({{level->zone}});
  }
}

std::vector<std::shared_ptr<DungeonLevel::EnemyEncounter2>> GameManager::GetEncountersForFloor(Floor) const {
  return dungeonLevel ? dungeonLevel->enemyEncounters : std::vector<std::shared_ptr<DungeonLevel::EnemyEncounter2>>{};
}

// ---- doors ----

int GameManager::GetDoorsAllowed() const {
  // The doors are the zones of the step after the current one. With three steps, `zoneNumber` 0
  // counts the zones of step 1, while 2 gives 0 because no step follows.
  if (zoneNumber >= Steps(zonesPlayList) - 1) return 0;
  return static_cast<int>(zonesPlayList[static_cast<size_t>(zoneNumber + 1)].zones.size());
}

// Door -1 asks for the start of the run. At floor 0 the step at `zoneNumber` is still ahead, later
// the one after it is. Past the end the list starts over: with three steps and `zoneNumber` 2,
// step 3 becomes 0, unless `finalRun` leads to `chaoticDarkness`.
Zone GameManager::GetNextLevel(int doorNumber) const {
  if (zonesPlayList.empty()) return Zone::dungeon;
  if (doorNumber == -1) return ZoneBehind(zonesPlayList.front(), 0);
  int step = floor != 0 ? zoneNumber + 1 : zoneNumber;
  if (step >= Steps(zonesPlayList) && HasRunProperty(PropertyType::finalRun)) return chaoticDarkness;
  if (step >= Steps(zonesPlayList) || step < 0) step = 0;
  return ZoneBehind(zonesPlayList[static_cast<size_t>(step)], doorNumber);
}

std::string GameManager::GetNextLevelName(int doorNumber) const {
  const Floor current = dungeonLevel ? dungeonLevel->currentFloor : Floor::first;
  // The first and second floors are treated as having another floor of the same area after them,
  // so the playlist is not consulted.
  if (dungeonLevel && (current == Floor::first || current == Floor::second)) return dungeonLevel->areaName;
  int step = floor != 0 || current != Floor::intro ? zoneNumber + 1 : zoneNumber;
  if (step >= Steps(zonesPlayList) && HasRunProperty(PropertyType::finalRun)) return "Chaotic Darkness";
  if (step >= Steps(zonesPlayList) || step < 0) step = 0;
  if (const Missions* mission = StoryModeLevels()) {
    const auto level = mission->GetNextDungeonLevel(zoneNumber + (floor != 0 ? 1 : 0));
    // A mission without a next level announces this text; `NextLevel` leaves for the town when it
    // gets no level from the mission.
    return level ? level->areaName : "opt21";
  }
  if (zonesPlayList.empty()) return "";
  // The door number is clamped as the door itself does, so that it announces where it leads.
  const DungeonSpawner* spawner = Spawner();
  const auto level = spawner ? spawner->GetDungeonLevel(ZoneBehind(zonesPlayList[static_cast<size_t>(step)], doorNumber)) : nullptr;
  return level ? level->areaName : "";
}

// ---- the level transition ----

engine::Coroutine GameManager::NextLevel(int doorNumber) {
  // `EndMissionSuccessfully` sets `ending`, and a door taken after that must not start a
  // transition while the closing fade runs. Otherwise the new floor and level are settled before
  // the first wait, and the title and the later steps build on them.
  if (ending) co_return;
  DungeonSpawner* spawner = Spawner();
  const bool oneFloorBeforeBoss = HasRunProperty(PropertyType::oneFloorBeforeBoss);
  const auto clearByLength = [spawner](Length length) {
    if (spawner) spawner->ClearPropertiesByLength(length);
  };

  ++floor;
  const std::vector<Floor> noFloors;
  const std::vector<Floor>& floors = dungeonLevel ? dungeonLevel->floors : noFloors;
  const auto at = dungeonLevel ? std::ranges::find(floors, dungeonLevel->currentFloor) : floors.end();
  int position = at == floors.end() ? -1 : static_cast<int>(at - floors.begin());
  // Leaving the intro floor at the start of a run always changes the zone.
  if (floor == 1 && dungeonLevel && dungeonLevel->currentFloor == Floor::intro) {
    zoneNumber = -1;
    // 999 lies past the end of the floor list, which forces the zone change below for a door other
    // than -1. Its `++zoneNumber` then turns -1 into 0, the first step.
    position = 999;
  }

  if (doorNumber == -1) {
    SetLevelFromBeginning();
    zoneNumber = -1;
    if (dungeonLevel) dungeonLevel->currentFloor = Floor::intro;
  } else if (position < static_cast<int>(floors.size()) - 1) {
    // Reached only with a level: without one `floors` is empty, and the test -1 < -1 fails. In a
    // list of three, position 0 moves to 1, or with `oneFloorBeforeBoss` straight to 2, the last.
    position = oneFloorBeforeBoss ? static_cast<int>(floors.size()) - 1 : position + 1;
    dungeonLevel->currentFloor = floors[static_cast<size_t>(position)];
    clearByLength(Length::forFloor);
  } else {
    if (spawner) spawner->ClearPropertiesByType(DungeonSpawner::DungeonProperty::Type::chosenBoss);
    // Recorded before `SetLevel` replaces the level, so it names the zone being left.
    if (analyticsManager && dungeonLevel) analyticsManager->AddItem("zonesCompleted", run_save::ZoneName(dungeonLevel->zone));
    ++zoneNumber;
    if (HasRunProperty(PropertyType::finalRun) && zoneNumber >= Steps(zonesPlayList)) {
      // The second increment keeps the number past the list: with three steps, 2 becomes 3 and
      // then 4. Later zone changes pick `chaoticDarkness` again while the property holds.
      ++zoneNumber;
      SetLevel(chaoticDarkness);
    } else {
      if (zoneNumber >= Steps(zonesPlayList)) zoneNumber = 0;
      if (const Missions* mission = StoryModeLevels()) {
        auto level = mission->GetNextDungeonLevel(zoneNumber);
        if (!level) {
          GFLog::Debug("No dungeon level found for zone " + std::to_string(zoneNumber));
          // The mission has no level for this number. Leaving here skips the transition, the
          // chambers and the save.
          Options::ReturnToRodaruzInternal();
          GFLog::Debug("Returning to rodaruz");
          co_return;
        }
        SetLevel(std::move(level));
      } else if (!zonesPlayList.empty()) {
        SetLevel(ZoneBehind(zonesPlayList[static_cast<size_t>(zoneNumber)], doorNumber));
      }
    }
    clearByLength(Length::forFloor);
    clearByLength(Length::forZone);
    if (dungeonLevel && !dungeonLevel->floors.empty()) {
      // A boss rush enters each new zone on the last floor of its list.
      dungeonLevel->currentFloor =
          HasRunProperty(PropertyType::bossRush) ? dungeonLevel->floors.back() : dungeonLevel->floors.front();
    }
    position = 0;
  }

  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Events are added only until the last run has a result.
  if (floor != 0 && meta && dungeonLevel && meta->lastRun.result == MetaProgressSaveManager::LastRun::Result::none) {
    meta->AddRunEvent(dungeonLevel->runEvent);
  }

  if (levelTransition) levelTransition->SetActive(true);
  ShowTitle(levelName, dungeonLevel ? combat::GetTextByKey(dungeonLevel->areaName) : "");
  if (doorNumber == -1) {
    ShowTitle(levelName, combat::GetTextByKey("gm7bn"));
    // Integer division counts in blocks of nine floors: floor 9 shows 2 and floor 18 shows 3.
    ShowTitle(levelPart, engine::Text::ReplaceAll(combat::GetTextByKey("gm7b"), "/x", std::to_string(floor / 9 + 1)));
  } else {
    const bool boss = dungeonLevel && dungeonLevel->currentFloor == Floor::boss;
    const int floorsOfLevel = oneFloorBeforeBoss ? 2 : (dungeonLevel ? static_cast<int>(dungeonLevel->floors.size()) : 0);
    // One floor before the boss walks two floors of the level: the boss is the second of them,
    // never "3 of 2".
    const int floorOfLevel = oneFloorBeforeBoss ? std::min(position + 1, floorsOfLevel) : position + 1;
    std::string part = engine::Text::ReplaceAll(combat::GetTextByKey(boss ? "gm6" : "gm7"), "/x", std::to_string(floorOfLevel));
    ShowTitle(levelPart, engine::Text::ReplaceAll(std::move(part), "/y", std::to_string(floorsOfLevel)));
  }
  Play(levelTransition, "levelTransition");
  // The waits add up to 1.1 + 0.5 + 0.5 + 0.5 = 2.6 seconds before the map is shown, so a change
  // to one shifts everything after it.
  co_await engine::WaitForSeconds(1.1f);

  // Started but not awaited, so the transition keeps its own timing however long the chambers
  // take.
  if (spawner) spawner->StartCoroutine(spawner->SpawnChambers());
  if (BackgroundController::main) BackgroundController::main->UpdateAllSprites();
  if (playerTransform) {
    playerTransform->SetPosition({-3.93f, -3.6f, 0});
    if (auto* renderer = playerTransform->gameObject().GetComponent<engine::SpriteRenderer>()) {
      renderer->maskInteraction = engine::SpriteMaskInteraction::None;
    }
  }
  if (playerAnimator) playerAnimator->Play("Player_Idle");
  co_await engine::WaitForSeconds(0.5f);

  // Not awaited either. By now `floor`, `zoneNumber` and `dungeonLevel` hold their new values, and
  // the chambers have had half a second to spawn.
  if (saveManager) saveManager->StartCoroutine(saveManager->Save(nullptr, "Game Saved"));
  co_await engine::WaitForSeconds(0.5f);

  DespawnAllDungeonVisuals();
  co_await engine::WaitForSeconds(0.5f);

  // `CanSave` refuses while the inventory phase is not open or `travelling` is set, so both must
  // be reset before the player can save by hand.
  inventoryPhase = InventoryPhase::open;
  Play(levelTransition, "fadeOut");
  travelling = false;
  ShowMap(false);
}

// Only starts the despawn animation. Nothing is destroyed here, and a visual without an animator
// stays as it is.
void GameManager::DespawnAllDungeonVisuals() {
  for (engine::GameObject* visual : engine::GameObject::FindGameObjectsWithTag("InteractiveVisual")) {
    if (auto* animator = visual->GetComponent<engine::Animator>()) animator->Play("dungeonEventDespawn");
  }
}
