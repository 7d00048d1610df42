#pragma once
// MapManager: the floor map's mode. In `createRoom` the room-placing tool is active and presses
// on rooms leave loose curses where they lie.
#include "platform/core/component.h"

class MapManager : public engine::Cloneable<MapManager> {
 public:
  /// Stored by number: never reorder.
  enum class MapMode : int { move = 0, createRoom = 1 };
  MapMode mapMode = MapMode::move;
};
