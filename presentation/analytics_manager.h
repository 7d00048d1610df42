#pragma once
// AnalyticsManager: the facts of a run (items offered, rejected, sold, the enemies met) under
// their keys; a key's list grows with each fact. Nothing leaves the device.
#include <map>
#include <string>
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
  ParameterObject parameterObject;

  std::map<std::string, std::vector<std::string>, std::less<>> facts;

  void AddItem(const std::string& key, const std::string& value) { facts[key].push_back(value); }
};
