// DungeonSpawner: the record's life and the level catalogue.
#include "dungeon/dungeon_spawner.h"

#include <algorithm>

#include "core/singleton.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

// With several spawners, the last to wake is the current one.
void DungeonSpawner::Awake() { main = this; }

void DungeonSpawner::Start() {
  if (!gameManager) gameManager = GameManager::main;
  // In story mode the king's guard keeps the boss floor until the necklace has been brought back.
  const Singleton* state = Singleton::Instance;
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // A missing progress manager counts as the necklace not yet brought back, so the guard is still
  // set.
  if (state && state->storyMode && kingsGuardFirstEncounter &&
      !(meta && meta->HasMetaProgressMarker(MetaProgressSaveManager::Marker::broughtBackPradasNecklace))) {
    SetBoss(kingsGuardFirstEncounter);
  }
}

void DungeonSpawner::OnDestroy() {
  // A newer spawner may have taken over already; its registration must survive the destruction of
  // this one.
  if (main == this) main = nullptr;
}

std::shared_ptr<DungeonLevel> DungeonSpawner::GetDungeonLevel(DungeonLevel::Zone zone) const {
  // Null catalogue entries are skipped.
  const auto it = std::ranges::find_if(dungeonLevels, [zone](const auto& level) { return level && level->zone == zone; });
  return it == dungeonLevels.end() ? nullptr : *it;
}

const DungeonLevel* DungeonSpawner::CurrentLevel() const {
  // Falls back to the global director, so this also works before Start has filled gameManager. The
  // pointer returned is not owned by the caller.
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  return run ? run->dungeonLevel.get() : nullptr;
}

DungeonLevel::Floor DungeonSpawner::CurrentFloor() const {
  const DungeonLevel* level = CurrentLevel();
  // Without a level the floor reads as `first`.
  return level ? level->currentFloor : DungeonLevel::Floor::first;
}
