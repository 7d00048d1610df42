#pragma once
// DungeonLevel: one level of the dungeon, with its zone and the floor the run stands on.
#include <string>

class DungeonLevel {
 public:
  enum class Zone : int { dungeon = 0, deepCave = 1, magmaCore = 2, EnchantedSwamp = 3, theBramble = 4, ice = 5, Chaos = 6 };
  enum class Floor : int { all = 0, intro = 1, first = 2, second = 3, third = 4, boss = 5 };

  Zone zone = Zone::dungeon;
  Floor currentFloor = Floor::all;
  /// The level's music, by song name.
  std::string levelSong;
};
