#pragma once
// AnalyticsManager: the facts of a run (items offered, rejected, sold, the enemies met) under
// their keys, kept with the run save. Its flush assembles them into one flat record and only
// notes that in the log: nothing leaves the device, whatever the player's consent says.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

class AnalyticsManager : public engine::Cloneable<AnalyticsManager> {
 public:
  /// The run's summary, kept with the run save.
  struct ParameterObject {
    std::string runOutcome, character, runType, level, versionNumber, finalZoneName, finalZoneFloor;
    std::vector<std::string> zonesCompleted, itemsLeftBehind, itemsHeld, diedWithEnemies, enemiesEncountered, itemsSold,
        itemsOffered;

    template <class Fields>
    void SaveFields(Fields& fields) {
      fields("runOutcome", runOutcome);
      fields("character", character);
      fields("runType", runType);
      fields("level", level);
      fields("versionNumber", versionNumber);
      fields("finalZoneName", finalZoneName);
      fields("finalZoneFloor", finalZoneFloor);
      fields("zonesCompleted", zonesCompleted);
      fields("itemsLeftBehind", itemsLeftBehind);
      fields("itemsHeld", itemsHeld);
      fields("diedWithEnemies", diedWithEnemies);
      fields("enemiesEncountered", enemiesEncountered);
      fields("itemsSold", itemsSold);
      fields("itemsOffered", itemsOffered);
    }
  };
  /// Facts are recorded while set.
  bool analyticsActive = true;
  ParameterObject parameterObject;

  /// Records one fact under its key ("itemsSold", "zoneName", ...); another key is ignored.
  void AddItem(std::string_view key, const std::string& name);
  /// Starts a fresh record.
  void RefreshList();
  /// The record as one flat map, each list joined with ","; empty while inactive. It is
  /// neither stored nor sent.
  std::map<std::string, std::string> FlushGameData();
};
