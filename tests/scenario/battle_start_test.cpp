// Opening the battle scene: a new run gives the hero his bag and the fight waits in the next
// room; the player walks in, the enemy line stands and the first player turn begins.
#include <set>

#include "backpack/grid_square.h"
#include "battle_scene.h"

namespace scenario {
namespace {

TEST_F(BattleScene, DadodStartsWithAThreeByThreeBagFacingTwoEnemies) {
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}});
  EXPECT_EQ(GridSquare::allGrids.size(), 9u);
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::open);
  EXPECT_EQ(hero->stats->health, hero->chosenCharacter->startingHealth);

  StartBattle();
  EXPECT_TRUE(BattleStarted());
  ASSERT_EQ(enemies().size(), 2u);
  EXPECT_LT(enemies()[0]->transform().position().x, enemies()[1]->transform().position().x);
  EXPECT_TRUE(enemies()[0]->gameObject().name.starts_with("Rat")) << enemies()[0]->gameObject().name;
  EXPECT_GT(enemies()[0]->transform().position().x, hero->transform().position().x);
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  EXPECT_EQ(hero->AP, hero->APperTurn);
  EXPECT_TRUE(run->endTurnButton->activeSelf());
  ClickButton(*run->endTurnButton);
  ASSERT_TRUE(RunUntilPlayerTurn(2));
}

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

// Once the hero has walked into the fight, the pad's north face button ends the turn.
TEST_F(BattleScene, APadEndsTheTurn) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  input.ConnectPad();
  auto pad = [&](engine::GamepadButton button) {
    input.PressPadButton(button);
    engine.RunFrames(2);
    input.ReleasePadButton(button);
    SettleAction();
  };
  StartBattle();
  ASSERT_TRUE(BattleStarted());
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  pad(engine::GamepadButton::North);
  EXPECT_TRUE(RunUntilPlayerTurn(2));
}

}  // namespace
}  // namespace scenario
