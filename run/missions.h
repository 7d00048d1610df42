#pragma once
// Missions: an authored story-mode mission, the dungeon levels it is played through, and what
// winning it gives.
#include <memory>
#include <string>
#include <vector>

#include "saves/meta_progress_records.h"

class DungeonLevel;

class Missions {
 public:
  /// The asset's name, which identifies it in the meta-progress lists.
  std::string name;
  std::vector<std::shared_ptr<DungeonLevel>> dungeonLevels;
  bool hardMode = false;
  /// Added for good when the mission is won.
  std::vector<MetaProgressRecords::MetaProgressMarker> metaProgressMarkersToAddOnWin;
  /// Added for the run only when a run of the mission begins.
  std::vector<MetaProgressRecords::MetaProgressMarker> temporaryMetaProgressMarker;
};
