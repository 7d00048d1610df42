#pragma once
// DungeonLevel::EventEncounter2: one non-combat event of a level, drawn by weight.
#include <vector>

#include "dungeon/dungeon_level.h"
#include "run/run_type.h"

struct DungeonLevel::EventEncounter2 {
  /// Every one must be active (an empty list passes).
  std::vector<RunType::RunProperty::Type> requiredRunProperties;
  /// When not empty, none of them may be active.
  std::vector<RunType::RunProperty::Type> disablingRunProperties;
  /// In story mode all must hold.
  std::vector<MetaProgressRecords::MetaProgressCondition> storyModeConditions;
  /// The event's objects; the first carries the speaker, whose holiday and heroes also filter it.
  std::vector<engine::Ref<engine::GameObject>> eventType;
  /// The floor kinds it may be offered on (`all`: every kind but `boss`).
  std::vector<Floor> floor;
  /// The relative weight of the draw.
  float weight = 1;
  bool storyModeOnly = false;
};
