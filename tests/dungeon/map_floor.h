#pragma once
// A small fixed floor for the map's tests: rooms drawn as a picture, one character a room, the
// hero's figure in one of them, events and shamblers put where a test wants them.
//
//   MapFloor floor({"a.b",
//                   "ccc"});    // 'a' at (0, 1), 'b' at (2, 1), the bottom row at y 0
//   floor.Event('b', DungeonEvent::DungeonEventType::Chest, /*passable=*/false);
#include <map>
#include <string>
#include <vector>

#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "dungeon/dungeon_room_selector.h"
#include "dungeon/dungeon_vadivazi.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

namespace map_test {

class MapFloor {
 public:
  /// The rows top first; any character but '.' is a room, named by it.
  explicit MapFloor(const std::vector<std::string>& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
      const float y = float(rows.size() - 1 - r);
      for (size_t c = 0; c < rows[r].size(); ++c) {
        if (rows[r][c] != '.') rooms_[rows[r][c]] = MakeRoom({float(c), y});
      }
    }
    RefreshConnections();
  }

  static void RefreshConnections() {
    for (DungeonRoom* room : DungeonRoom::GetAllRooms()) room->GetComponent<DungeonRoomSelector>()->RefreshRoomConnections();
  }

  DungeonRoom& Room(char name) { return *rooms_.at(name); }
  engine::Vector2 At(char name) { return Room(name).position(); }

  /// The hero's figure, standing in the room.
  DungeonPlayer& Hero(char name) {
    engine::GameObject* go = engine::GameObject::Create("DungeonPlayer");
    const engine::Vector2 at = At(name);
    go->transform().SetPosition({at.x, at.y, -2});
    return *go->AddComponent<DungeonPlayer>();
  }

  /// An event in the room, as its first child.
  DungeonEvent& Event(char name, DungeonEvent::DungeonEventType type, bool passable) {
    return Event(Room(name), type, passable);
  }
  DungeonEvent& Event(DungeonRoom& room, DungeonEvent::DungeonEventType type, bool passable) {
    engine::GameObject* go = engine::GameObject::Create("Event", &room.transform());
    go->transform().SetLocalPosition({0, 0, -1});
    auto* event = go->AddComponent<DungeonEvent>();
    event->dungeonEventType = type;
    event->passable = passable;
    return *event;
  }

  /// A sleeping shambler in the room, carrying its fight.
  DungeonVadivazi& Shambler(char name) {
    engine::GameObject* go = engine::GameObject::Create("Shambler", &Room(name).transform());
    go->transform().SetLocalPosition(DungeonVadivazi::kRestingPosition);
    go->AddComponent<engine::SpriteRenderer>();
    auto* event = go->AddComponent<DungeonEvent>();
    event->dungeonEventType = DungeonEvent::DungeonEventType::Vadivazi;
    event->passable = true;
    return *go->AddComponent<DungeonVadivazi>();
  }

 private:
  static DungeonRoom* MakeRoom(engine::Vector2 at) {
    engine::GameObject* go = engine::GameObject::Create("Room");
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<engine::BoxCollider2D>();
    auto* room = go->AddComponent<DungeonRoom>();
    go->AddComponent<DungeonRoomSelector>();
    return room;
  }

  std::map<char, DungeonRoom*> rooms_;
};

}  // namespace map_test
