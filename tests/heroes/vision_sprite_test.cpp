// The vision of the chosen boss: it takes the look of the boss's group among the current level's
// enemy groups (the last such group when there are several) and keeps its mist without one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pixel_art_sprites.h"
#include "dungeon/dungeon_spawner.h"
#include "dungeon/enemy_encounter2.h"
#include "heroes/item_part_templates.h"
#include "heroes/vision_sprite.h"
#include "platform/core/source_tree.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/headless_engine.h"
#include "run/game_manager.h"

namespace {

using Property = DungeonSpawner::DungeonProperty;

/// One enemy group of the level: its first enemy's name and that enemy's look.
struct Group {
  std::string leader;
  std::string sprite;
  bool flipX = false;
};

struct VisionCase {
  const char* what;
  std::string chosenBoss;
  std::vector<Group> groups;
  /// The picture the vision shows: "" for its own mist.
  std::string shown;
  bool flipX = false;
};

class VisionSpriteTest : public ::testing::TestWithParam<VisionCase> {
 protected:
  VisionSpriteTest() {
    engine::GameObject* run = engine::GameObject::Create("Run");
    gameManager = run->AddComponent<GameManager>();
    spawner = run->AddComponent<DungeonSpawner>();
    gameManager->dungeonLevel = std::make_shared<DungeonLevel>();
    ItemPartTemplates::RegisterAll();
  }

  /// An enemy template whose picture stands on a child, as the enemies' own do.
  static engine::GameObject* Enemy(const Group& group) {
    engine::GameObject* enemy = engine::GameObject::Create(group.leader);
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform().SetParent(&enemy->transform());
    auto* renderer = body->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = PixelArtSprites::Get(group.sprite);
    renderer->flipX = group.flipX;
    return enemy;
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  GameManager* gameManager = nullptr;
  DungeonSpawner* spawner = nullptr;
};

TEST_P(VisionSpriteTest, ShowsTheChosenBossOfTheLevel) {
  const VisionCase& c = GetParam();
  spawner->SetDungeonPropertyString(Property::Type::chosenBoss, c.chosenBoss);
  for (const Group& group : c.groups) {
    auto encounter = std::make_shared<DungeonLevel::EnemyEncounter2>();
    encounter->enemiesInGroup = {Enemy(group), Enemy({"Rat", "enemies/Zizar"})};
    gameManager->dungeonLevel->enemyEncounters.push_back(std::move(encounter));
  }

  engine::GameObject* vision = engine::Instantiate(std::string("BossVision"), engine::Vector3{});
  ASSERT_NE(vision, nullptr);
  ASSERT_NE(vision->GetComponent<VisionSprite>(), nullptr);
  const auto* picture = vision->GetComponentInChildren<engine::SpriteRenderer>(true);
  ASSERT_NE(picture, nullptr);
  const engine::SpritePtr mist = picture->sprite;
  ASSERT_NE(mist, nullptr) << "the vision's own picture";
  engine.RunFrames(1);

  EXPECT_EQ(picture->sprite, c.shown.empty() ? mist : PixelArtSprites::Get(c.shown)) << c.what;
  EXPECT_EQ(picture->flipX, c.flipX) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, VisionSpriteTest,
    ::testing::Values(
        VisionCase{"no boss chosen", "", {{"Magpie", "events/Locket", true}}, "", false},
        VisionCase{"no group of the boss", "Zizar", {{"Magpie", "events/Locket", true}}, "", false},
        VisionCase{"one group", "Magpie", {{"Rat", "events/Courier"}, {"Magpie", "events/Locket", true}}, "events/Locket", true},
        VisionCase{"the last group wins", "Magpie",
                   {{"Magpie", "events/Locket", true}, {"Magpie", "events/Courier", false}}, "events/Courier", false},
        VisionCase{"only the first enemy names a group", "Rat", {{"Magpie", "events/Locket", true}}, "", false}));

}  // namespace
