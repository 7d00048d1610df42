// RunTypeAssets: reading the authored modes and missions.
#include "run/run_type_assets.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "dungeon/dungeon_level_assets.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "heroes/character.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item2_enum_names.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json_folder.h"
#include "run/run_property_type_names.h"
#include "saves/meta_progress_condition_reader.h"
#include "saves/meta_progress_marker_names.h"

namespace {

using authored::Fields;
using engine::OrderedJson;

/// The running engine's assets, once read.
struct LoadedRunTypes {
  // A separate flag, because empty lists are a valid result of reading and cannot stand for "not
  // read yet".
  bool read = false;
  RunTypeAssets assets;
};

// The authored list replaces what the vector held, in the written order and with repeats kept.
// Several copies of one template can therefore be listed by repeating its name.
void ReadTemplates(Fields& fields, const char* key, std::vector<engine::Ref<engine::GameObject>>& into) {
  fields.With(key, [&](const OrderedJson& value) {
    into.clear();
    Fields::Each(value, [&](const OrderedJson& name, size_t) { into.push_back(authored::TemplateNamed(name.get<std::string>())); });
  });
}

// Keys left out keep the record's defaults: an entry with only "type" and "value" is shown on the
// card and has empty lists. Done comes after all the reads, since only then is it known which keys
// nobody asked for.
RunType::RunProperty ReadProperty(const OrderedJson& json) {
  RunType::RunProperty property;
  Fields fields(json);
  fields.Read("type", property.type);
  fields.Read("value", property.value);
  fields.Read("showOnCard", property.showOnCard);
  fields.ReadEnums("itemTypes", property.itemTypes);
  ReadTemplates(fields, "assignedPrefabs", property.assignedPrefabs);
  fields.Done();
  return property;
}

// Appends without clearing, unlike ReadTemplates; the vectors passed here belong to records that
// have just been made.
void ReadProperties(Fields& fields, const char* key, std::vector<RunType::RunProperty>& into) {
  fields.With(key, [&](const OrderedJson& value) {
    Fields::Each(value, [&](const OrderedJson& entry, size_t) { into.push_back(ReadProperty(entry)); });
  });
}

// The nested property is read by ReadProperty with its own Fields, so its keys are checked apart
// from the keys of this object. Without "conditions" the list stays as the record starts it.
Missions::ConditionalRunProperty ReadConditional(const OrderedJson& json) {
  Missions::ConditionalRunProperty conditional;
  Fields fields(json);
  fields.With("conditions", [&](const OrderedJson& value) {
    Fields::Each(value, [&](const OrderedJson& entry, size_t) {
      conditional.conditions.push_back(ReadMetaProgressCondition(entry));
    });
  });
  fields.With("runProperty", [&](const OrderedJson& value) { conditional.runProperty = ReadProperty(value); });
  fields.Done();
  return conditional;
}

// A missing name and an empty one are refused alike, because other assets find this one by name
// and later log lines use it as the owner.
std::string ReadName(Fields& fields) {
  std::string name;
  fields.Read("name", name);
  if (name.empty()) throw std::invalid_argument("a \"name\" is needed");
  return name;
}

/// Names of other assets, bound once both folders are read; a name nothing carries is logged
/// against its owner and left out.
using Binding = std::function<void(const RunTypeAssets&)>;

// The names are taken from the JSON at once, so a value that is not a list of strings fails while
// its own file is being read; only the lookup waits. The binding keeps a reference to the target
// vector, which must therefore sit inside an asset that stays alive until the bindings run. Moving
// the shared pointer to the asset does not move the vector.
template <class Asset, class Find>
void ReadNamesLater(Fields& fields, const std::string& owner, const char* key, std::vector<std::shared_ptr<Asset>>& into,
                    std::vector<Binding>& later, Find find) {
  fields.With(key, [&](const OrderedJson& value) {
    later.push_back([&into, names = value.get<std::vector<std::string>>(), where = owner + ": " + key,
                     find](const RunTypeAssets& assets) {
      for (const auto& name : names) {
        if (auto found = find(assets, name)) {
          into.push_back(std::move(found));
        } else {
          // An unknown name costs only itself: of "a", "b" and "c" with "b" unknown, "a" and "c"
          // are still bound, in that order.
          engine::Debug::LogError(where + ": nothing named \"" + name + "\"");
        }
      }
    });
  });
}

std::shared_ptr<RunType> ReadRunType(const OrderedJson& json, std::vector<Binding>& later) {
  auto mode = std::make_shared<RunType>();
  Fields fields(json);
  mode->name = ReadName(fields);
  fields.Read("hardMode", mode->hardMode);
  fields.Read("runTypeLanguageKey", mode->runTypeLanguageKey);
  // The required mode may be in a file that has not been read yet, so it is bound later.
  ReadNamesLater(fields, mode->name, "requiredToUnlock", mode->requiredToUnlock, later,
                 [](const RunTypeAssets& assets, const std::string& name) { return assets.FindRunType(name); });
  fields.ReadEnums("validForCharacters", mode->validForCharacters);
  ReadProperties(fields, "runProperties", mode->runProperties);
  fields.Done();
  return mode;
}

// Gives each caller a Character object of its own. Two missions for the same hero do not share
// one, so compare heroes by characterName and not by pointer. Throws when no definition matches,
// which fails the mission being read.
std::shared_ptr<Character> HeroNamed(Character::CharacterName name) {
  for (Character& hero : Character::LoadAll()) {
    if (hero.characterName == name) return std::make_shared<Character>(std::move(hero));
  }
  throw std::invalid_argument("no hero definition for " + std::string(EnumName(name)));
}

// Level names are handed back through levelNames rather than resolved, because the levels are read
// after the missions. Links to other missions go into the bindings instead.
std::shared_ptr<Missions> ReadMission(const OrderedJson& json, std::vector<Binding>& later,
                                      std::vector<std::string>& levelNames) {
  auto mission = std::make_shared<Missions>();
  Fields fields(json);
  mission->name = ReadName(fields);
  fields.Read("hardMode", mission->hardMode);
  fields.Read("missionGottenFromNote", mission->missionGottenFromNote);
  fields.Read("canBeRepeated", mission->canBeRepeated);
  fields.ReadEnums("temporaryMetaProgressMarker", mission->temporaryMetaProgressMarker);
  fields.ReadEnums("metaProgressMarkersToAddOnWin", mission->metaProgressMarkersToAddOnWin);
  fields.With("dungeonLevels", [&](const OrderedJson& value) { levelNames = value.get<std::vector<std::string>>(); });
  fields.Read("runTypeLanguageKey", mission->runTypeLanguageKey);
  fields.Read("runTypeNumber", mission->runTypeNumber);
  fields.With("validForCharacter", [&](const OrderedJson& value) {
    mission->validForCharacter = HeroNamed(ReadEnum<Character::CharacterName>(value));
  });
  ReadTemplates(fields, "rewards", mission->rewards);
  ReadTemplates(fields, "rewardsBackup", mission->rewardsBackup);
  ReadNamesLater(fields, mission->name, "rewardsMissions", mission->rewardsMissions, later,
                 [](const RunTypeAssets& assets, const std::string& name) { return assets.FindMission(name); });
  fields.With("conditionalRunProperties", [&](const OrderedJson& value) {
    Fields::Each(value, [&](const OrderedJson& entry, size_t) {
      mission->conditionalRunProperties.push_back(ReadConditional(entry));
    });
  });
  ReadProperties(fields, "runProperties", mission->runProperties);
  fields.Done();
  return mission;
}

/// Reads one folder's files, keeping the files that read whole with their later bindings.
template <class Asset, class ReadOne>
void ReadFolder(const std::filesystem::path& folder, const char* kind, std::vector<std::shared_ptr<Asset>>& into,
                std::vector<Binding>& later, ReadOne read) {
  engine::ReadJsonFolder(folder, kind, [&](const OrderedJson& json) {
    // Bindings are collected per file and joined to the common list only after the read succeeds.
    // If it throws, they are dropped with the unfinished asset; otherwise a binding would later
    // write through a reference into an asset that no longer exists.
    std::vector<Binding> bindings;
    into.push_back(read(json, bindings));
    later.insert(later.end(), bindings.begin(), bindings.end());
  });
}

}  // namespace

RunTypeAssets RunTypeAssets::Read(const std::filesystem::path& runTypesFolder, const std::filesystem::path& missionsFolder) {
  // The templates they name are the catalogue's.
  (void)DebugItemManager::LoadTo("Items");
  (void)DebugItemManager::LoadTo("Enemies");
  RunTypeAssets assets;
  std::vector<Binding> later;
  ReadFolder(runTypesFolder, "Run type", assets.runTypes, later, ReadRunType);
  ReadFolder(missionsFolder, "Mission", assets.missions, later, [&](const OrderedJson& json, std::vector<Binding>& bindings) {
    std::vector<std::string> levelNames;
    auto mission = ReadMission(json, bindings, levelNames);
    // Reached only when the mission has read whole, so no level names are kept for a refused file.
    // A mission without level names gets no entry, and BindDungeonLevels leaves it alone.
    if (!levelNames.empty()) assets.missionLevelNames.emplace_back(mission, std::move(levelNames));
    return mission;
  });
  // Runs after both folders, when every mode and mission can be found whatever the file order. The
  // bindings point into the assets' own heap objects, so returning the lists by value does not
  // disturb what was bound.
  for (const Binding& bind : later) bind(assets);
  return assets;
}

// The result is kept as a service of the current engine, so another engine reads its own. The
// reference points at that stored copy.
const RunTypeAssets& RunTypeAssets::Get() {
  auto& loaded = engine::Engine::current().Service<LoadedRunTypes>();
  if (!loaded.read) {
    const auto content = engine::Application::contentPath();
    loaded.assets = Read(content / "runtypes", content / "missions");
    // Set before the levels are fetched: if reading them asks for a mission through Get, it finds
    // the lists already filled instead of starting a second read. During that step the missions do
    // not have their levels yet.
    loaded.read = true;
    // Read after the missions, as levels may name missions.
    loaded.assets.BindDungeonLevels(DungeonLevelAssets::Get());
  }
  return loaded.assets;
}

void RunTypeAssets::BindDungeonLevels(const DungeonLevelAssets& levels) {
  for (const auto& [mission, names] : missionLevelNames) {
    // Clearing first makes a second call replace the levels instead of doubling them.
    mission->dungeonLevels.clear();
    for (const std::string& name : names) {
      if (auto level = levels.FindLevel(name)) {
        mission->dungeonLevels.push_back(std::move(level));
      } else {
        engine::Debug::LogError(mission->name + ": dungeonLevels: nothing named \"" + name + "\"");
      }
    }
  }
}

// An exact, case-sensitive match in list order, so the first of two equal names wins. Null means
// not found, and callers must handle it: the bindings log it, and the screen templates throw.
std::shared_ptr<RunType> RunTypeAssets::FindRunType(std::string_view name) const {
  const auto it = std::find_if(runTypes.begin(), runTypes.end(), [name](const auto& mode) { return mode->name == name; });
  return it == runTypes.end() ? nullptr : *it;
}

// Works as FindRunType does, but on the missions alone, so a mode and a mission may carry the same
// name without clashing.
std::shared_ptr<Missions> RunTypeAssets::FindMission(std::string_view name) const {
  const auto it = std::find_if(missions.begin(), missions.end(), [name](const auto& mission) { return mission->name == name; });
  return it == missions.end() ? nullptr : *it;
}
