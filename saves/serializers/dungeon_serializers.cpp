// Serialisers of the floor map's components: a room with its walls, open sides, card and event,
// the room selector that gives it its shape, the room's event with its properties and the items
// it keeps, the hero's figure and the shambler. Visibility is not stored: the loader recomputes it.
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "dungeon/dungeon_vadivazi.h"
#include "items/item2.h"
#include "platform/ui/world_text.h"
#include "saves/serializers/serializer_groups.h"

// EventProperty is a plain value inside an event and not a component, so it gets a SaveFieldsOf
// specialisation and no registered name. It stands outside the serializers namespace, as a
// specialisation must be declared in a namespace enclosing the template, and ahead of
// DungeonEventFields, whose eventProperties list needs it.
template <>
struct engine::SaveFieldsOf<DungeonEvent::EventProperty> {
  template <class F>
  static void Fields(DungeonEvent::EventProperty& property, F& fields) {
    fields("type", property.type);
    fields("value", property.value);
    fields("values", property.values);
  }
};

namespace serializers {
namespace {

// A room refers to its event but does not contain the event's data; that is listed by
// DungeonEventFields. The selector and the hero's figure point back to the room in the same way,
// so these lists depend on each other's objects being restored.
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

struct DungeonEventFields {
  template <class F>
  static void Fields(DungeonEvent& event, F& fields) {
    fields("caveIn", event.caveIn);
    fields("passable", event.passable);
    fields("dungeonEventType", event.dungeonEventType);
    fields("itemsToSpawn", event.itemsToSpawn);
    fields("exitPrefab", event.exitPrefab);
    // The plural helper takes the whole list of pictures; the shambler's single picture uses
    // SpriteByName.
    SpritesByName("sprites", event.sprites, fields);
    fields("destroyParticles", event.destroyParticles);
    fields("turnsToExpire", event.turnsToExpire);
    fields("text", event.text);
    // Each element goes by the EventProperty list at the top of the file, so a new member of that
    // struct is added there, not here.
    fields("eventProperties", event.eventProperties);
    fields("doorNumber", event.doorNumber);
    fields("storedItems", event.storedItems);
  }
};

struct DungeonPlayerFields {
  template <class F>
  static void Fields(DungeonPlayer& figure, F& fields) {
    fields("footStepPrefab", figure.footStepPrefab);
    fields("dungeonEvent", figure.dungeonEvent);
    fields("cardPrefab", figure.cardPrefab);
    // The figure's place on the map is held as a link to a room, next to the last space it stood
    // on.
    fields("room", figure.room);
    fields("lastSpace", figure.lastSpace);
  }
};

struct DungeonVadivaziFields {
  template <class F>
  static void Fields(DungeonVadivazi& shambler, F& fields) {
    fields("asleep", shambler.asleep);
    SpriteByName("awakeSprite", shambler.awakeSprite, fields);
    fields("effectPrefab", shambler.effectPrefab);
  }
};

}  // namespace

// Only component types are registered, each under the name its saves use. A new field goes into
// the matching list above; a new component needs both a list and a line here.
void RegisterDungeonSerializers() {
  engine::SaveComponents::RegisterWith<DungeonRoom, DungeonRoomFields>("DungeonRoom");
  engine::SaveComponents::RegisterWith<DungeonRoomSelector, DungeonRoomSelectorFields>("DungeonRoomSelector");
  engine::SaveComponents::RegisterWith<DungeonEvent, DungeonEventFields>("DungeonEvent");
  engine::SaveComponents::RegisterWith<DungeonPlayer, DungeonPlayerFields>("DungeonPlayer");
  engine::SaveComponents::RegisterWith<DungeonVadivazi, DungeonVadivaziFields>("DungeonVadivazi");
}

}  // namespace serializers
