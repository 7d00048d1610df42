#pragma once
// DungeonLevelAssets: the authored dungeon levels, one JSON file each under content/levels/
// (the file name is the level's name, by which missions list their own levels), and the way a
// run walks them (content/config/dungeon_levels.json): the spawner's level catalogue, the zone
// play list and the zone of a final run past its last step. Keys are the records' fields;
// enemies, event objects and layouts are templates by name, sprites and songs by name. A file
// with a key no record has, or a name nothing carries, is refused with the file and key.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/dungeon_level.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/json/json.h"
#include "run/game_manager.h"

struct RunTypeAssets;

struct DungeonLevelAssets {
  struct Named {
    std::string name;
    std::shared_ptr<DungeonLevel> level;
  };

  /// Every level read, in file-name order.
  std::vector<Named> levels;
  /// The spawner's catalogue.
  std::vector<std::shared_ptr<DungeonLevel>> dungeonLevels;
  std::vector<GameManager::ZonePlaylist> zonesPlayList;
  DungeonLevel::Zone chaoticDarkness = DungeonLevel::Zone::Chaos;

  /// The running engine's assets, read from the content on first use.
  [[nodiscard]] static const DungeonLevelAssets& Get();
  /// Reads the levels of the folder, naming the missions of `missions`, then the run's walk
  /// through them. A malformed level is logged and left out; so is a catalogue entry naming no level.
  [[nodiscard]] static DungeonLevelAssets Read(const std::filesystem::path& levelsFolder,
                                               const std::filesystem::path& walkFile, const RunTypeAssets& missions);

  /// One event placement record, as levels write them (event outcomes add them to later floors).
  /// Throws on a malformed record.
  [[nodiscard]] static DungeonSpawner::DungeonEventSpawn ReadEventSpawn(const engine::OrderedJson& json);

  /// The level of that name, or none.
  [[nodiscard]] std::shared_ptr<DungeonLevel> FindLevel(std::string_view name) const;
};
