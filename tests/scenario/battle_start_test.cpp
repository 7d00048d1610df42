// Opening the battle scene: the harness sets up the hero's bag and the enemy line, the player
// starts the battle, and the first player turn begins.
#include <set>

#include "backpack/grid_square.h"
#include "battle_scene.h"

namespace scenario {
namespace {

TEST_F(BattleScene, DadodStartsWithAThreeByThreeBagFacingTwoEnemies) {
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}});
  EXPECT_EQ(GridSquare::allGrids.size(), 9u);
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::open);
  ASSERT_EQ(harness->enemies().size(), 2u);
  EXPECT_LT(harness->enemies()[0]->transform().position().x, harness->enemies()[1]->transform().position().x);
  EXPECT_EQ(harness->enemies()[0]->gameObject().name, "Rat");
  EXPECT_GT(harness->enemies()[0]->transform().position().x, hero->transform().position().x);
  EXPECT_EQ(hero->stats->health, hero->chosenCharacter->startingHealth);

  ClickButton(*harness->startBattleButton);
  EXPECT_TRUE(harness->BattleStarted());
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

// The pad's north face button starts the battle and ends the turn.
TEST_F(BattleScene, APadStartsTheBattleAndEndsTheTurn) {
  Open({Character::CharacterName::Dadod, {"Rat"}});
  input.ConnectPad();
  auto pad = [&](engine::GamepadButton button) {
    input.PressPadButton(button);
    engine.RunFrames(2);
    input.ReleasePadButton(button);
    SettleAction();
  };
  pad(engine::GamepadButton::North);
  ASSERT_TRUE(harness->BattleStarted());
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  pad(engine::GamepadButton::North);
  EXPECT_TRUE(RunUntilPlayerTurn(2));
}

}  // namespace
}  // namespace scenario
