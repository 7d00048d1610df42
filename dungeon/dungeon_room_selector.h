#pragma once
// DungeonRoomSelector: works out which sides of its room open onto a neighbour and gives the
// room the sprite of that shape, in one of the spawner's three variants.
#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine
class DungeonRoom;
class DungeonSpawner;

class DungeonRoomSelector : public engine::Cloneable<DungeonRoomSelector> {
 public:
  /// The number of room shapes: every set of open sides, "only up" sharing "none"'s sprite.
  static constexpr int kRoomShapes = 15;

  /// When set, the next frame makes every room selector choose its sprite.
  bool getRoomShape = false;
  engine::Ref<DungeonRoom> dungeonRoom;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<DungeonSpawner> dungeonSpawner;

  /// Recomputes the room's open sides from its walls and its neighbours' walls.
  void RefreshRoomConnections();
  /// Refreshes the open sides and gives the room the sprite of its shape.
  void ChooseSprite();
  /// Whether the neighbour in direction (dx, dy) of the point opens towards this room.
  [[nodiscard]] bool RoomHere(float x, float y, float dx, float dy) const;
  /// The index of the shape with these open sides into the spawner's sprite arrays.
  [[nodiscard]] static int ShapeIndex(bool left, bool right, bool up, bool down) noexcept;

 protected:
  void Start() override;
  void Update() override;
};
