// DungeonSpawner: the choice of the enemy group of a fight, of the event of a chance event, and
// of the boss waiting at the end of the current level.
#include <algorithm>

#include "combat/enemy.h"
#include "combat/player.h"
#include "core/singleton.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/event_encounter2.h"
#include "dungeon/event_npc.h"
#include "frontend/tutorial_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

using Floor = DungeonLevel::Floor;
using EnemyEncounter = DungeonSpawner::EnemyEncounter;
using EventEncounter = DungeonSpawner::EventEncounter;

namespace {

// Without a player the result is `Any`, which Admits accepts only for lists that are empty or hold
// `Any`.
Character::CharacterName Hero() {
  return Player::main ? Player::main->characterName : Character::CharacterName::Any;
}

/// Empty, holding `Any` or holding the hero.
bool Admits(const std::vector<Character::CharacterName>& heroes, Character::CharacterName hero) {
  return heroes.empty() || std::ranges::any_of(heroes, [hero](Character::CharacterName listed) {
           return listed == Character::CharacterName::Any || listed == hero;
         });
}

bool StoryMode() { return Singleton::Instance && Singleton::Instance->storyMode; }

/// The run-start script of testing play on the run's first floor, which fixes the first encounters.
const TutorialManager* TestingFirstFloor() {
  // A script returned here overrides all drawing: both getters hand out its encounter as it
  // stands, with no filter.
  const TutorialManager* script = TutorialManager::main;
  if (!script || script->playType != TutorialManager::PlayType::testing) return nullptr;
  return GameManager::main && GameManager::main->floor == 0 ? script : nullptr;
}

template <class Encounter>
bool Contains(const std::vector<Encounter>& list, const Encounter& encounter) {
  // Shared pointers compare by address, so two groups with equal contents still count as
  // different.
  return std::ranges::find(list, encounter) != list.end();
}

/// Every enemy of the group that is an enemy admits the hero.
bool GroupAdmits(const DungeonLevel::EnemyEncounter2& group, Character::CharacterName hero) {
  // Members that are null or carry no Enemy are passed over, and a group without members is
  // admitted.
  return std::ranges::all_of(group.enemiesInGroup, [hero](const engine::Ref<engine::GameObject>& member) {
    const Enemy* enemy = member ? member->GetComponent<Enemy>() : nullptr;
    return !enemy || Admits(enemy->validForCharacters, hero);
  });
}

// The first enemy stands for the whole group when a boss is recorded or recognised, so boss groups
// need one.
bool HasFirstEnemy(const DungeonLevel::EnemyEncounter2& group) {
  return !group.enemiesInGroup.empty() && group.enemiesInGroup.front();
}

/// The speaker on the event's first template or one of its children.
const EventNPC* Speaker(const DungeonLevel::EventEncounter2& event) {
  if (event.eventType.empty() || !event.eventType.front()) return nullptr;
  return event.eventType.front()->GetComponentInChildren<EventNPC>(true);
}

bool OfferedOn(const std::vector<Floor>& floors, Floor current) {
  // `all` does not include the boss floor for events: a list of just `all` matches `first` but not
  // `boss`, which must be listed by name.
  return Contains(floors, current) || (current != Floor::boss && Contains(floors, Floor::all));
}

template <class Encounter>
Encounter DrawUniform(const std::vector<Encounter>& candidates) {
  if (candidates.empty()) return nullptr;
  // The upper bound must be exclusive: three candidates give Range(0, 3) and the indexes 0 to 2.
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

// ---- enemy groups ----

std::vector<EnemyEncounter> DungeonSpawner::GetAllPossibleEnemyEncounters(const std::vector<EnemyEncounter>& exclusionList,
                                                                          bool findElite) const {
  std::vector<EnemyEncounter> possible;
  const DungeonLevel* level = CurrentLevel();
  if (!level) return possible;
  const auto hero = Hero();
  const Floor current = level->currentFloor;
  for (const EnemyEncounter& group : level->enemyEncounters) {
    // IsValid is called only after the null test, and the group is dereferenced for the hero check
    // last.
    if (!group || !group->IsValid() || group->isElite != findElite || !GroupAdmits(*group, hero)) continue;
    if (Contains(exclusionList, group)) continue;
    // Unlike for events, `all` here covers the boss floor as well.
    if (group->floor == Floor::all || group->floor == current) possible.push_back(group);
  }
  return possible;
}

// Widens the choice in steps: groups not yet used on this floor, then used ones again, then the
// level's whole list. The result is not added to usedEnemyEncounters here; that is left to the
// caller.
EnemyEncounter DungeonSpawner::GetEnemyEncounter(bool findElite) {
  if (const TutorialManager* script = TestingFirstFloor()) return script->enemyEncounter;
  const DungeonLevel* level = CurrentLevel();
  if (!level) return nullptr;
  auto candidates = GetAllPossibleEnemyEncounters(usedEnemyEncounters, findElite);
  if (candidates.empty()) candidates = GetAllPossibleEnemyEncounters({}, findElite);
  // This last resort drops every filter, including elite, hero and floor, and may bring in null
  // entries. That is why the boss loop below tests each group.
  if (candidates.empty()) candidates = level->enemyEncounters;
  if (level->currentFloor != Floor::boss) return DrawUniform(candidates);

  // Both names pass through GetDisplayName before they are compared, so the stored object name and
  // the template's name are matched in the same form.
  const std::string boss = Item2::GetDisplayName(GetDungeonPropertyString(DungeonProperty::Type::chosenBoss));
  for (const EnemyEncounter& group : candidates) {
    if (group && HasFirstEnemy(*group) && Item2::GetDisplayName(group->enemiesInGroup.front()->name) == boss) {
      // The choice is used up by the match, so a later SetBoss() is free to choose again.
      ClearPropertiesByType(DungeonProperty::Type::chosenBoss);
      return group;
    }
  }
  // No candidate carries the chosen name, so any of them may come; the stored choice is kept in
  // this case.
  return DrawUniform(candidates);
}

// ---- events ----

std::vector<EventEncounter> DungeonSpawner::GetAllPossibleEventEncounters(const std::vector<EventEncounter>& exclusionList) const {
  std::vector<EventEncounter> possible;
  const DungeonLevel* level = CurrentLevel();
  if (!level) return possible;
  // Looked up once before the loop; null means that no event is banned by template.
  const RunType::RunProperty* cannotFindEvent =
      RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::cannotFindEvent);
  const auto hero = Hero();
  const bool storyMode = StoryMode();
  for (const EventEncounter& event : level->eventEncounters) {
    if (!event || Contains(exclusionList, event)) continue;
    if (storyMode && !MetaProgressSaveManager::ConditionsMet(event->storyModeConditions)) continue;
    if (!event->disablingRunProperties.empty() && RunTypeManager::CheckIfRunPropertiesExist(event->disablingRunProperties)) {
      continue;
    }
    if (!RunTypeManager::CheckIfAllRunPropertiesExist(event->requiredRunProperties)) continue;
    if (event->storyModeOnly && !storyMode) continue;
    // Holiday and hero limits sit on the speaker, so an event without one skips both tests.
    if (const EventNPC* speaker = Speaker(*event)) {
      if (!HolidayApplies(speaker->eventType) || !Admits(speaker->validForCharacters, hero)) continue;
    }
    if (!OfferedOn(event->floor, level->currentFloor)) continue;
    // One template in common with the banned list is enough to drop the event.
    if (cannotFindEvent && ShareObjs(cannotFindEvent->assignedPrefabs, event->eventType)) continue;
    possible.push_back(event);
  }
  return possible;
}

// With weights 2, 3 and 5 and r = 4, the running sums are 2 and then 5, so the second event is
// returned; r = 2 still gives the first. Candidates must not be null, since each weight is read
// directly.
EventEncounter DungeonSpawner::ChooseByWeight(const std::vector<EventEncounter>& candidates, float r) {
  float sum = 0;
  for (const EventEncounter& event : candidates) {
    sum += event->weight;
    if (sum >= r) return event;
  }
  return candidates.empty() ? nullptr : candidates.front();
}

// Follows the same widening steps as GetEnemyEncounter, but draws by weight. It reads
// usedEventEncounters without adding the result to it.
EventEncounter DungeonSpawner::GetEventEncounter() {
  if (const TutorialManager* script = TestingFirstFloor()) return script->eventEncounter;
  const DungeonLevel* level = CurrentLevel();
  if (!level) return nullptr;
  auto candidates = GetAllPossibleEventEncounters(usedEventEncounters);
  if (candidates.empty()) candidates = GetAllPossibleEventEncounters({});
  if (candidates.empty()) {
    // The whole level list ignores the conditions, but nulls are still left out because the
    // weights are read below.
    std::ranges::copy_if(level->eventEncounters, std::back_inserter(candidates), [](const auto& event) { return event != nullptr; });
  }
  if (candidates.empty()) return nullptr;
  float total = 0;
  // Summed in the same order as in ChooseByWeight, so the last running sum there equals this
  // total.
  for (const EventEncounter& event : candidates) total += event->weight;
  return ChooseByWeight(candidates, engine::Random::Range(0.0f, total));
}

bool DungeonSpawner::ShareObjs(const std::vector<engine::Ref<engine::GameObject>>& aList,
                               const std::vector<engine::Ref<engine::GameObject>>& bList) {
  // An empty list on either side shares nothing.
  return std::ranges::any_of(aList, [&](const auto& entry) { return Contains(bList, entry); });
}

// ---- the boss ----

void DungeonSpawner::SetBoss(const EnemyEncounter& enemyEncounter) {
  if (!enemyEncounter || !HasFirstEnemy(*enemyEncounter)) {
    engine::Debug::LogWarning("SetBoss received an invalid boss encounter.");
    return;
  }
  // Only the first enemy's name is stored, not the group. GetEnemyEncounter later finds the group
  // by that name, so among groups with the same first enemy the earliest candidate wins.
  SetDungeonPropertyString(DungeonProperty::Type::chosenBoss, enemyEncounter->enemiesInGroup.front()->name);
}

void DungeonSpawner::SetBoss() {
  // A boss already chosen is kept, for example the king's guard set in Start.
  if (!GetDungeonPropertyString(DungeonProperty::Type::chosenBoss).empty()) return;
  auto candidates = GetPossibleBossEncounters();
  // When no boss group passes IsValid, one that fails it is preferred to having no boss.
  if (candidates.empty()) candidates = GetAllBossEncounters();
  if (candidates.empty()) {
    engine::Debug::LogWarning("Could not choose a boss because the current dungeon level has no boss encounters.");
    return;
  }
  SetBoss(DrawUniform(candidates));
}

std::vector<EnemyEncounter> DungeonSpawner::GetAllBossEncounters() {
  // May be called before Start has run, so the director is filled in here too.
  if (!gameManager) gameManager = GameManager::main;
  std::vector<EnemyEncounter> bosses;
  const DungeonLevel* level = CurrentLevel();
  if (!level) return bosses;
  std::ranges::copy_if(level->enemyEncounters, std::back_inserter(bosses), [](const EnemyEncounter& group) {
    // Only groups marked `boss` itself count; those marked `all` are left out, though
    // GetEnemyEncounter may draw them on the boss floor.
    return group && group->floor == Floor::boss && HasFirstEnemy(*group);
  });
  return bosses;
}

std::vector<EnemyEncounter> DungeonSpawner::GetPossibleBossEncounters() {
  auto bosses = GetAllBossEncounters();
  // The groups can be dereferenced without a test because GetAllBossEncounters has already dropped
  // the null ones.
  std::erase_if(bosses, [](const EnemyEncounter& group) { return !group->IsValid(); });
  return bosses;
}
