// DungeonLevelAssets: reading the authored levels and the run's walk through them.
#include "dungeon/dungeon_level_assets.h"

#include <algorithm>
#include <stdexcept>

#include "core/pixel_art_sprites.h"
#include "dungeon/dungeon_enum_names.h"
#include "dungeon/dungeon_events_to_spawn.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/event_dialog_templates.h"
#include "dungeon/event_encounter2.h"
#include "dungeon/mini_game_templates.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "heroes/debug_item_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/json/json_folder.h"
#include "run/run_property_type_names.h"
#include "run/run_type_assets.h"
#include "saves/meta_progress_condition_reader.h"

namespace {

using authored::Fields;
using engine::OrderedJson;

// Held as a service of the engine, so the levels last as long as the engine does. The flag is
// separate from the assets so that a read that found no levels still counts as done.
struct LoadedLevels {
  bool read = false;
  DungeonLevelAssets assets;
};

// Reads the array under the key with one reader call per entry. The list is emptied first, so
// authored entries replace defaults instead of adding to them. An exception from the reader passes
// straight on and leaves the entries read so far.
template <class Record, class ReadOne>
void ReadList(Fields& fields, const char* key, std::vector<Record>& into, ReadOne read) {
  fields.With(key, [&](const OrderedJson& value) {
    into.clear();
    Fields::Each(value, [&](const OrderedJson& entry, size_t) { into.push_back(read(entry)); });
  });
}

engine::Ref<engine::GameObject> Template(const OrderedJson& name) { return authored::TemplateNamed(name.get<std::string>()); }

void ReadTemplates(Fields& fields, const char* key, std::vector<engine::Ref<engine::GameObject>>& into) {
  ReadList(fields, key, into, Template);
}

// Checks the name first, so a misspelt picture stops the read with its name in the message.
engine::SpritePtr Sprite(const OrderedJson& name) {
  const auto text = name.get<std::string>();
  if (!PixelArtSprites::Exists(text)) throw std::invalid_argument("no picture named \"" + text + "\"");
  return PixelArtSprites::Get(text);
}

// One fixed key, shared by event spawns, enemy groups and event encounters.
void ReadConditions(Fields& fields, std::vector<MetaProgressRecords::MetaProgressCondition>& into) {
  ReadList(fields, "storyModeConditions", into, ReadMetaProgressCondition);
}

// Each nested object gets its own Fields and its own Done, so an unknown key is refused at the
// level where it stands.
DungeonLevel::SpriteList ReadSpriteList(const OrderedJson& json) {
  DungeonLevel::SpriteList list;
  Fields fields(json);
  ReadList(fields, "spritesThatMustSpawnInOrder", list.spritesThatMustSpawnInOrder, Sprite);
  ReadList(fields, "animators", list.animators, [](const OrderedJson& name) {
    auto controller = engine::AnimationLibrary::current().Controller(name.get<std::string>());
    // A controller that cannot be found is an error here, so the list holds no empty entries.
    if (!controller) throw std::invalid_argument("no animation controller named " + name.dump());
    return controller;
  });
  ReadTemplates(fields, "sceneryPrefabs", list.sceneryPrefabs);
  fields.Done();
  return list;
}

DungeonLevel::StageSprites ReadStageSprites(const OrderedJson& json) {
  DungeonLevel::StageSprites sprites;
  Fields fields(json);
  ReadList(fields, "ceilings", sprites.ceilings, ReadSpriteList);
  ReadList(fields, "walls", sprites.walls, ReadSpriteList);
  ReadList(fields, "floors", sprites.floors, ReadSpriteList);
  ReadList(fields, "wholePieces", sprites.wholePieces, ReadSpriteList);
  fields.Done();
  return sprites;
}

// The backdrop has the same form as the level's own and goes through the same reader. An entry
// without an eventType stays at None, which GetStageSprites matches while the manager reports no
// holiday.
DungeonLevel::EventSprites ReadEventSprites(const OrderedJson& json) {
  DungeonLevel::EventSprites entry;
  Fields fields(json);
  fields.Read("eventType", entry.eventType);
  fields.With("stageSprites", [&](const OrderedJson& value) { entry.stageSprites = ReadStageSprites(value); });
  fields.Done();
  return entry;
}

DungeonSpawner::DungeonEventSpawn ReadEventSpawn(const OrderedJson& json) {
  DungeonSpawner::DungeonEventSpawn spawn;
  Fields fields(json);
  fields.ReadEnums("validForCharacters", spawn.validForCharacters);
  fields.Read("eventType", spawn.eventType);
  ReadTemplates(fields, "prefabList", spawn.prefabList);
  fields.Read("type", spawn.type);
  // Both ends of the range must lie between 0 and kMostCopies. The condition is written as the
  // negation of what is allowed, so a NaN, which fails every comparison, is refused as well. [-1,
  // 2] is refused for its first number although the second is fine.
  fields.With("num", [&](const OrderedJson& value) {
    spawn.num = Fields::ToVector(value);
    const float most = DungeonSpawner::DungeonEventSpawn::kMostCopies;
    if (!(spawn.num.x >= 0 && spawn.num.y >= 0 && spawn.num.x <= most && spawn.num.y <= most)) {
      throw std::invalid_argument("copies from 0 to " + std::to_string(int(most)) + ", found " + value.dump());
    }
  });
  fields.Read("repeatLoopsOnly", spawn.repeatLoopsOnly);
  fields.Read("ignoreOnLastFloor", spawn.ignoreOnLastFloor);
  fields.Read("storyModeOnly", spawn.storyModeOnly);
  fields.ReadEnums("requiredRunProperties", spawn.requiredRunProperties);
  fields.ReadEnums("disablingRunProperties", spawn.disablingRunProperties);
  ReadConditions(fields, spawn.storyModeConditions);
  fields.Done();
  return spawn;
}

// Groups the spawns of one floor kind. An entry without a "floor" keeps the wildcard `all`.
std::shared_ptr<DungeonLevel::DungeonEventsToSpawn> ReadEventsToSpawn(const OrderedJson& json) {
  auto entry = std::make_shared<DungeonLevel::DungeonEventsToSpawn>();
  Fields fields(json);
  fields.Read("floor", entry->floor);
  ReadList(fields, "itemsToSpawnOnMap", entry->itemsToSpawnOnMap, ReadEventSpawn);
  fields.Done();
  return entry;
}

// Mission names are resolved while reading, against the assets passed in, so the group holds the
// shared mission objects and IsValid can compare them by identity first. A name without a mission
// is an error: a dropped requirement would make the group appear everywhere.
void ReadMissions(Fields& fields, const char* key, std::vector<std::shared_ptr<Missions>>& into,
                  const RunTypeAssets& missions) {
  ReadList(fields, key, into, [&](const OrderedJson& name) {
    auto mission = missions.FindMission(name.get<std::string>());
    if (!mission) throw std::invalid_argument("no mission named " + name.dump());
    return mission;
  });
}

// Takes the missions as a parameter instead of fetching them, because a level can be read while
// the missions are still binding their own levels.
std::shared_ptr<DungeonLevel::EnemyEncounter2> ReadEnemyEncounter(const OrderedJson& json, const RunTypeAssets& missions) {
  auto group = std::make_shared<DungeonLevel::EnemyEncounter2>();
  Fields fields(json);
  fields.Read("eventType", group->eventType);
  ReadConditions(fields, group->storyModeConditions);
  fields.ReadEnums("requiredRunProperties", group->requiredRunProperties);
  fields.ReadEnums("disablingRunProperties", group->disablingRunProperties);
  ReadMissions(fields, "excludedMission", group->excludedMission, missions);
  ReadMissions(fields, "requiredMission", group->requiredMission, missions);
  fields.Read("storyModeOnly", group->storyModeOnly);
  fields.Read("floor", group->floor);
  fields.Read("isElite", group->isElite);
  ReadTemplates(fields, "enemiesInGroup", group->enemiesInGroup);
  fields.Done();
  // Checked after Done, so a misspelt "enemiesInGroup" is reported as an unknown key and not as a
  // missing list.
  if (group->enemiesInGroup.empty()) throw std::invalid_argument("a group needs \"enemiesInGroup\"");
  return group;
}

// Here "eventType" lists templates, whereas in an enemy group the same key names a holiday.
// "floor" is a list too, while a group has a single floor kind.
std::shared_ptr<DungeonLevel::EventEncounter2> ReadEventEncounter(const OrderedJson& json) {
  auto event = std::make_shared<DungeonLevel::EventEncounter2>();
  Fields fields(json);
  fields.ReadEnums("requiredRunProperties", event->requiredRunProperties);
  fields.ReadEnums("disablingRunProperties", event->disablingRunProperties);
  ReadConditions(fields, event->storyModeConditions);
  ReadTemplates(fields, "eventType", event->eventType);
  fields.ReadEnums("floor", event->floor);
  fields.Read("weight", event->weight);
  fields.Read("storyModeOnly", event->storyModeOnly);
  fields.Done();
  if (event->eventType.empty()) throw std::invalid_argument("an event needs \"eventType\"");
  return event;
}

engine::Color ReadColor(const OrderedJson& value) {
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
    throw std::invalid_argument("expected [r, g, b] or [r, g, b, a], found " + value.dump());
  }
  // Only the alpha can be missing, since the size was checked above, and it then becomes 1. [1,
  // 0.5, 0] gives an opaque colour, while [1, 0.5, 0, 0.25] keeps its own alpha.
  const auto channel = [&](size_t i) { return i < value.size() ? ReadAuthored<float>(value[i]) : 1.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

// Fills a new level from one file and hands it out only when everything was read. A failure in any
// nested list leaves by exception, so no partly filled level gets out.
std::shared_ptr<DungeonLevel> ReadLevel(const OrderedJson& json, const RunTypeAssets& missions) {
  auto level = std::make_shared<DungeonLevel>();
  Fields fields(json);
  ReadList(fields, "eventSprites", level->eventSprites, ReadEventSprites);
  fields.Read("runEvent", level->runEvent);
  fields.Read("zone", level->zone);
  fields.Read("areaName", level->areaName);
  fields.ReadEnums("floors", level->floors);
  fields.Read("currentFloor", level->currentFloor);
  fields.With("levelSong", [&](const OrderedJson& value) {
    // The library answers an unknown song with null, which is turned into an error so that the
    // level does not start silently without music.
    level->levelSong = engine::AudioClipLibrary::current().Get(value.get<std::string>());
    if (!level->levelSong) throw std::invalid_argument("no song named " + value.dump());
  });
  fields.With("doorSprite", [&](const OrderedJson& value) { level->doorSprite = Sprite(value); });
  fields.With("backgroundColor", [&](const OrderedJson& value) { level->backgroundColor = ReadColor(value); });
  fields.With("stageSprites", [&](const OrderedJson& value) { level->stageSprites = ReadStageSprites(value); });
  ReadList(fields, "itemsToSpawnOnMap", level->itemsToSpawnOnMap, ReadEventsToSpawn);
  ReadList(fields, "enemyEncounters", level->enemyEncounters,
           [&](const OrderedJson& entry) { return ReadEnemyEncounter(entry, missions); });
  ReadList(fields, "eventEncounters", level->eventEncounters, ReadEventEncounter);
  ReadTemplates(fields, "levelPrefabs", level->levelPrefabs);
  fields.Done();
  if (level->areaName.empty()) throw std::invalid_argument("a level needs an \"areaName\"");
  // The floors are what a visit walks through, and the last one ends the level, so an empty list
  // would leave nothing to play.
  if (level->floors.empty()) throw std::invalid_argument("a level needs \"floors\"");
  return level;
}

// Resolves names against the levels already in the assets, so it has to run after the level files
// were read. The order of the names is the order of dungeonLevels, and a name listed twice puts
// the same shared level in twice.
void ReadWalk(const OrderedJson& json, DungeonLevelAssets& assets) {
  Fields fields(json);
  fields.With("dungeonLevels", [&](const OrderedJson& value) {
    Fields::Each(value, [&](const OrderedJson& name, size_t) {
      if (auto level = assets.FindLevel(name.get<std::string>())) {
        assets.dungeonLevels.push_back(std::move(level));
      } else {
        // An unknown name is logged and skipped, where the other readers throw, so one level that
        // failed to load does not cost the rest of the walk. If the middle one of three names is
        // unknown, dungeonLevels holds the first and the third.
        engine::Debug::LogError("Dungeon levels: dungeonLevels: nothing named " + name.dump());
      }
    });
  });
  ReadList(fields, "zonesPlayList", assets.zonesPlayList, [](const OrderedJson& entry) {
    GameManager::ZonePlaylist step;
    Fields stepFields(entry);
    stepFields.ReadEnums("zones", step.zones);
    stepFields.Done();
    // Each step needs at least one zone to offer; an empty one is refused while reading and not
    // met during a run.
    if (step.zones.empty()) throw std::invalid_argument("a step needs \"zones\"");
    return step;
  });
  fields.Read("chaoticDarkness", assets.chaoticDarkness);
  fields.Done();
}

}  // namespace

// Registers what the levels refer to, reads the level files and reads the walk last, because the
// walk names those levels. The result is returned by value and Get stores it.
DungeonLevelAssets DungeonLevelAssets::Read(const std::filesystem::path& levelsFolder, const std::filesystem::path& walkFile,
                                            const RunTypeAssets& missions) {
  // The enemies and events they name are the catalogue's; the rooms they place open dialogs and
  // mini-games, which must be known before those rooms are read.
  (void)DebugItemManager::LoadTo("Items");
  (void)DebugItemManager::LoadTo("Enemies");
  MiniGameTemplates::RegisterAll();
  EventDialogTemplates::RegisterAll();
  DungeonLevelAssets assets;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty listing instead of an
  // exception. The failure is logged below and the walk is still read, though its names then find
  // no level. Subfolders are not entered.
  for (const auto& entry : std::filesystem::directory_iterator(levelsFolder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) engine::Debug::LogError("Dungeon levels: cannot list " + levelsFolder.string());
  // A directory listing has no guaranteed order; sorting by path gives the same order of levels on
  // every machine.
  std::ranges::sort(files);
  for (const auto& file : files) {
    (void)engine::ReadJsonFile(file, "Dungeon level", [&](const OrderedJson& json) {
      // The name is the file's name without its extension, not the areaName: a file "crypt.json"
      // is found as "crypt". The level is read before anything is added, so a file that fails
      // leaves no entry behind.
      assets.levels.push_back({file.stem().string(), ReadLevel(json, missions)});
    });
  }
  (void)engine::ReadJsonFile(walkFile, "Dungeon levels", [&](const OrderedJson& json) { ReadWalk(json, assets); });
  return assets;
}

// The leading :: picks the file's own function. Without it the name would mean this member, which
// would call itself without end.
DungeonSpawner::DungeonEventSpawn DungeonLevelAssets::ReadEventSpawn(const engine::OrderedJson& json) { return ::ReadEventSpawn(json); }

// Reads on the first call and returns the same stored object from then on, so callers share the
// levels, their currentFloor included.
const DungeonLevelAssets& DungeonLevelAssets::Get() {
  auto& loaded = engine::Engine::current().Service<LoadedLevels>();
  if (!loaded.read) {
    // The missions come first; binding their own levels may read the levels meanwhile.
    const RunTypeAssets& missions = RunTypeAssets::Get();
    // Asked again because fetching the missions can come back into Get and finish the read there.
    // In that case the outer call must keep those levels: a second read would create new objects,
    // and the missions would go on holding the old ones, with a currentFloor of their own.
    if (!loaded.read) {
      const auto content = engine::Application::contentPath();
      loaded.assets = Read(content / "levels", content / "config" / "dungeon_levels.json", missions);
      // Set only after the assignment, so a read that ends in an exception is tried again on the
      // next call.
      loaded.read = true;
    }
  }
  return loaded.assets;
}

// The name has to match exactly, and an unknown one gives null. The pointer shares the stored
// level and does not copy it, so a change of currentFloor through it is seen by every holder.
std::shared_ptr<DungeonLevel> DungeonLevelAssets::FindLevel(std::string_view name) const {
  const auto it = std::ranges::find(levels, name, &Named::name);
  return it == levels.end() ? nullptr : it->level;
}
