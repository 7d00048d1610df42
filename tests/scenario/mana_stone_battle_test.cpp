// A mana-cost item in battle, played through the mouse: held, the ember wand beside a mana shard
// draws its mana line to the shard; in battle it is used from its item menu, the mana is paid
// from the shard, whose count falls, and the action point from the hero.
#include "backpack/connection_manager.h"
#include "battle_scene.h"
#include "heroes/mana_stone.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;

TEST_F(BattleScene, AManaCostIsPaidFromTheConnectedStone) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Mana Shard", "Ember Wand"});
  ItemMovement* shard = Item("Mana Shard");
  ItemMovement* wand = Item("Ember Wand");
  ASSERT_TRUE(shard && wand);
  ManaStone* stone = shard->GetComponent<ManaStone>();
  ASSERT_NE(stone, nullptr);
  // The wand stands two squares tall in the middle column, carried by its lower square; the
  // shard stands beside that square.
  DragAndDrop(At(*wand) - Vector2{0, 0.5f}, {0, 1});
  DragAndDrop(At(*shard), {-1, 1});
  ASSERT_EQ(At(*wand), (Vector2{0, 1.5f}));
  ASSERT_EQ(At(*shard), (Vector2{-1, 1}));
  Press(At(*wand) - Vector2{0, 0.5f});
  engine.RunFrames(5);
  ASSERT_TRUE(ConnectionManager::main);
  EXPECT_FALSE(ConnectionManager::main->lines.empty()) << "the held wand shows the stone it draws on";
  Release();
  SettleAction();
  EXPECT_TRUE(ConnectionManager::main->lines.empty());
  ASSERT_EQ(At(*wand), (Vector2{0, 1.5f}));

  ClickButton(*harness->startBattleButton);
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const int mana = stone->currentPower;
  const int enemyHealth = EnemyHealth();
  ASSERT_GT(mana, 0);

  Tap(At(*wand));
  engine::GameObject* use = MenuButton(Command::useItem);
  ASSERT_NE(use, nullptr);
  ClickButton(*use);
  EXPECT_EQ(stone->currentPower, mana - 1);
  EXPECT_EQ(hero->AP, hero->APperTurn - 1);
  EXPECT_LT(EnemyHealth(), enemyHealth);
}

}  // namespace
}  // namespace scenario
