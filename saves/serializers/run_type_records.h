#pragma once
// The save format of the run's mode: its property records, and the authored mission and run
// type records, each stored with its asset name ("asset") before its content. Reading the name
// starts the record afresh as a copy of the authored record of that name, and the stored fields
// are laid over it: the run owns its mode, and what the file does not hold (conditions, markers,
// a level's song) stays as authored.
#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon_level.h"
#include "platform/savestore/save_value.h"
#include "run/missions.h"
#include "run/run_type.h"
#include "saves/serializers/item_record_fields.h"

template <>
struct engine::SaveFieldsOf<RunType::RunProperty> {
  template <class F>
  static void Fields(RunType::RunProperty& property, F& fields) {
    fields("type", property.type);
    fields("value", property.value);
    fields("showOnCard", property.showOnCard);
    fields("itemTypes", property.itemTypes);
    fields("assignedPrefabs", property.assignedPrefabs);
    fields("assignedGameObject", property.assignedGameObject);
  }
};

template <>
struct engine::SaveFieldsOf<DungeonLevel> {
  template <class F>
  static void Fields(DungeonLevel& level, F& fields) {
    fields("zone", level.zone);
    fields("areaName", level.areaName);
    fields("currentFloor", level.currentFloor);
  }
};

namespace run_type_records {
/// Makes the record a copy of the authored one of that name; a name no content carries keeps the
/// record as it is under that name, with a warning.
void StartFromAuthored(Missions& mission, const std::string& name);
void StartFromAuthored(RunType& runType, const std::string& name);
/// A mission's hero by name ("Zodo"), empty for none.
[[nodiscard]] std::string NameOfHero(const std::shared_ptr<Character>& hero);
void AssignHeroNamed(std::shared_ptr<Character>& hero, const std::string& name);
/// The stored levels laid over the record's own, one by one.
void LayLevelsOver(std::vector<std::shared_ptr<DungeonLevel>>& levels, const std::vector<DungeonLevel>& stored);
[[nodiscard]] std::vector<DungeonLevel> LevelsByValue(const std::vector<std::shared_ptr<DungeonLevel>>& levels);
/// Run types named by a run type are authored assets, kept by name.
[[nodiscard]] std::vector<std::string> NamesOfRunTypes(const std::vector<std::shared_ptr<RunType>>& runTypes);
[[nodiscard]] std::vector<std::shared_ptr<RunType>> AuthoredRunTypesNamed(const std::vector<std::string>& names);
}  // namespace run_type_records

/// A mission: "asset", then `dungeonLevels`, `runTypeLanguageKey`, `runTypeNumber`,
/// `validForCharacter` (the hero by name), `rewards`, `runProperties`.
template <>
struct engine::SaveFieldsOf<Missions> {
  template <class F>
  static void Fields(Missions& mission, F& fields) {
    using namespace run_type_records;
    fields.Property("asset", [&] { return mission.name; },
                    [&](const std::string& name) { StartFromAuthored(mission, name); });
    fields.Property("dungeonLevels", [&] { return LevelsByValue(mission.dungeonLevels); },
                    [&](const std::vector<DungeonLevel>& stored) { LayLevelsOver(mission.dungeonLevels, stored); });
    fields("runTypeLanguageKey", mission.runTypeLanguageKey);
    fields("runTypeNumber", mission.runTypeNumber);
    fields.Property("validForCharacter", [&] { return NameOfHero(mission.validForCharacter); },
                    [&](const std::string& name) { AssignHeroNamed(mission.validForCharacter, name); });
    fields("rewards", mission.rewards);
    fields("runProperties", mission.runProperties);
  }
};

/// A run type: "asset", then `runTypeLanguageKey`, `requiredToUnlock` (by name),
/// `validForCharacters`, `runProperties` and `name` (reading it renames the record).
template <>
struct engine::SaveFieldsOf<RunType> {
  template <class F>
  static void Fields(RunType& runType, F& fields) {
    using namespace run_type_records;
    fields.Property("asset", [&] { return runType.name; },
                    [&](const std::string& name) { StartFromAuthored(runType, name); });
    fields("runTypeLanguageKey", runType.runTypeLanguageKey);
    fields.Property("requiredToUnlock", [&] { return NamesOfRunTypes(runType.requiredToUnlock); },
                    [&](const std::vector<std::string>& names) { runType.requiredToUnlock = AuthoredRunTypesNamed(names); });
    fields("validForCharacters", runType.validForCharacters);
    fields("runProperties", runType.runProperties);
    fields("name", runType.name);
  }
};
