#pragma once
// RunTypeAssets: the authored quick-play modes and story missions, one JSON file each under
// content/runtypes/ and content/missions/, read once per engine. Their keys are the records'
// fields: kinds, item types, heroes and markers by name, templates, modes and missions by name.
// A file with a key no record has, or a name nothing carries, is refused with the file and key.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run/missions.h"
#include "run/run_type.h"

struct DungeonLevelAssets;

struct RunTypeAssets {
  std::vector<std::shared_ptr<RunType>> runTypes;
  std::vector<std::shared_ptr<Missions>> missions;
  /// Each mission's own levels by name, until `BindDungeonLevels` (levels name missions too).
  std::vector<std::pair<std::shared_ptr<Missions>, std::vector<std::string>>> missionLevelNames;

  /// The running engine's assets, read from the content on first use.
  [[nodiscard]] static const RunTypeAssets& Get();
  /// Reads both folders, each in file-name order; modes and missions may name each other in any
  /// order. A malformed file is logged and left out.
  [[nodiscard]] static RunTypeAssets Read(const std::filesystem::path& runTypesFolder,
                                          const std::filesystem::path& missionsFolder);

  /// Gives each mission its levels; a name no level carries is logged and left out.
  void BindDungeonLevels(const DungeonLevelAssets& levels);

  [[nodiscard]] std::shared_ptr<RunType> FindRunType(std::string_view name) const;
  [[nodiscard]] std::shared_ptr<Missions> FindMission(std::string_view name) const;
};
