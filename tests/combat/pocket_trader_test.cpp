// The end of a combat applies the deal of only one "Pocket Trader", however many the bag holds.
#include "battle_fixture.h"
#include "platform/core/templates.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;

class PocketTraderTest : public BattleTest {
 protected:
  /// A trader in the bag whose deal at the end of combat creates one copy of the template.
  Item2* Trader(engine::Vector2 cell, engine::GameObject& deal) {
    Item2* trader = GridItem("Pocket Trader", cell);
    auto create = std::make_shared<Item2::CreateEffect>();
    create->trigger = std::make_shared<Item2::Trigger>();
    create->trigger->trigger = Trigger::onCombatEnd;
    create->itemsToCreate.emplace_back(&deal);
    trader->createEffects.push_back(create);
    return trader;
  }
};

TEST_F(PocketTraderTest, OfTwoTradersAtTheEndOfACombatOnlyTheFirstApplies) {
  engine::GameObject* deal = engine::Templates::Create("Trade Goods");
  deal->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  deal->AddComponent<ItemMovement>();
  deal->AddComponent<Item2>();
  Trader({0, 0}, *deal);
  Trader({1, 0}, *deal);
  Enemy* enemy = AnEnemy(3);
  engine.RunFrames(1);
  flow->StartCombat();
  ASSERT_TRUE(RunUntilPhase(Phase::playerTurn));
  EXPECT_FALSE(flow->isPocketTradered);
  enemy->dead = true;
  ASSERT_TRUE(engine.RunUntil([&] { return flow->battlePhase == Phase::outOfBattle && !flow->endingCombat; }));
  EXPECT_EQ(stats->GetStat("Items created"), 1);
  EXPECT_TRUE(flow->isPocketTradered);
  int copies = 0;
  for (Item2* item : Item2::allItems) copies += item->gameObject().name == "Trade Goods(Clone)";
  EXPECT_EQ(copies, 1);
}

}  // namespace
