// Serialisers of the floor map's components: a room with its walls, open sides, card and event,
// and the room selector that gives it its shape.
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "saves/serializers/serializer_groups.h"

namespace serializers {
namespace {

struct DungeonRoomFields {
  template <class F>
  static void Fields(DungeonRoom& room, F& fields) {
    fields("leftBlocked", room.leftBlocked);
    fields("rightBlocked", room.rightBlocked);
    fields("upBlocked", room.upBlocked);
    fields("downBlocked", room.downBlocked);
    fields("left", room.left);
    fields("right", room.right);
    fields("up", room.up);
    fields("down", room.down);
    fields("cardPrefab", room.cardPrefab);
    fields("dungeonEvent", room.dungeonEvent);
    EnabledFlag(room, fields);
  }
};

struct DungeonRoomSelectorFields {
  template <class F>
  static void Fields(DungeonRoomSelector& selector, F& fields) {
    fields("getRoomShape", selector.getRoomShape);
    fields("dungeonRoom", selector.dungeonRoom);
  }
};

}  // namespace

void RegisterDungeonSerializers() {
  engine::SaveComponents::RegisterWith<DungeonRoom, DungeonRoomFields>("DungeonRoom");
  engine::SaveComponents::RegisterWith<DungeonRoomSelector, DungeonRoomSelectorFields>("DungeonRoomSelector");
}

}  // namespace serializers
