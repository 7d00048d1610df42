// MetaProgressDungeonSpawner: the first fitting alternative stays.
#include "frontend/meta_progress_dungeon_spawner.h"

#include <algorithm>

#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

// Tests each alternative against the global state, saved progress, run properties and current
// level, then activates the first that passes and destroys the objects of the rest. Fits is a
// chain of early refusals, so an entry must pass every test; an empty hero list admits any hero,
// while a filled one needs the global state to exist.
bool MetaProgressDungeonSpawner::Fits(const DungeonSpawn& spawn) {
  const Singleton* global = Singleton::Instance;
  const bool story = global && global->storyMode;
  using Mode = DungeonSpawn::StoryMode;
  if ((spawn.storyMode == Mode::onlyDoInStoryMode && !story) || (spawn.storyMode == Mode::onlyDoNOTinStoryMode && story)) return false;
  if (!MetaProgressSaveManager::ConditionsMet(spawn.conditions)) return false;
  if (!RunTypeManager::CheckIfRunPropertiesExist(spawn.requiredRunProperties)) return false;
  if (!spawn.requiredCharacters.empty() &&
      !(global && std::ranges::find(spawn.requiredCharacters, global->character) != spawn.requiredCharacters.end()))
    return false;
  if (spawn.mustBeInSpecifiedZone) {
    const GameManager* run = GameManager::main;
    if (!run || !run->dungeonLevel || run->dungeonLevel->zone != spawn.zone) return false;
  }
  return true;
}

void MetaProgressDungeonSpawner::Start() {
  // When nothing fits, chosen equals end(), the loop never meets it, and every alternative's
  // object is destroyed.
  const auto chosen = std::ranges::find_if(dungeonSpawns, Fits);
  for (auto spawn = dungeonSpawns.begin(); spawn != dungeonSpawns.end(); ++spawn) {
    if (!spawn->itemToSpawn) continue;
    if (spawn == chosen) {
      spawn->itemToSpawn->SetActive(true);
      engine::Debug::Log("Spawning " + spawn->itemToSpawn->name);
    } else {
      engine::Debug::Log("Destroying " + spawn->itemToSpawn->name);
      engine::Destroy(spawn->itemToSpawn.get());
    }
  }
}
