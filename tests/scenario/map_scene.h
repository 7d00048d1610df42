#pragma once
// The scene "Game" with a small floor laid by hand in place of the one the scene built: rows
// top first, one character a room, the hero in room 'a' and the map shown; the rooms are
// clicked through the pointer as the player clicks them.
#include <map>
#include <string>
#include <vector>

#include "battle_scene.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"

namespace scenario {

class MapScene : public BattleScene {
 protected:
  using GameObject = engine::GameObject;
  using Type = DungeonEvent::DungeonEventType;

  /// The run with the floor laid out (rows top first, one character a room) and the map shown,
  /// the hero in room 'a'.
  void OpenFloor(const std::vector<std::string>& rows) {
    Open({Character::CharacterName::Dadod, {"Rat"}});
    LangaugeManager::main->ChooseLanague(0);
    GameObject* parent = GameObject::FindWithTag("RoomsParent");
    ASSERT_NE(parent, nullptr);
    parent->transform().SetLocalPosition({0, -2, 2});
    // The scene built the run's first floor; this one is laid by hand in its place.
    engine.RunSeconds(0.5f);
    for (engine::Transform* built : std::vector(parent->transform().children())) {
      engine::DestroyImmediate(&built->gameObject());
    }
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        if (rows[r][c] == '.') continue;
        GameObject* room = engine::Instantiate(std::string("DungeonRoom"), {}, 0, &parent->transform());
        room->transform().SetLocalPosition({float(c) - 3, float(rows.size() - 1 - r), 0});
        rooms[rows[r][c]] = room->GetComponent<DungeonRoom>();
      }
    }
    engine.RunFrames(1);
    for (auto& [name, room] : rooms) room->ChooseSprite();
    hero = DungeonPlayer::main;
    ASSERT_NE(hero, nullptr) << "the scene keeps the hero's figure on the map";
    const Vector2 start = rooms.at('a')->position();
    hero->transform().SetPosition({start.x, start.y, 1});
    ClickButton(*GameObject::FindWithTag("MapButton"));
    engine.RunSeconds(1);
  }

  DungeonEvent& Event(char room, Type type, bool passable) {
    GameObject* go = GameObject::Create("Event", &rooms.at(room)->transform());
    auto* event = go->AddComponent<DungeonEvent>();
    event->dungeonEventType = type;
    event->passable = passable;
    return *event;
  }

  /// A click on the room: the pointer pressed and let go over it.
  void Click(char room) {
    ClickAt(rooms.at(room)->position());
  }

  /// The hero's walk and its arrival are over.
  bool Arrived() {
    return engine.RunUntil([&] { return !hero->isMoving && !run->travelling && hero->runningCoroutineCount() == 0; }, 10);
  }

  std::map<char, DungeonRoom*> rooms;
  DungeonPlayer* hero = nullptr;
};

}  // namespace scenario
