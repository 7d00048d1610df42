#pragma once
// CloudData and OldCloudData: the cloud-save record of one story slot, and the cloud document,
// a map from slot number text ("0", "1", "2") to records. A record holds the slot's meta-progress
// lists, its date, and its screenshot, story-run and town files as Base64 text, with the
// quick-play meta file beside them. Records are written with their fields as keys in declared
// order, enumeration members as integers, dates as ISO 8601 in local time, absent texts as null.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/json.h"
#include "platform/savestore/save_value.h"
#include "saves/meta_progress_records.h"

class MetaProgressSaveManager;

struct OldCloudData {
  using Records = MetaProgressRecords;

  std::vector<Overworld_ResourceManager::Resource> resources;
  std::vector<Records::RunCompleted> runsCompleted;
  std::vector<std::string> itemsDiscovered;
  std::vector<std::string> enemysDiscovered;
  std::vector<std::string> itemsUnlocked;
  std::vector<std::string> storedItems;
  std::vector<std::string> oneOfAKindItems;
  std::vector<Records::MetaProgressTracker> metaProgressMarkers;
  std::vector<std::string> missionsUnlocked;
  std::vector<std::string> missionsComplete;
  std::vector<Records::NPCsUnlocked> npcsUnlocked;
  std::vector<std::string> loresUnlocked;
  std::vector<std::string> researches;
  Records::LastRun lastRun;
  std::vector<Records::ResourceToAdd> resourcesToAdd;
  std::vector<std::string> availableBuildings;
  std::vector<std::string> availableTiles;
  std::vector<std::string> dialoguesPerformed;
  std::vector<std::string> availableCostumes;
  std::vector<std::string> completedNewResearch;
  std::vector<std::string> researchBuildingsDiscovered;
  std::vector<std::string> completedTutorials;
  engine::SaveDateTime dateTime{};
  /// The files as Base64; none (null) leaves the matching local file untouched on download.
  std::optional<std::string> imgData;
  std::optional<std::string> ModeRun;
  std::optional<std::string> Overworld;

  /// The store's lists and date.
  [[nodiscard]] static OldCloudData FromStore(const MetaProgressSaveManager& store);
  /// Replaces the store's lists and date by the record's; nothing is written.
  void ToStore(MetaProgressSaveManager& store) const;

  template <class Fields>
  void VisitFields(Fields& fields);
};

struct CloudData {
  OldCloudData oldCloudData;
  /// The quick-play meta file as Base64; "" when it is missing.
  std::optional<std::string> quickModeRunsCompleted;
  /// The completed runs of the quick-play progress; none in an older cloud document.
  std::optional<std::vector<MetaProgressRecords::RunCompleted>> quickRunsCompleted;
};

/// The cloud document, in its order.
using CloudMap = std::vector<std::pair<std::string, CloudData>>;

namespace CloudDocument {
[[nodiscard]] engine::OrderedJson ToJson(const CloudMap& map);
/// The records of a document; an older document's values are `OldCloudData` records, read as
/// records holding them. Raises std::invalid_argument naming the slot and field at fault.
[[nodiscard]] CloudMap FromJson(const engine::OrderedJson& document);
/// The slot's record in the map; none when it has none.
[[nodiscard]] const CloudData* Find(const CloudMap& map, std::string_view slot);
}  // namespace CloudDocument
