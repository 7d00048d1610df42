/*
 * Gathers a run's facts in `parameterObject` and turns them into a map of strings. Facts arrive
 * one at a time through AddItem, which files them by key; FlushGameData reads them without
 * clearing, so a new run's record begins with RefreshList. While `analyticsActive` is off, none of
 * the three touches the record.
 */
#include "presentation/analytics_manager.h"

#include "platform/core/log.h"

namespace {

// "a" and "b" give "a,b"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) text += (i ? "," : "") + names[i];
  return text;
}

}  // namespace

void AnalyticsManager::AddItem(std::string_view key, const std::string& name) {
  if (!analyticsActive) return;
  ParameterObject& p = parameterObject;
  // Single facts overwrite, so the last zone named becomes the final one; list facts append in
  // call order and keep duplicates. Some keys differ from their field: "itemsRejected" fills
  // `itemsLeftBehind`.
  if (key == "runOutcome") p.runOutcome = name;
  else if (key == "character") p.character = name;
  else if (key == "runType") p.runType = name;
  else if (key == "level") p.level = name;
  else if (key == "versionNumber") p.versionNumber = name;
  else if (key == "zoneName") p.finalZoneName = name;
  else if (key == "zoneFloor") p.finalZoneFloor = name;
  else if (key == "zonesCompleted") p.zonesCompleted.push_back(name);
  else if (key == "itemsRejected") p.itemsLeftBehind.push_back(name);
  else if (key == "itemsHeld") p.itemsHeld.push_back(name);
  else if (key == "diedWithEnemies") p.diedWithEnemies.push_back(name);
  else if (key == "enemiesEncountered") p.enemiesEncountered.push_back(name);
  else if (key == "itemsSold") p.itemsSold.push_back(name);
  else if (key == "itemsOffered") p.itemsOffered.push_back(name);
}

void AnalyticsManager::RefreshList() {
  if (analyticsActive) parameterObject = {};
}

std::map<std::string, std::string> AnalyticsManager::FlushGameData() {
  if (!analyticsActive) return {};
  const ParameterObject& p = parameterObject;
  // Every key is present even when its fact was never recorded; the value is then empty.
  std::map<std::string, std::string> record{
      {"Character", p.character},
      {"runType", p.runType},
      {"level", p.level},
      {"runOutcome", p.runOutcome},
      {"versionNumber", p.versionNumber},
      {"finalZoneName", p.finalZoneName},
      {"finalZoneFloor", p.finalZoneFloor},
      {"zonesCompleted", Joined(p.zonesCompleted)},
      {"itemsLeftBehind", Joined(p.itemsLeftBehind)},
      {"itemsHeld", Joined(p.itemsHeld)},
      {"diedWithEnemies", Joined(p.diedWithEnemies)},
      {"enemiesEncountered", Joined(p.enemiesEncountered)},
      {"itemsSold", Joined(p.itemsSold)},
      {"itemsOffered", Joined(p.itemsOffered)},
  };
  engine::Debug::Log("Data Sent!");
  return record;
}
