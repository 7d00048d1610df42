#pragma once
// DungeonLevel::DungeonEventsToSpawn: the events a level places on floors of one kind.
#include <vector>

#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_spawner.h"

struct DungeonLevel::DungeonEventsToSpawn {
  /// The floor kind this entry serves.
  Floor floor = Floor::all;
  std::vector<DungeonSpawner::DungeonEventSpawn> itemsToSpawnOnMap;
};
