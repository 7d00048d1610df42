// The mission and run type records of a run save.
#include "saves/serializers/run_type_records.h"

#include "heroes/character.h"
#include "platform/core/log.h"
#include "run/run_type_assets.h"

namespace run_type_records {
namespace {

// The enumerator's value is the index into the name table, so `hero` has to be a value the table
// covers.
std::string_view HeroName(Character::CharacterName hero) {
  return EnumNames<Character::CharacterName>::names[size_t(hero)];
}

// Copies the whole authored record by value. The levels and other members held by `shared_ptr`
// still point at the authored objects afterwards, which is why `LayLevelsOver` makes new ones
// before it writes. Without an authored record, a non-empty name changes `name` alone, and an
// empty one changes nothing.
template <class Record>
void CopyAuthored(Record& record, const std::shared_ptr<Record>& authored, const std::string& name) {
  if (authored) {
    record = *authored;
    return;
  }
  if (name.empty()) return;
  engine::Debug::LogWarning("The saved run names the mode or mission \"" + name + "\", which no content carries");
  record.name = name;
}

}  // namespace

void StartFromAuthored(Missions& mission, const std::string& name) {
  CopyAuthored(mission, RunTypeAssets::Get().FindMission(name), name);
}

void StartFromAuthored(RunType& runType, const std::string& name) {
  CopyAuthored(runType, RunTypeAssets::Get().FindRunType(name), name);
}

std::string NameOfHero(const std::shared_ptr<Character>& hero) {
  return hero ? std::string(HeroName(hero->characterName)) : std::string();
}

void AssignHeroNamed(std::shared_ptr<Character>& hero, const std::string& name) {
  if (name.empty()) {
    hero.reset();
    return;
  }
  // A hero that already bears the name is kept as the same object, so one that came with the
  // authored mission is not replaced by a fresh copy.
  if (hero && HeroName(hero->characterName) == name) return;
  for (Character& definition : Character::LoadAll()) {
    if (HeroName(definition.characterName) == name) {
      hero = std::make_shared<Character>(std::move(definition));
      return;
    }
  }
  // `hero` is left as it was here, while an empty name clears it.
  engine::Debug::LogWarning("The saved mission names the hero \"" + name + "\", which no hero definition carries");
}

std::vector<DungeonLevel> LevelsByValue(const std::vector<std::shared_ptr<DungeonLevel>>& levels) {
  std::vector<DungeonLevel> values;
  // A null level is written as a default one rather than skipped, because `LayLevelsOver` matches
  // levels by position.
  for (const auto& level : levels) values.push_back(level ? *level : DungeonLevel{});
  return values;
}

// The stored list sets the length. With three levels in the record and two stored, the third is
// dropped; with four stored, the fourth starts from a default level. Each level is a new object,
// so the three stored fields are never written into an authored level that the record shares.
void LayLevelsOver(std::vector<std::shared_ptr<DungeonLevel>>& levels, const std::vector<DungeonLevel>& stored) {
  std::vector<std::shared_ptr<DungeonLevel>> laid;
  for (size_t i = 0; i < stored.size(); ++i) {
    auto level = i < levels.size() && levels[i] ? std::make_shared<DungeonLevel>(*levels[i]) : std::make_shared<DungeonLevel>();
    level->zone = stored[i].zone;
    level->areaName = stored[i].areaName;
    level->currentFloor = stored[i].currentFloor;
    laid.push_back(std::move(level));
  }
  // Replaced after the loop, since the loop still reads the old levels.
  levels = std::move(laid);
}

std::vector<std::string> NamesOfRunTypes(const std::vector<std::shared_ptr<RunType>>& runTypes) {
  std::vector<std::string> names;
  for (const auto& runType : runTypes) {
    if (runType) names.push_back(runType->name);
  }
  return names;
}

std::vector<std::shared_ptr<RunType>> AuthoredRunTypesNamed(const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<RunType>> runTypes;
  for (const std::string& name : names) {
    // A name without an authored run type is dropped without a warning, so the result can be
    // shorter than `names`.
    if (auto found = RunTypeAssets::Get().FindRunType(name)) runTypes.push_back(std::move(found));
  }
  return runTypes;
}

}  // namespace run_type_records
