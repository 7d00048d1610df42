#pragma once
// Missions: an authored story-mode mission: the hero it is played with, the run properties it
// sets (some only while conditions on meta progress hold), what winning it gives, and the
// dungeon levels it is played through, one per zone.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "run/run_type.h"
#include "saves/meta_progress_records.h"

class Character;
class DungeonLevel;

namespace engine {
class GameObject;
}

class Missions {
 public:
  /// A property that applies while a condition on meta progress holds.
  struct ConditionalRunProperty {
    std::vector<MetaProgressRecords::MetaProgressCondition> conditions;
    RunType::RunProperty runProperty;
  };

  /// The asset's name, which identifies it in the meta-progress lists.
  std::string name;
  bool hardMode = false;
  std::string missionGottenFromNote;
  /// A completed mission that may be played again: no completion notice, no story-progress lock.
  bool canBeRepeated = false;
  /// Added for the run only when a run of the mission begins.
  std::vector<MetaProgressRecords::MetaProgressMarker> temporaryMetaProgressMarker;
  /// Added for good when the mission is won.
  std::vector<MetaProgressRecords::MetaProgressMarker> metaProgressMarkersToAddOnWin;
  /// The levels to cross, one per zone, in order.
  std::vector<std::shared_ptr<DungeonLevel>> dungeonLevels;
  /// The title's key; the key followed by "d" is the optional description.
  std::string runTypeLanguageKey;
  /// Shown after the title when not 0.
  int runTypeNumber = 0;
  std::shared_ptr<Character> validForCharacter;
  /// What winning the mission gives; when `rewardsBackup` holds any, they stand in for these.
  std::vector<engine::Ref<engine::GameObject>> rewards;
  std::vector<engine::Ref<engine::GameObject>> rewardsBackup;
  /// The missions winning this one opens.
  std::vector<std::shared_ptr<Missions>> rewardsMissions;
  std::vector<ConditionalRunProperty> conditionalRunProperties;
  std::vector<RunType::RunProperty> runProperties;

  /// The asset's name, under which saves and the story find the mission.
  [[nodiscard]] const std::string& Stringify() const noexcept { return name; }
  /// The mission's title: the text of `runTypeLanguageKey`, then a blank and the number unless it is 0.
  [[nodiscard]] std::string MissionTranslationName() const;
  /// The level of the zone (counted from 0), or none past either end of the list.
  [[nodiscard]] std::shared_ptr<DungeonLevel> GetNextDungeonLevel(int zoneNumber) const;
  /// The properties a run of the mission starts with: its own, each conditional one once per
  /// condition that holds, and the story-progress lock of a mission already won and replayed.
  [[nodiscard]] std::vector<RunType::RunProperty> GetAllRunProperties() const;
  /// Whether the way out of the current floor leads to another level (false: the run ends).
  [[nodiscard]] static bool IsNextLevel();
};
