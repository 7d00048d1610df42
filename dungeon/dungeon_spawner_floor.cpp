// DungeonSpawner: floor generation from room blocks, the hero's start, the exit and the check
// that the hero can reach it. Generation waits for the next physics step between stages, so
// that new blocks have started (attachments, mirroring) before they are joined and read.
#include <cmath>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "dungeon/doom_room_block.h"
#include "dungeon/dungeon_enum_names.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_placeholder.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "dungeon/dungeon_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"
#include "run/game_manager.h"
#include "run/run_type_manager.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using engine::WaitForFixedUpdate;
using Floor = DungeonLevel::Floor;
using SlotType = DungeonSpawner::DungeonEventSpawn::Type;

namespace {

// World x and y with the depth dropped, the form the path search and the distance tests take.
// LocalPlanar gives the position relative to the parent instead, so the two must not be mixed in
// one call.
Vector2 Planar(const engine::Transform& transform) {
  const Vector3 p = transform.position();
  return {p.x, p.y};
}

Vector2 LocalPlanar(const GameObject* object) {
  const Vector3 p = object->transform().localPosition();
  return {p.x, p.y};
}

/// The map hero: the scene's `DungeonPlayer.main`, or the first one found.
DungeonPlayer* MapHero() { return DungeonPlayer::main ? DungeonPlayer::main : engine::FindObjectOfType<DungeonPlayer>(); }

}  // namespace

// The assigned manager wins over the global one. The result can still be null, so the callers test
// it before reading the run.
GameManager* DungeonSpawner::RunDirector() const { return gameManager ? gameManager.get() : GameManager::main; }

// Starting at attempt 0 gives each outside call the full number of retries.
engine::Coroutine DungeonSpawner::SpawnChambers() { co_await SpawnChambersInternal(0); }

// Clears the old floor, places one of four kinds of layout, then adds boss, hero, exit and
// encounters, and finally checks the result. An invalid floor makes the coroutine await itself
// with the next attempt number. With a limit of 2, attempts 0 and 1 may rebuild, while attempt 2
// logs an error and keeps its floor.
engine::Coroutine DungeonSpawner::SpawnChambersInternal(int validationAttempt) {
  co_await WaitForFixedUpdate{};
  GameObject* parent = GameObject::FindWithTag("RoomsParent");
  // Leaving here happens before any room is removed, so the floor that was standing stays as it
  // was.
  if (!parent) {
    engine::Debug::LogError("Floor generation needs the object tagged RoomsParent");
    co_return;
  }
  roomsParent = &parent->transform();
  roomsParent->SetLocalPosition({0, -2, 2});
  // The loop walks a copy of the child list, so changes among the children cannot disturb it.
  for (engine::Transform* room : std::vector(roomsParent->children())) {
    // Out of every room and slot search at once; the object goes at the end of the frame.
    room->gameObject().SetActive(false);
    engine::Destroy(&room->gameObject());
  }
  co_await WaitForFixedUpdate{};

  // Read once and kept, so that the stages below agree on the floor kind even though the level's
  // own value may change near the end.
  const Floor floorKind = CurrentFloor();
  // Tested before the floor kind, so a hand-made layout can stand in for an intro or boss floor as
  // well. The call places the layout itself, and false means that nothing was placed.
  if (ConsiderSpecialRooms()) {
    for (int i = 0; i < 4; ++i) co_await WaitForFixedUpdate{};
    MarkAllFilledRoomsAsUsed();
  } else if (floorKind == Floor::intro) {
    if (brambleOrCryptRooms) PlaceLayout(*brambleOrCryptRooms);
    co_await WaitForFixedUpdate{};
  } else if (floorKind == Floor::boss) {
    const GameManager* run = RunDirector();
    const auto& layouts = run && run->zoneNumber == 2 ? dungeonFinalBossRoomsPrefabs : dungeonBossRoomsPrefabs;
    // The draw is used directly as an index, so its upper bound must be exclusive. The emptiness
    // test on the next line comes before any indexing.
    const int drawn = engine::Random::Range(0, static_cast<int>(layouts.size()));
    if (!layouts.empty() && layouts[static_cast<size_t>(drawn)]) PlaceLayout(*layouts[static_cast<size_t>(drawn)]);
    co_await WaitForFixedUpdate{};
    MarkAllFilledRoomsAsUsed();
  } else {
    // The first floor gets two blocks and the other generated floors three, listed from left to
    // right because JoinBlocks links neighbours in that order.
    const auto blocks = floorKind == Floor::first ? PlaceBlocks({-2, 2}) : PlaceBlocks({-4, 0, 4});
    co_await WaitForFixedUpdate{};
    JoinBlocks(blocks);
    co_await WaitForFixedUpdate{};
    // Each pass changes the type of the slot it found, so that slot no longer matches the search
    // and the loop comes to an end.
    while (DungeonPlaceholder* connection = FindDungeonPlaceholder(SlotType::connectionRoom)) {
      // A connection that did not serve a corridor becomes a candidate exit.
      connection->used = false;
      connection->type = SlotType::exitEntrance;
      connection->priority = 0;
    }
    co_await WaitForFixedUpdate{};
  }

  SetBoss();
  // The hero has to stand in place before PlaceExit, which measures distances and paths from the
  // hero's position.
  SpawnPlayer();
  if (floorKind != Floor::boss) {
    // Positions are rounded before the connections are refreshed, and both come before PlaceExit,
    // whose path searches run over these rooms.
    RoundAllRoomPositions();
    RefreshAllRoomConnections();
    PlaceExit();
  }
  // Called here and not from the encounter step, so events brought by items also appear on
  // hand-made floors where that step stops early.
  ItemsSpawnEvents();
  co_await WaitForFixedUpdate{};
  const Singleton* state = Singleton::Instance;
  if (state && state->IsStoryModeLevels() && floorKind == Floor::boss) ReplaceExitsWithVictoryChest();
  co_await WaitForFixedUpdate{};
  co_await SetAllRoomSpritesAndEncounters();
  if (DungeonPlayer* hero = MapHero()) hero->FindReachableEvents();
  RoundAllRoomPositions();

  std::string reason;
  if (!IsCurrentFloorLayoutValid(reason)) {
    const std::string floorName(EnumName(floorKind));
    if (validationAttempt < MaxSpawnLayoutValidationRetries) {
      engine::Debug::LogWarning("Regenerating invalid dungeon layout on floor " + floorName + ". Attempt " +
                                std::to_string(validationAttempt + 1) + "/" +
                                std::to_string(MaxSpawnLayoutValidationRetries) + ". Reason: " + reason);
      // The nested call runs every remaining stage, including its own check, so this one returns
      // at once instead of repeating the closing steps.
      co_await SpawnChambersInternal(validationAttempt + 1);
      co_return;
    }
    engine::Debug::LogError("Dungeon layout is still invalid after retries. Floor " + floorName + ". Reason: " + reason);
  }
  // Done last, because the stages above must still see an intro floor. Both kinds pass
  // IsCurrentFloorLayoutValid without a search, so the change does not trigger a rebuild.
  if (GameManager* run = RunDirector(); run && run->dungeonLevel && run->dungeonLevel->currentFloor == Floor::intro) {
    run->dungeonLevel->currentFloor = Floor::boss;
  }
  RoundAllRoomPositions();
}

// The local position set afterwards replaces the zero passed to Instantiate, so the layout lies
// relative to roomsParent, which must already be set.
void DungeonSpawner::PlaceLayout(const GameObject& layout) {
  GameObject* placed = engine::Instantiate(layout, Vector3::zero(), 0, roomsParent.get());
  placed->transform().SetLocalPosition({-1, 0, 0});
}

// Draws blocks without repeats until the pool runs out, then refills it. With two templates and
// three offsets, the first two blocks differ and the third repeats one of them. The result keeps
// the order of the offsets.
std::vector<Ref<GameObject>> DungeonSpawner::PlaceBlocks(std::initializer_list<float> offsets) {
  std::vector<Ref<GameObject>> pool = dungeonRoomBlockPrefabs;
  std::vector<Ref<GameObject>> blocks;
  for (const float offset : offsets) {
    if (pool.empty()) pool = dungeonRoomBlockPrefabs;
    if (pool.empty()) break;
    const auto drawn = pool.begin() + engine::Random::Range(0, static_cast<int>(pool.size()));
    // An empty entry uses up its offset: nothing is placed there, and the returned list is shorter
    // than the offsets.
    if (*drawn) {
      GameObject* block = engine::Instantiate(**drawn, Vector3::zero(), 0, roomsParent.get());
      // Offsets -4, 0 and 4 become local x of -5, -1 and 3, so neighbouring blocks stay 4 units
      // apart.
      block->transform().SetLocalPosition({offset - 1, 0, 0});
      blocks.emplace_back(block);
    }
    pool.erase(drawn);
  }
  return blocks;
}

// Links each block to the next through the connection rooms on their facing edges. A pair that
// lacks a block, its component or a connection room is skipped, and the remaining pairs are still
// joined.
void DungeonSpawner::JoinBlocks(const std::vector<Ref<GameObject>>& blocks) {
  MarkAllFilledRoomsAsUsed();
  // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size around. A
  // single block gives no pair.
  for (size_t i = 0; i + 1 < blocks.size(); ++i) {
    DoomRoomBlock* left = blocks[i] ? blocks[i]->GetComponent<DoomRoomBlock>() : nullptr;
    DoomRoomBlock* right = blocks[i + 1] ? blocks[i + 1]->GetComponent<DoomRoomBlock>() : nullptr;
    if (!left || !right) continue;
    const GameObject* from = left->GetRightBlock(SlotType::connectionRoom);
    const GameObject* to = right->GetLeftBlock(SlotType::connectionRoom);
    if (!from || !to) {
      engine::Debug::LogWarning("Room blocks " + left->gameObject().name + " and " + right->gameObject().name +
                                " lack connection rooms on the edges they meet");
      continue;
    }
    left->ConnectRooms(LocalPlanar(from), LocalPlanar(to));
  }
}

bool DungeonSpawner::ConsiderSpecialRooms() {
  const GameObject* layout = nullptr;
  const GameManager* run = RunDirector();
  // When the run has this property, it alone decides: a floor beyond its entries returns false and
  // does not fall back to the level's own templates.
  if (const auto* startOnLevel = RunTypeManager::CheckForRunProperty(RunType::RunProperty::Type::startOnLevel)) {
    // The entries serve floors from 1 on: the run's first floor is never hand-made.
    const int f = run ? run->floor : 0;
    // Floor 1 uses entry 0. With two entries, floors 1 and 2 are hand-made, and floor 3 is
    // generated in the ordinary way.
    if (f < 1 || f > static_cast<int>(startOnLevel->assignedPrefabs.size())) return false;
    layout = startOnLevel->assignedPrefabs[static_cast<size_t>(f - 1)].get();
  } else {
    // The enum's number serves as the index: a floor kind numbered 2 takes entry 0, and lower
    // numbers give a negative index and are turned down. Reordering the enum would therefore
    // change which layout is used.
    const int i = static_cast<int>(CurrentFloor()) - 2;
    const DungeonLevel* level = CurrentLevel();
    if (i < 0 || !run || !level || i >= static_cast<int>(level->levelPrefabs.size())) return false;
    layout = level->levelPrefabs[static_cast<size_t>(i)].get();
  }
  if (!layout) return false;
  PlaceLayout(*layout);
  return true;
}

// Prefers a slot meant only for entering and falls back to one that can serve as entrance or exit.
// Only the x and y of the slot are taken; the depth is fixed at -1.
void DungeonSpawner::SpawnPlayer() {
  DungeonPlaceholder* start = FindDungeonPlaceholder(SlotType::entranceOnly);
  if (!start) start = FindDungeonPlaceholder(SlotType::exitEntrance);
  if (!start) {
    // The figure stays where it is; validation regenerates a floor it does not stand in.
    engine::Debug::LogWarning("The floor layout has no entrance or exit slot for the hero");
    return;
  }
  if (!player) return;
  const Vector3 at = start->transform().position();
  player->transform().SetPosition({at.x, at.y, -1});
}

DungeonPlaceholder* DungeonSpawner::ChooseBestExitEntrancePlaceholder(Vector2 startPosition) {
  const std::vector<DungeonPlaceholder*> candidates = GetDungeonPlaceholdersOfType(SlotType::exitEntrance, false);
  if (candidates.empty()) return nullptr;
  DungeonPlaceholder* choice = nullptr;
  // Starting below zero lets even a candidate at distance 0 be chosen, so after the loop a choice
  // exists whenever the list was not empty.
  float farthest = -1;
  float farthestReachable = -1;
  for (DungeonPlaceholder* candidate : candidates) {
    const Vector2 at = Planar(candidate->transform());
    const float d = Vector2::Distance(startPosition, at);
    if (d > farthest) {
      farthest = d;
      choice = candidate;
    }
    if (d > farthestReachable && HasPathBetweenRooms(startPosition, at)) {
      farthestReachable = d;
      choice = candidate;
    }
  }
  // The candidates that were passed over become unused optional slots, so they no longer count as
  // exits and are open to other events.
  for (DungeonPlaceholder* candidate : candidates) {
    if (candidate == choice) continue;
    candidate->used = false;
    candidate->type = SlotType::optional;
    candidate->priority = 0;
  }
  choice->used = true;
  return choice;
}

void DungeonSpawner::PlaceExit() {
  if (!player) return;
  DungeonPlaceholder* exit = ChooseBestExitEntrancePlaceholder(Planar(player->transform()));
  if (!exit || !exitPrefab) return;
  // The exit becomes a child of its slot and sits one unit in front of it.
  engine::Instantiate(*exitPrefab, exit->transform().position() + Vector3{0, 0, -1}, 0, &exit->transform());
}

// The first exit gives way to a chest under the same parent, and each later exit is removed
// together with its parent object. With three exits, one chest remains and two parents go. Without
// a chest template the first exit stays.
void DungeonSpawner::ReplaceExitsWithVictoryChest() {
  bool first = true;
  for (DungeonEvent* exit : DungeonEvent::FindDungeonEventsOfType(DungeonEvent::DungeonEventType::Exit)) {
    engine::Transform* parent = exit->transform().parent();
    if (first && victoryChestPrefab) {
      engine::Instantiate(*victoryChestPrefab, exit->transform().position(), 0, parent);
      engine::Destroy(&exit->gameObject());
    } else if (!first && parent) {
      engine::Destroy(&parent->gameObject());
    }
    first = false;
  }
}

// Only the answer matters here, so the path found is thrown away.
bool DungeonSpawner::HasPathBetweenRooms(Vector2 startPosition, Vector2 endPosition) {
  std::vector<Vector2> path;
  return PathFinding::FindPath(startPosition, endPosition, DungeonPlayer::AcceptableSpaceAnyRoom, path);
}

void DungeonSpawner::RoundAllRoomPositions() {
  for (DungeonRoom* room : DungeonRoom::GetAllRooms()) {
    const Vector3 p = room->transform().localPosition();
    // Under the default rounding mode, halves go to the even neighbour: 1.5 becomes 2, but 2.5
    // also becomes 2. Rounding again changes nothing, so repeated calls do no harm.
    room->transform().SetLocalPosition({std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z)});
  }
}

void DungeonSpawner::RefreshAllRoomConnections() {
  for (DungeonRoom* room : DungeonRoom::GetAllRooms()) {
    if (auto* selector = room->gameObject().GetComponent<DungeonRoomSelector>()) selector->RefreshRoomConnections();
  }
}

// Returns true when there is nothing to judge, namely without a run or level and on intro and boss
// floors. Otherwise the hero, the room, an exit and a path must all be found, and the first
// failure is written to invalidReason. The call is not read-only: it may store the game manager,
// and it rounds rooms and refreshes their connections.
bool DungeonSpawner::IsCurrentFloorLayoutValid(std::string& invalidReason) {
  invalidReason.clear();
  if (!gameManager) gameManager = GameManager::main;
  const GameManager* run = RunDirector();
  if (!run || !run->dungeonLevel) return true;
  const Floor floorKind = run->dungeonLevel->currentFloor;
  if (floorKind == Floor::intro || floorKind == Floor::boss) return true;
  const DungeonPlayer* hero = MapHero();
  if (!hero) {
    invalidReason = "Dungeon player was not found.";
    return false;
  }
  const DungeonRoom* start = hero->FindClosestRoom();
  if (!start) {
    invalidReason = "Dungeon player is not standing in any room.";
    return false;
  }
  RoundAllRoomPositions();
  RefreshAllRoomConnections();
  const auto exits = DungeonEvent::FindDungeonEventsOfType(DungeonEvent::DungeonEventType::Exit);
  if (exits.empty()) {
    invalidReason = "No exit event was spawned on a non-boss floor.";
    return false;
  }
  // The search starts from the position of the hero's room, not from the figure itself, and one
  // reachable exit is enough.
  const Vector2 from = Planar(start->transform());
  for (const DungeonEvent* exit : exits) {
    if (HasPathBetweenRooms(from, Planar(exit->transform()))) return true;
  }
  invalidReason = "No path from the player start room to any exit event.";
  return false;
}

// The context is taken by value, so the coroutine owns its text even if it runs after the caller's
// string is gone.
engine::Coroutine DungeonSpawner::RegenerateCurrentFloorIfInvalid(std::string context) {
  std::string reason;
  if (IsCurrentFloorLayoutValid(reason)) co_return;
  engine::Debug::LogWarning("Regenerating invalid dungeon layout during " + context + ". Reason: " + reason);
  co_await SpawnChambers();
}
