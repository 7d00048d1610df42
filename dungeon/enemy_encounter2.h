#pragma once
// DungeonLevel::EnemyEncounter2: one enemy group of a level, boss groups included, with the
// rules that decide whether the current run may meet it.
#include <memory>
#include <vector>

#include "dungeon/dungeon_level.h"
#include "run/run_type.h"

class Missions;

struct DungeonLevel::EnemyEncounter2 {
  EventManager::EventType eventType = EventManager::EventType::None;
  /// In story mode all must hold.
  std::vector<MetaProgressRecords::MetaProgressCondition> storyModeConditions;
  /// When not empty, at least one of them must be active (a placed event needs all of its own).
  std::vector<RunType::RunProperty::Type> requiredRunProperties;
  /// When not empty, none of them may be active.
  std::vector<RunType::RunProperty::Type> disablingRunProperties;
  /// Missions in which the group is never offered.
  std::vector<std::shared_ptr<Missions>> excludedMission;
  /// When not empty, the group is offered only in these missions (and never without one).
  std::vector<std::shared_ptr<Missions>> requiredMission;
  bool storyModeOnly = false;
  /// `all` for any floor; `boss` marks boss groups.
  Floor floor = Floor::all;
  /// Elite groups go to the elite fights.
  bool isElite = false;
  /// The enemies in order; the first one's object name names the group.
  std::vector<engine::Ref<engine::GameObject>> enemiesInGroup;

  /// Whether the current run may be offered the group: its holiday, run properties, story
  /// conditions and missions, tested in that order.
  [[nodiscard]] bool IsValid() const;
};
