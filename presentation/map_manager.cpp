/*
 * Runs room placing while the mode is createRoom. Each frame Update turns the pointer into a map
 * cell and moves the marker there, and a press on a free cell goes to PlaceRoom. PlaceRoom puts
 * the room down, opens its neighbours towards it, removes the marker and returns to move mode,
 * which idles Update until the mode is switched again.
 */
#include "presentation/map_manager.h"

#include <algorithm>
#include <cmath>

#include "dungeon/dungeon_room.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"

namespace {

/// Halves go to the even number, as the map's cells are rounded.
float RoundHalfEven(float value) { return std::nearbyint(value); }

}  // namespace

void MapManager::Update() {
  if (mapMode != MapMode::createRoom || !mapSelectorPrefab) return;
  if (!map) {
    engine::GameObject* rooms = engine::GameObject::FindWithTag("RoomsParent");
    if (!rooms) return;
    map = &rooms->transform();
  }
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  const engine::Vector3 pointed{world.x, world.y, 0};
  // A new marker starts at the raw pointer position; snapping to a cell begins on the next frame.
  if (!mapSelector) {
    mapSelector = engine::Instantiate(*mapSelectorPrefab, pointed, 0, map.get());
    return;
  }
  const engine::Vector3 local = map->InverseTransformPoint(pointed);
  // Rounded first, then clamped: x 2.5 gives 2, 3.5 gives 4 and 6.4 gives 6.
  const engine::Vector3 cell{std::clamp(RoundHalfEven(local.x), kMinX, kMaxX), std::clamp(RoundHalfEven(local.y), kMinY, kMaxY),
                             kMarkerZ};
  mapSelector->transform().SetLocalPosition(cell);
  const auto roomAt = [this](engine::Vector3 at) {
    const engine::Vector3 p = map->TransformPoint({at.x, at.y, 0});
    return DungeonRoom::RoomAt({p.x, p.y});
  };
  // Rooms around the marker are looked up only when the cell changes. The starting 1e9 lies
  // outside the clamped range, so a new marker is checked on its first move.
  if (cell.x != shownCell_.x || cell.y != shownCell_.y) {
    shownCell_ = cell;
    const bool besideARoom = roomAt(cell + engine::Vector3{1, 0, 0}) || roomAt(cell + engine::Vector3{-1, 0, 0}) ||
                             roomAt(cell + engine::Vector3{0, 1, 0}) || roomAt(cell + engine::Vector3{0, -1, 0});
    mapSelector->SetActive(!roomAt(cell) && besideARoom);
  }
  // Tests the unrounded position: with x at 6.4 the marker rests on column 6, but a press places
  // nothing.
  const bool insideRange = local.x >= kMinX && local.x <= kMaxX && local.y >= kMinY && local.y <= kMaxY;
  if (insideRange && engine::Input::GetMouseButtonDown(0) && !roomAt(cell)) PlaceRoom(cell);
}

void MapManager::PlaceRoom(engine::Vector3 cell) {
  if (roomPrefab) {
    engine::GameObject* made = engine::Instantiate(*roomPrefab, map.get());
    made->transform().SetLocalPosition({cell.x, cell.y, 0});
    const auto neighbour = [this, cell](float dx, float dy) {
      const engine::Vector3 p = map->TransformPoint({cell.x + dx, cell.y + dy, 0});
      return DungeonRoom::RoomAt({p.x, p.y});
    };
    struct Side {
      float dx, dy;
      bool DungeonRoom::*facing;
    };
    // The neighbour at x - 1 has the new room on its right, so it clears rightBlocked, and so on
    // round the cell. The flag changes before the sprite is chosen again.
    for (const Side& side : {Side{-1, 0, &DungeonRoom::rightBlocked}, Side{1, 0, &DungeonRoom::leftBlocked},
                             Side{0, -1, &DungeonRoom::upBlocked}, Side{0, 1, &DungeonRoom::downBlocked}}) {
      if (DungeonRoom* room = neighbour(side.dx, side.dy)) {
        room->*side.facing = false;
        room->ChooseSprite();
      }
    }
    if (auto* room = made->GetComponent<DungeonRoom>()) room->ChooseSprite();
  }
  // Reached without a roomPrefab too, so placing ends either way.
  engine::Destroy(mapSelector.get());
  mapSelector = nullptr;
  // Without this reset, a later marker on the same cell would skip its visibility check.
  shownCell_ = {1e9f, 1e9f, 0};
  mapMode = MapMode::move;
}
