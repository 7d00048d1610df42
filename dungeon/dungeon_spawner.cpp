// DungeonSpawner: the record's life and the level catalogue.
#include "dungeon/dungeon_spawner.h"

#include <algorithm>

#include "run/game_manager.h"

void DungeonSpawner::Awake() { main = this; }

void DungeonSpawner::OnDestroy() {
  if (main == this) main = nullptr;
}

std::shared_ptr<DungeonLevel> DungeonSpawner::GetDungeonLevel(DungeonLevel::Zone zone) const {
  const auto it = std::ranges::find_if(dungeonLevels, [zone](const auto& level) { return level && level->zone == zone; });
  return it == dungeonLevels.end() ? nullptr : *it;
}

const DungeonLevel* DungeonSpawner::CurrentLevel() const {
  const GameManager* run = gameManager ? gameManager.get() : GameManager::main;
  return run ? run->dungeonLevel.get() : nullptr;
}

DungeonLevel::Floor DungeonSpawner::CurrentFloor() const {
  const DungeonLevel* level = CurrentLevel();
  return level ? level->currentFloor : DungeonLevel::Floor::first;
}
