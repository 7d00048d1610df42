#pragma once
// DungeonLevel: one level of the dungeon, with its zone and the floor the run stands on.
#include <string>

#include "platform/audio/audio_clip.h"

class DungeonLevel {
 public:
  enum class Zone : int { dungeon = 0, deepCave = 1, magmaCore = 2, EnchantedSwamp = 3, theBramble = 4, ice = 5, Chaos = 6 };
  enum class Floor : int { all = 0, intro = 1, first = 2, second = 3, third = 4, boss = 5 };

  Zone zone = Zone::dungeon;
  /// The area's name ("The Crypt", "The Bramble", ...), also the key of its shown title.
  std::string areaName;
  Floor currentFloor = Floor::all;
  /// The level's music.
  engine::AudioClipPtr levelSong;
};
