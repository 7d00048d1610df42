#pragma once
// RunTypeAssets: the authored quick-play modes and story missions, one JSON file each under
// content/runtypes/ and content/missions/, read once per engine. Their keys are the records'
// fields: kinds, item types, heroes and markers by name, templates, modes and missions by name.
// A file with a key no record has, or a name nothing carries, is refused with the file and key.
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "run/missions.h"
#include "run/run_type.h"

struct RunTypeAssets {
  std::vector<std::shared_ptr<RunType>> runTypes;
  std::vector<std::shared_ptr<Missions>> missions;

  /// The running engine's assets, read from the content on first use.
  [[nodiscard]] static const RunTypeAssets& Get();
  /// Reads both folders, each in file-name order; modes and missions may name each other in any
  /// order. A malformed file is logged and left out.
  [[nodiscard]] static RunTypeAssets Read(const std::filesystem::path& runTypesFolder,
                                          const std::filesystem::path& missionsFolder);

  [[nodiscard]] std::shared_ptr<RunType> FindRunType(std::string_view name) const;
  [[nodiscard]] std::shared_ptr<Missions> FindMission(std::string_view name) const;
};
