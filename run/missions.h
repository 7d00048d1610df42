#pragma once
// Missions: an authored story-mode mission: the hero it is played with, the run properties it
// sets, what winning it gives, and the dungeon levels it is played through.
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
  /// The asset's name, which identifies it in the meta-progress lists.
  std::string name;
  std::shared_ptr<Character> validForCharacter;
  std::vector<RunType::RunProperty> runProperties;
  /// What winning the mission gives; when `rewardsBackup` holds any, they stand in for these.
  std::vector<engine::Ref<engine::GameObject>> rewards;
  std::vector<engine::Ref<engine::GameObject>> rewardsBackup;
  /// The missions winning this one opens.
  std::vector<std::shared_ptr<Missions>> rewardsMissions;
  std::string runTypeLanguageKey;
  int runTypeNumber = 0;
  std::vector<std::shared_ptr<DungeonLevel>> dungeonLevels;
  bool hardMode = false;
  /// Added for good when the mission is won.
  std::vector<MetaProgressRecords::MetaProgressMarker> metaProgressMarkersToAddOnWin;
  /// Added for the run only when a run of the mission begins.
  std::vector<MetaProgressRecords::MetaProgressMarker> temporaryMetaProgressMarker;

  /// The mission's title: the text of `runTypeLanguageKey`, then a blank and the number unless it is 0.
  [[nodiscard]] std::string MissionTranslationName() const;
};
