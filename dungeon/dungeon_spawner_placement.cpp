// DungeonSpawner: encounter placement. The level's spawns for the floor kind, adjusted by pending
// dungeon properties and run properties, are placed in slots of their kind (or any free room);
// forced slots are filled; every fight gets an enemy group and every chance event an event.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "combat/player.h"
#include "core/singleton.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_events_to_spawn.h"
#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "dungeon/event_encounter2.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"
#include "saves/meta_progress_save_manager.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::WaitForFixedUpdate;
using Floor = DungeonLevel::Floor;
using Spawn = DungeonSpawner::DungeonEventSpawn;
using SlotType = Spawn::Type;
using PropertyType = RunType::RunProperty::Type;

namespace {

constexpr Vector3 kInFrontOfTheRoom{0, 0, -1};

/// A template of the list, drawn.
const GameObject* Draw(const std::vector<Ref<GameObject>>& templates) {
  // Returning null here avoids indexing an empty list. PlaceIn accepts null and places nothing, so
  // callers need no test of their own.
  if (templates.empty()) return nullptr;
  return templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))].get();
}

// The event becomes a child of its holder. That child is also what keeps a deletable slot from
// being removed as empty later on.
void PlaceIn(const GameObject* event, engine::Transform& holder) {
  if (event) engine::Instantiate(*event, holder.position() + kInFrontOfTheRoom, 0, &holder);
}

/// The run has the property and its templates cover the floor being built: a hand-made floor
/// with its own events.
bool HandMadeFloorWithItsOwnEvents(const GameManager* run) {
  const auto* startOnLevel = RunTypeManager::CheckForRunProperty(PropertyType::startOnLevel);
  return startOnLevel && static_cast<int>(startOnLevel->assignedPrefabs.size()) >= (run ? run->floor : 0);
}

bool SkippedOnThisFloor(const Spawn& spawn, const GameManager* run) {
  const Singleton* state = Singleton::Instance;
  const bool storyMode = state && state->storyMode;
  // Without a run the floor is unknown and the spawn is skipped. Floor 9 is still too early; floor
  // 10 is the first that passes.
  if (spawn.repeatLoopsOnly && (!run || run->floor < 10)) return true;
  if (state && state->IsStoryModeLevels() && spawn.ignoreOnLastFloor) return true;
  if (spawn.storyModeOnly && !storyMode) return true;
  // The conditions count only in story mode; in other modes they are not looked at.
  if (storyMode && !MetaProgressSaveManager::ConditionsMet(spawn.storyModeConditions)) return true;
  // An empty list sets no demand, which is why both property lists are tested for content before
  // the run is asked.
  if (!spawn.requiredRunProperties.empty() && !RunTypeManager::CheckIfAllRunPropertiesExist(spawn.requiredRunProperties)) return true;
  return !spawn.disablingRunProperties.empty() && RunTypeManager::CheckIfRunPropertiesExist(spawn.disablingRunProperties);
}

/// The hero and holiday filters of a spawn.
bool ForThisHeroAndSeason(const Spawn& spawn) {
  const auto& heroes = spawn.validForCharacters;
  // An empty list, or one that contains Any, admits every hero, and then no player needs to be
  // found. With a real restriction and no player in the scene, the spawn is refused.
  if (!heroes.empty() && std::ranges::find(heroes, Character::CharacterName::Any) == heroes.end()) {
    const Player* player = Player::main ? Player::main : engine::FindObjectOfType<Player>();
    if (!player || std::ranges::find(heroes, player->characterName) == heroes.end()) return false;
  }
  return HolidayApplies(spawn.eventType);
}

// Compares the template objects themselves, so two separate templates with the same content do not
// match.
bool Lists(const Spawn& spawn, const GameObject* event) {
  return std::ranges::any_of(spawn.prefabList, [event](const Ref<GameObject>& listed) { return listed.get() == event; });
}

}  // namespace

// Chooses sprites, fills the rooms, removes the empty ones and chooses sprites again for the rooms
// that remain. The waits between the steps let earlier changes take effect first.
engine::Coroutine DungeonSpawner::SetAllRoomSpritesAndEncounters() {
  co_await WaitForFixedUpdate{};
  co_await WaitForFixedUpdate{};
  DungeonRoom::ChooseAllSprites();
  co_await WaitForFixedUpdate{};
  // Leaves after the first choice of sprites, so such a floor gets no encounters from here and
  // keeps its empty rooms.
  if (HandMadeFloorWithItsOwnEvents(RunDirector())) co_return;
  // Must come before SetAllEncounters, because it changes the types and priorities of the slots
  // that the spawns are matched against.
  MarkMandatoryPath();
  DungeonEvent::simpleClicks.clear();
  SetAllEncounters();
  // Walks a copy, since slots switched off or destroyed in the loop may leave the shared list.
  for (DungeonPlaceholder* slot : std::vector(DungeonPlaceholder::allPlaceholders)) {
    // Both tests are needed: a slot may be marked used without having a child, and one filled by
    // FillForcedSlots has a child without being marked there.
    if (slot->canBeDeletedIfEmpty && !slot->used && slot->transform().childCount() == 0) {
      // Empty deletable rooms vanish from the map.
      slot->gameObject().SetActive(false);
      engine::Destroy(&slot->gameObject());
    }
  }
  co_await WaitForFixedUpdate{};
  DungeonRoom::ChooseAllSprites();
}

// Follows the path from the hero to the first exit in the list and turns the main-path slots on it
// into mandatory fights. It needs the exit and the hero in place; without them, or on a boss
// floor, it changes nothing.
void DungeonSpawner::MarkMandatoryPath() {
  const auto exits = DungeonEvent::FindDungeonEventsOfType(DungeonEvent::DungeonEventType::Exit);
  if (exits.empty() || CurrentFloor() == Floor::boss || !player) return;
  const Vector3 from = player->transform().position();
  const Vector3 to = exits.front()->transform().position();
  std::vector<engine::Vector2> path;
  PathFinding::FindPath(engine::Vector2{from.x, from.y}, engine::Vector2{to.x, to.y}, DungeonPlayer::AcceptableSpaceAnyRoom, path);
  for (const engine::Vector2 point : path) {
    // A ray with no direction and no length works as a point test: it returns the colliders that
    // lie over this step of the path.
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(point, {0, 0}, 0)) {
      auto* slot = hit.collider->gameObject().GetComponentInChildren<DungeonPlaceholder>(true);
      // Slots of other types on the path, such as the exit's own, keep their type. Mandatory
      // fights off the path keep their priority, so -1 sets those on the path apart.
      if (slot && (slot->type == SlotType::mandatoryFight || slot->type == SlotType::mainPath)) {
        slot->type = SlotType::mandatoryFight;
        slot->priority = -1;
      }
    }
  }
}

// The order matters: the list is gathered first, then extended and edited, and only then placed.
// Forced slots come after the normal spawns so that only those still unused are filled, and
// encounters come last because they go to events already in the scene.
void DungeonSpawner::SetAllEncounters() {
  itemsThatNeedAHome.clear();
  GatherLevelSpawns();
  DeliverPendingEvents();
  ApplyEncounterRunProperties();
  for (const Spawn& spawn : itemsThatNeedAHome) PlaceSpawn(spawn);
  FillForcedSlots();
  HandOutEncounters();
}

void DungeonSpawner::GatherLevelSpawns() {
  const DungeonLevel* level = CurrentLevel();
  if (!level) return;
  const Floor floorKind = level->currentFloor;
  // The first entry for this floor kind is used and empty entries are passed over. Without a
  // match, the list starts out empty.
  const auto entry = std::ranges::find_if(level->itemsToSpawnOnMap, [floorKind](const auto& events) {
    return events && events->floor == floorKind;
  });
  if (entry == level->itemsToSpawnOnMap.end()) return;
  const GameManager* run = RunDirector();
  for (const Spawn& spawn : (*entry)->itemsToSpawnOnMap) {
    // Clones are stored because later steps change counts and template lists, which must not reach
    // the level's own data.
    if (!SkippedOnThisFloor(spawn, run)) itemsThatNeedAHome.push_back(spawn.Clone());
  }
}

// Counts waiting events down on first and second floors only. A value of 2 drops to 1 on the first
// such call and stays; on the next it reaches 0, and the event is delivered and its record erased.
// Delivered spawns do not pass through SkippedOnThisFloor.
void DungeonSpawner::DeliverPendingEvents() {
  const Floor floorKind = CurrentFloor();
  if (floorKind != Floor::first && floorKind != Floor::second) return;
  for (auto it = dungeonProperties.begin(); it != dungeonProperties.end();) {
    // The type is tested first, so the countdown never touches the value of another kind of
    // property.
    if (it->type == DungeonProperty::Type::eventInFloors && --it->value <= 0) {
      itemsThatNeedAHome.push_back(it->dungeonEventSpawn1.Clone());
      // Erasing yields the next position, so the iterator moves forward by hand only in the other
      // branch.
      it = dungeonProperties.erase(it);
    } else {
      ++it;
    }
  }
}

void DungeonSpawner::ApplyEncounterRunProperties() {
  if (const auto* additional = RunTypeManager::CheckForRunProperty(PropertyType::additionalEncounter)) {
    for (const Ref<GameObject>& event : additional->assignedPrefabs) {
      const auto listing = std::ranges::find_if(itemsThatNeedAHome, [&](const Spawn& spawn) { return Lists(spawn, event.get()); });
      if (listing != itemsThatNeedAHome.end()) {
        // Both ends of the range rise by one, so 0 to 2 copies become 1 to 3. The extra copy is
        // still drawn from the spawn's whole list and need not be this event.
        listing->num = listing->num + engine::Vector2{1, 1};
        continue;
      }
      Spawn added;
      added.prefabList = {event};
      added.type = SlotType::mainPath;
      added.num = {1, 1};
      // Because the new entry joins the list at once, the same event named a second time finds it
      // and raises its count from 1 to 2.
      itemsThatNeedAHome.push_back(std::move(added));
    }
  }
  // Runs after the additions, so an event added just above can be replaced too. Only the first
  // spawn that lists the template is changed.
  if (const auto* replace = RunTypeManager::CheckForRunProperty(PropertyType::replaceEncounter)) {
    if (replace->assignedPrefabs.size() < 2) {
      engine::Debug::LogWarning("replaceEncounter needs two templates, the replaced one and its replacement; it is ignored");
      return;
    }
    const GameObject* replaced = replace->assignedPrefabs[0].get();
    const auto listing = std::ranges::find_if(itemsThatNeedAHome, [&](const Spawn& spawn) { return Lists(spawn, replaced); });
    if (listing == itemsThatNeedAHome.end()) return;
    // The working copy owns its list: the level's authored spawn keeps the replaced template.
    auto& list = listing->prefabList;
    // The search cannot miss, because Lists has just found the template in this spawn. One entry
    // goes and one comes, so the other templates keep their chance of being drawn.
    list.erase(std::ranges::find_if(list, [replaced](const Ref<GameObject>& listed) { return listed.get() == replaced; }));
    list.push_back(replace->assignedPrefabs[1]);
  }
}

void DungeonSpawner::PlaceSpawn(const Spawn& spawn) {
  if (!ForThisHeroAndSeason(spawn)) return;
  // The draw is a fraction that is rounded later, so the ends of a range come up less often. For 1
  // to 3, a draw of 1.2 gives 1 copy, 1.7 and 2.4 give 2, and 2.8 gives 3.
  const float drawn = engine::Random::Range(spawn.num.x, spawn.num.y);
  const float most = Spawn::kMostCopies;
  if (!(drawn >= 0 && drawn <= most)) {  // NaN fails both
    engine::Debug::LogWarning("A spawn of " + std::to_string(drawn) + " copies places at most " + std::to_string(int(most)));
  }
  // Values outside the range are clamped, so -2 places nothing. NaN and infinity are caught first,
  // because converting them to an integer is undefined; they give 0 copies.
  const int copies = std::isfinite(drawn) ? static_cast<int>(std::nearbyint(std::clamp(drawn, 0.0f, most))) : 0;
  for (int i = 0; i < copies; ++i) {
    // Slot and template are chosen anew for each copy, so copies of one spawn can differ. If no
    // slot is found, a random room takes the event; if there is no room either, the copy is
    // dropped.
    if (DungeonPlaceholder* slot = FindDungeonPlaceholder(spawn.type)) {
      PlaceIn(Draw(spawn.prefabList), slot->transform());
    } else if (DungeonRoom* room = ChooseRandomRoom()) {
      PlaceIn(Draw(spawn.prefabList), room->transform());
    }
  }
}

void DungeonSpawner::FillForcedSlots() {
  for (DungeonPlaceholder* slot : std::vector(DungeonPlaceholder::allPlaceholders)) {
    if (slot->used || !slot->forceFill) continue;
    std::vector<Ref<GameObject>> pool;
    for (const Spawn& spawn : itemsThatNeedAHome) {
      // Lists of all spawns of this type are joined, so a template listed twice is twice as
      // likely. The spawns' counts play no part here.
      if (spawn.type == slot->type) pool.insert(pool.end(), spawn.prefabList.begin(), spawn.prefabList.end());
    }
    PlaceIn(Draw(pool), slot->transform());
  }
}

void DungeonSpawner::HandOutEncounters() {
  // The lists of used encounters cover one pass only, so an encounter from an earlier floor can be
  // handed out again.
  usedEnemyEncounters.clear();
  usedEventEncounters.clear();
  using Kind = DungeonEvent::DungeonEventType;
  for (DungeonEvent* event : engine::FindObjectsOfType<DungeonEvent>()) {
    if (event->dungeonEventType == Kind::Vadivazi || event->dungeonEventType == Kind::Enemy) {
      // If no group is found, the event keeps the items it already had.
      if (const EnemyEncounter group = GetEnemyEncounter(event->dungeonEventType == Kind::Vadivazi)) {
        usedEnemyEncounters.push_back(group);
        event->itemsToSpawn = group->enemiesInGroup;
      }
    } else if (event->dungeonEventType == Kind::Chance && event->itemsToSpawn.empty()) {
      if (const EventEncounter chance = GetEventEncounter()) {
        usedEventEncounters.push_back(chance);
        event->itemsToSpawn = chance->eventType;
      }
    }
  }
}

// Each item gets one random room, and all its event templates are placed in that room. An item for
// which no room is found is passed over.
void DungeonSpawner::ItemsSpawnEvents() {
  for (const Item2* item : Item2::GetItemsWithStatusEffect(Item2::ItemStatusEffect::Type::spawnsEvent, nullptr, false)) {
    DungeonRoom* room = ChooseRandomRoom();
    if (!room) continue;
    for (const Ref<GameObject>& event : item->GetStatusEffectPrefabs(Item2::ItemStatusEffect::Type::spawnsEvent)) {
      PlaceIn(event.get(), room->transform());
    }
  }
}

// The entry joins the working list with the default count. SetAllEncounters empties that list when
// it starts, so only entries added after that point are seen by its later steps.
void DungeonSpawner::CreateDungeonEvent(const Ref<GameObject>& event, SlotType type) {
  Spawn spawn;
  spawn.prefabList = {event};
  spawn.type = type;
  itemsThatNeedAHome.push_back(std::move(spawn));
}
