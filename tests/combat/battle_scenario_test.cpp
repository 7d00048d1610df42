// A whole battle through the headless loop: a dozen items, one enemy, three turns ended by the
// player, the enemy dying in the fourth; every trigger answered, in order.
#include "battle_fixture.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;

class BattleScenarioTest : public BattleTest {};

TEST_F(BattleScenarioTest, ThreeTurnsAndTheEndAnswerEveryTriggerInOrder) {
  // Top row, left to right, answers first.
  GridItem("Drum", {1, 2}, {Trigger::onTurnStart});
  GridItem("Flag", {0, 2}, {Trigger::onTurnStart, Trigger::onTurnEnd});
  GridItem("Horn", {2, 1}, {Trigger::onCombatStart});
  GridItem("Seal", {0, 0}, {Trigger::endOfActions});
  GridItem("Cup", {3, 0}, {Trigger::onCombatEnd});
  GridItem("Shard", {3, 2}, {Trigger::onTakeDamage});  // nobody is hurt
  const engine::Ref<Item2> loose = GridItem("Loose", {5, 5}, {Trigger::onTurnStart});  // destroyed in the battle
  loose->itemMovement->inGrid = false;
  for (int i = 0; i < 5; ++i) GridItem("Filler" + std::to_string(i), {float(i), 3.0f});
  Enemy* enemy = AnEnemy(4);
  engine.RunFrames(1);

  flow->StartCombat();
  for (int turn = 1; turn <= 3; ++turn) {
    ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::playerTurn && flow->turnNumber == turn; }));
    flow->EndTurn();
  }
  ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::playerTurn && flow->turnNumber == 4; }));
  enemy->dead = true;
  ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::outOfBattle && !flow->endingCombat; }));

  const std::string end = Entry("Seal", Trigger::endOfActions);
  const std::vector<std::string> turnStart{end, Entry("Flag", Trigger::onTurnStart), Entry("Drum", Trigger::onTurnStart), end};
  const std::vector<std::string> turnEnd{Entry("Flag", Trigger::onTurnEnd), end};
  std::vector<std::string> expected{end, end};  // the loose item left behind, the constants at combat start
  expected.push_back(end);                 // the constants at the turn start
  expected.insert(expected.end(), {Entry("Horn", Trigger::onCombatStart), Entry("Flag", Trigger::onTurnStart),
                                   Entry("Drum", Trigger::onTurnStart), end});
  for (int turn = 2; turn <= 4; ++turn) {
    expected.insert(expected.end(), turnEnd.begin(), turnEnd.end());
    expected.insert(expected.end(), turnStart.begin(), turnStart.end());
  }
  expected.insert(expected.end(), {Entry("Flag", Trigger::onTurnEnd), Entry("Cup", Trigger::onCombatEnd), end});
  EXPECT_EQ(journal, expected);
  EXPECT_TRUE(!loose || loose->destroyed) << "left outside the bag when the battle began";
  EXPECT_EQ(gameManager->announcements,
            (std::vector<std::string>{"gmb", "gmet", "gmpt", "gmet", "gmpt", "gmet", "gmpt", "gm12"}))
      << "the battle's start, each side's turns, and the victory";
  EXPECT_FALSE(flow->isCheckingEffects);
  EXPECT_TRUE(flow->combatStats.empty());
}

}  // namespace
