// DungeonRoom: the record, the list of live rooms and its look-ups, the fade-in.
#include "dungeon/dungeon_room.h"

#include <algorithm>

#include "backpack/path_finding.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_room_selector.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"

namespace {

/// Rooms right of this stand off the map's screen and wait there to fade in.
constexpr float kFadeInRightEdge = 11;
/// Alpha per second: a room revealed at 0 shows fully after 0.8 s.
constexpr float kFadeInRate = 1.25f;

}  // namespace

// ---- the list and its look-ups ----

std::vector<DungeonRoom*> DungeonRoom::GetAllRooms() {
  // The result is a fresh copy, so a caller may go through it while rooms are enabled or disabled.
  std::vector<DungeonRoom*> rooms;
  rooms.reserve(allRooms.size());
  for (DungeonRoom* room : allRooms) {
    // Liveness is tested first, so a room that is no longer alive is skipped before its object is
    // asked for.
    if (room->IsAlive() && room->gameObject().activeInHierarchy()) rooms.push_back(room);
  }
  return rooms;
}

std::vector<DungeonRoom*> DungeonRoom::GetAllVisibleRooms() {
  std::vector<DungeonRoom*> rooms = GetAllRooms();
  std::erase_if(rooms, [](const DungeonRoom* room) { return !room->canBeSeenOnMap; });
  return rooms;
}

// Goes by the objects found at the point, while `RoomAt` goes by the rooms' own positions.
DungeonRoom* DungeonRoom::GetRoom(float x, float y) { return GetDungeonRoom(PathFinding::GetObjectsAtVector({x, y})); }

DungeonRoom* DungeonRoom::GetDungeonRoom(const std::vector<engine::GameObject*>& objects) {
  for (engine::GameObject* object : objects) {
    if (auto* room = object->GetComponent<DungeonRoom>()) return room;
  }
  return nullptr;
}

std::vector<DungeonRoom*> DungeonRoom::GetAllDungeonRooms(const std::vector<engine::GameObject*>& objects) {
  std::vector<DungeonRoom*> rooms;
  for (engine::GameObject* object : objects) {
    if (auto* room = object->GetComponent<DungeonRoom>()) rooms.push_back(room);
  }
  return rooms;
}

// Searches `allRooms` without the active-object filter of `GetAllRooms`; the version tells the
// index when its stored list positions are stale.
DungeonRoom* DungeonRoom::RoomAt(engine::Vector2 point) { return cellIndex_.At(point, allRooms, listVersion_); }

void DungeonRoom::ChooseAllSprites() {
  for (DungeonRoom* room : GetAllRooms()) room->ChooseSprite();
}

void DungeonRoom::ChooseAllSpritesInArea(float x, float y) {
  for (DungeonRoom* room : GetAllRooms()) {
    // Neighbours one unit away pass, while diagonal ones, about 1.41 away, do not.
    if (engine::Vector2::Distance(room->position(), {x, y}) <= 1) room->ChooseSprite();
  }
}

// ---- the room ----

engine::Vector2 DungeonRoom::position() const {
  const engine::Vector3 at = transform().position();
  return {at.x, at.y};
}

void DungeonRoom::ChooseSprite() {
  if (auto* selector = GetComponent<DungeonRoomSelector>()) selector->ChooseSprite();
  // Looked up anew each time, so a room whose event is gone ends up with none.
  dungeonEvent = GetComponentInChildren<DungeonEvent>(true);
}

void DungeonRoom::RemoveCard() {
  // With the count back at 0, the next click counts as a first click and shows the card again.
  m_GetMouseDownNum = 0;
  if (previewCard) engine::Destroy(previewCard.get());
  previewCard = nullptr;
  timeToDisplayCard = 0;
}

void DungeonRoom::OnEnable() {
  // A room enters the list once however often it is enabled, and the version rises only on a real
  // change, which spares the cell index needless rebuilds.
  if (std::ranges::find(allRooms, this) == allRooms.end()) {
    allRooms.push_back(this);
    ++listVersion_;
  }
}

void DungeonRoom::OnDisable() {
  // A room that was not listed leaves the version alone.
  if (std::erase(allRooms, this) > 0) ++listVersion_;
}

void DungeonRoom::Start() {
  gameManager = GameManager::main;
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // An authored line is kept; otherwise the search starts at the topmost parent.
  if (!pointLineRenderer) {
    if (engine::Transform* line = transform().root()->Find("PointLine")) {
      pointLineRenderer = line->gameObject().GetComponent<engine::LineRenderer>();
    }
  }
  if (pointLineRenderer && pointLineRenderer->transform().childCount() > 0) {
    // The line's first child serves as the arrow and stays hidden until a path preview shows it.
    targetImage = pointLineRenderer->transform().GetChild(0);
    targetImage->gameObject().SetActive(false);
  }
}

void DungeonRoom::Update() {
  engine::SpriteRenderer* sprite = spriteRenderer.get();
  if (!sprite || !sprite->enabled() || transform().position().x >= kFadeInRightEdge || sprite->color.a >= 1) return;
  // The cap makes the fade end at exactly 1, where the test above stops it. From alpha 0.5, a
  // frame of 0.1 s gives 0.625. The colour is reset to white on the way.
  sprite->color = {1, 1, 1, std::min(sprite->color.a + kFadeInRate * engine::Time::deltaTime(), 1.0f)};
}
