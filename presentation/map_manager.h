#pragma once
// MapManager: the floor map's mode. In `createRoom` (which authored events switch on) a marker
// follows the pointer over the map's cells and a press places a new room there, opening the
// sides of its neighbours towards it; presses on rooms meanwhile leave loose curses where they
// lie.
#include "platform/core/component.h"
#include "platform/core/math.h"

class MapManager : public engine::Cloneable<MapManager> {
 public:
  /// Stored by number: never reorder.
  enum class MapMode : int { move = 0, createRoom = 1 };

  /// The cells a room may be placed on, in the map's own coordinates.
  static constexpr float kMinX = -6, kMaxX = 6, kMinY = 0, kMaxY = 4;
  static constexpr float kMarkerZ = -3;

  MapMode mapMode = MapMode::move;
  /// The placement marker, while placing.
  engine::Ref<engine::GameObject> mapSelector;
  engine::Ref<engine::GameObject> roomPrefab;
  engine::Ref<engine::GameObject> mapSelectorPrefab;
  /// Parent of the rooms.
  engine::Ref<engine::Transform> map;

 protected:
  void Update() override;

 private:
  void PlaceRoom(engine::Vector3 cell);
  /// The marker's cell when it was last shown or hidden.
  engine::Vector3 shownCell_{1e9f, 1e9f, 0};
};
