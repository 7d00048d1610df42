// A mana-cost item in battle, played through the mouse: held, the ember wand beside a mana shard
// draws its mana line to the shard; in battle it is used from its item menu, the mana is paid
// from the shard, whose count falls on its label as a mana flow runs to the wand, and the action
// point from the hero.
#include "backpack/connection_manager.h"
#include "battle_scene.h"
#include "heroes/mana_flow.h"
#include "heroes/mana_stone.h"
#include "platform/ui/text_label.h"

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

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const int mana = stone->currentPower;
  const int enemyHealth = EnemyHealth();
  ASSERT_GT(mana, 0);
  ASSERT_TRUE(stone->amountText) << "the stone shows what it holds";
  EXPECT_EQ(stone->amountText->text(), std::to_string(mana) + "/" + std::to_string(stone->maxPower));

  Tap(At(*wand));
  engine::GameObject* use = MenuButton(Command::useItem);
  ASSERT_NE(use, nullptr);
  input.PressPointer(ScreenCentreOf(*use));
  engine.RunFrames(2);
  input.ReleasePointer();
  ASSERT_TRUE(engine.RunUntil([&] { return stone->currentPower < mana; }, 5));
  EXPECT_TRUE(ManaFlow::ManaFlowsExist()) << "the mana runs from the shard to the wand";
  SettleAction();
  EXPECT_EQ(stone->currentPower, mana - 1);
  EXPECT_EQ(hero->AP, hero->APperTurn - 1);
  EXPECT_LT(EnemyHealth(), enemyHealth);
  engine.RunSeconds(1);
  EXPECT_FALSE(ManaFlow::ManaFlowsExist());
  EXPECT_EQ(stone->amountText->text(), std::to_string(mana - 1) + "/" + std::to_string(stone->maxPower));
}

}  // namespace
}  // namespace scenario
