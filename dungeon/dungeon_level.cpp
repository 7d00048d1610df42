// DungeonLevel: the backdrop of the running holiday, and the rules of an enemy group.
#include "dungeon/dungeon_level.h"

#include <algorithm>

#include "core/singleton.h"
#include "dungeon/enemy_encounter2.h"
#include "run/missions.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

EventManager::EventType CurrentHoliday() noexcept {
  return EventManager::instance ? EventManager::instance->eventType : EventManager::EventType::None;
}

bool HolidayApplies(EventManager::EventType eventType) noexcept {
  return eventType == EventManager::EventType::None || eventType == CurrentHoliday();
}

// Returns a reference into the level itself, so it is good only as long as the level lives and its
// sprite lists are not changed.
const DungeonLevel::StageSprites& DungeonLevel::GetStageSprites() const {
  if (!EventManager::instance) return stageSprites;
  const auto holiday = EventManager::instance->eventType;
  const auto it = std::ranges::find(eventSprites, holiday, &EventSprites::eventType);
  return it == eventSprites.end() ? stageSprites : it->stageSprites;
}

namespace {

// Missions match by identity or by equal text, so a separately loaded copy of the same mission
// still counts. Empty entries are skipped.
bool Lists(const std::vector<std::shared_ptr<Missions>>& missions, const Missions& mission) {
  return std::ranges::any_of(missions, [&](const auto& listed) {
    return listed && (listed.get() == &mission || listed->Stringify() == mission.Stringify());
  });
}

}  // namespace

// Every filter can refuse the group and an empty filter restricts nothing. Without a Singleton the
// game counts as outside story mode and without a mission.
bool DungeonLevel::EnemyEncounter2::IsValid() const {
  if (!HolidayApplies(eventType)) return false;
  if (!requiredRunProperties.empty() && !RunTypeManager::CheckIfRunPropertiesExist(requiredRunProperties)) return false;
  if (!disablingRunProperties.empty() && RunTypeManager::CheckIfRunPropertiesExist(disablingRunProperties)) return false;
  const Singleton* state = Singleton::Instance;
  const bool storyMode = state && state->storyMode;
  // The progress conditions are looked at in story mode only; elsewhere the group passes them
  // unchecked.
  if (storyMode && !MetaProgressSaveManager::ConditionsMet(storyModeConditions)) return false;
  const Missions* mission = state ? state->mission.get() : nullptr;
  if (mission && Lists(excludedMission, *mission)) return false;
  // Without a current mission, a group that requires one is refused, while the exclusion above
  // lets it through.
  if (!requiredMission.empty() && !(mission && Lists(requiredMission, *mission))) return false;
  return !storyModeOnly || storyMode;
}
