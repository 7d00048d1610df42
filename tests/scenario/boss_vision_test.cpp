// The vision of the chosen boss in the scene "Game": once the floor spawner has chosen the boss
// of the run's level, a vision placed on the map shows that boss's look.
#include "battle_scene.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"

namespace scenario {
namespace {

using Property = DungeonSpawner::DungeonProperty;

class BossVision : public BattleScene {};

TEST_F(BossVision, ShowsTheBossChosenForTheRunsLevel) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  DungeonSpawner* spawner = DungeonSpawner::main;
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(run->dungeonLevel, nullptr) << "the run plays a level";
  spawner->ClearPropertiesByType(Property::Type::chosenBoss);
  spawner->SetBoss();
  const std::string boss = spawner->GetDungeonPropertyString(Property::Type::chosenBoss);
  ASSERT_FALSE(boss.empty()) << "the level has boss groups";
  const engine::SpriteRenderer* look = nullptr;
  for (const auto& group : run->dungeonLevel->enemyEncounters) {
    if (group && !group->enemiesInGroup.empty() && group->enemiesInGroup.front()->name == boss) {
      look = group->enemiesInGroup.front()->GetComponentInChildren<engine::SpriteRenderer>(true);
    }
  }
  ASSERT_NE(look, nullptr) << boss;
  ASSERT_NE(look->sprite, nullptr) << boss;

  engine::GameObject* vision = engine::Instantiate(std::string("BossVision"), engine::Vector3{4, 2, 0});
  ASSERT_NE(vision, nullptr);
  engine.RunFrames(1);
  const auto* picture = vision->GetComponentInChildren<engine::SpriteRenderer>(true);
  EXPECT_EQ(picture->sprite, look->sprite) << "the vision shows " << boss;
  EXPECT_EQ(picture->flipX, look->flipX);
}

}  // namespace
}  // namespace scenario
