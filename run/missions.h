#pragma once
// Missions: an authored story-mode mission and the dungeon levels it is played through.
#include <memory>
#include <vector>

class DungeonLevel;

class Missions {
 public:
  std::vector<std::shared_ptr<DungeonLevel>> dungeonLevels;
};
