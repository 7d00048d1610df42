/*
 * Lays one fight next to the hero in three steps: find the hero's room, turn the names into enemy
 * templates, then make a room on a free side with an enemy event under it. Each failure returns
 * null, and both the hero and the names are checked before anything is created, so a wrong name
 * leaves the floor as it was.
 */
#include "app/fight_room.h"

#include <algorithm>
#include <array>

#include "combat/enemy.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"

namespace app {

DungeonRoom* LayFightBesideHero(const std::vector<std::string>& enemies) {
  const DungeonPlayer* figure = DungeonPlayer::main;
  const DungeonRoom* here = figure ? figure->FindClosestRoom() : nullptr;
  if (!here) {
    engine::Debug::LogError("The hero stands in no room: no fight is laid");
    return nullptr;
  }
  // A fight sets its first figure rightmost: the line is named left to right.
  std::vector<engine::Ref<engine::GameObject>> figures;
  for (auto name = enemies.rbegin(); name != enemies.rend(); ++name) {
    engine::GameObject* original = engine::Templates::Get(*name);
    if (!original || !original->GetComponent<Enemy>()) {
      engine::Debug::LogError("No enemy template named " + *name + ": no fight is laid");
      return nullptr;
    }
    figures.emplace_back(original);
  }
  const engine::Vector3 at = here->transform().position();
  // Sides are tried in this order: with the hero's room at (3, 2) and a room at (4, 2), the fight
  // goes to (2, 2).
  constexpr std::array<engine::Vector2, 4> kSides{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};
  for (const engine::Vector2 side : kSides) {
    const engine::Vector3 cell{at.x + side.x, at.y + side.y, at.z};
    if (DungeonRoom::GetRoom(cell.x, cell.y)) continue;
    engine::GameObject* made = engine::Instantiate(std::string("DungeonRoom"), cell, 0, here->transform().parent());
    if (!made) return nullptr;
    auto* fight = engine::GameObject::Create("Fight", &made->transform())->AddComponent<DungeonEvent>();
    fight->dungeonEventType = DungeonEvent::DungeonEventType::Enemy;
    // Moving the list inside the loop is sound because this pass always returns below.
    fight->itemsToSpawn = std::move(figures);
    DungeonRoom::ChooseAllSpritesInArea(cell.x, cell.y);
    return made->GetComponent<DungeonRoom>();
  }
  engine::Debug::LogError("Every side of the hero's room is taken: no fight is laid");
  return nullptr;
}

}  // namespace app
