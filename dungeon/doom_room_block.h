#pragma once
// DoomRoomBlock: the root of an authored room block, a small hand-made group of map rooms in
// local columns 0 to 2 and rows 0 to 4. When it starts it fills its attachment markers with
// random extra rooms and mirrors itself at random; the floor spawner then finds its edge rooms
// and joins neighbouring blocks by corridors of plain rooms.
#include "dungeon/dungeon_spawner.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

class DungeonPlaceholder;

class DoomRoomBlock : public engine::Cloneable<DoomRoomBlock> {
 public:
  using Type = DungeonSpawner::DungeonEventSpawn::Type;

  /// The plain room that corridors are made of.
  engine::Ref<engine::GameObject> roomPrefab;

  /// Opens every rightmost room whose slot is of `type` to the right, turns their slots into
  /// `mandatoryFight`, and returns one of them (drawn); none when no room has such a slot.
  engine::GameObject* GetRightBlock(Type type);
  /// The same for the leftmost rooms, opened to the left.
  engine::GameObject* GetLeftBlock(Type type);
  /// The first child (in child order) with a slot of `type` on itself or a descendant, or none.
  [[nodiscard]] engine::GameObject* GetBlockOfType(Type type) const;
  /// A corridor in the column right of the edge room at local `start`, from its height to the
  /// height of `end`: the first room opens left, the last right.
  void ConnectRooms(engine::Vector2 start, engine::Vector2 end);

  /// The first slot of `type` on the object or among its descendants, or none.
  [[nodiscard]] static DungeonPlaceholder* PlaceholderOfType(const engine::GameObject& object, Type type);

 protected:
  void Start() override;

 private:
  void FillAttachments();
  /// Mirrors every child's local position through the block's middle row or column, swapping
  /// the rooms' walls on that axis.
  void Mirror(bool vertical);
  engine::GameObject* OpenEdge(Type type, bool rightEdge);
};
