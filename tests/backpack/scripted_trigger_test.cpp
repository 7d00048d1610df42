// Scripted triggers: the conditions, the recursion and what a recursion costs.
#include "items/scripted_trigger.h"

#include <gtest/gtest.h>

#include "bag_fixture.h"
#include "heroes/energy_ball.h"
#include "heroes/ve8_manager.h"

namespace {

using Condition = ScriptedTrigger::ScriptedTriggerType;
using Kind = Item2::Trigger::ActionTrigger;

class ScriptedTriggerTest : public BagTest {
 protected:
  // The fields are set before the frame in which the trigger starts. The item member then points
  // to the newest charm, so a test that calls this in a loop works on the last one made.
  ScriptedTrigger* Make(Condition condition, int threshold) {
    item = Put("charm", 1, 1);
    auto* trigger = item->gameObject().AddComponent<ScriptedTrigger>();
    trigger->scriptedTriggerType = condition;
    trigger->triggerValue = threshold;
    trigger->triggerType = Kind::onUse;
    engine.RunFrames(1);
    return trigger;
  }
  /// What the trigger passes do: fire when the condition holds, and then recurse.
  int RunRecursions(ScriptedTrigger& trigger, int asked) {
    int fired = 0;
    for (int i = 0; i < asked; ++i) {
      if (!trigger.CheckTrigger2({Kind::recursive})) continue;
      // This leaves an entry in the queue. Without the erase below, the next request would find it
      // still waiting and be turned down without counting.
      trigger.ConsiderRecursion({Kind::recursive});
      ++fired;
      // The queue takes the recursion up before the next pass asks again, all in one sequence
      // (the counters reset when a sequence ends).
      std::erase_if(flow->queuedConsiderations, [](const auto& queued) { return queued.trigger == Kind::recursive; });
    }
    return fired;
  }
  Item2* item = nullptr;
};

TEST_F(ScriptedTriggerTest, ThresholdConditions) {
  struct Case {
    Condition condition;
    int threshold, armor, damageDealt;
    bool holds;
  };
  // Both block conditions include the threshold: at 5 armor with a threshold of 5,
  // whenMoreThanXBlock holds as well as whenEqualToOrLessThanXBlock. They part at 4, where the
  // first fails, and at 6, where the second does.
  for (const Case& c : {Case{Condition::whenMoreThanXBlock, 5, 5, 0, true}, Case{Condition::whenMoreThanXBlock, 5, 4, 0, false},
                        Case{Condition::whenEqualToOrLessThanXBlock, 5, 5, 0, true},
                        Case{Condition::whenEqualToOrLessThanXBlock, 5, 6, 0, false},
                        Case{Condition::whenDealtNoDamage, 0, 0, 0, true}, Case{Condition::whenDealtNoDamage, 0, 0, 1, false}}) {
    SCOPED_TRACE(testing::Message() << int(c.condition) << " armor " << c.armor << " damage " << c.damageDealt);
    ScriptedTrigger* trigger = Make(c.condition, c.threshold);
    player->stats->armor = c.armor;
    flow->combatStats.clear();
    if (c.damageDealt) flow->AddCombatStat(GameFlowManager::CombatStat::Type::damageDealt, c.damageDealt, nullptr);
    EXPECT_EQ(trigger->CheckTrigger2({Kind::onUse}), c.holds);
    EXPECT_FALSE(trigger->CheckTrigger2({Kind::onTurnEnd})) << "another trigger kind is not asked";
  }
}

TEST_F(ScriptedTriggerTest, RepeatMultipleTimesAllowsThresholdRecursionsUntilReset) {
  ScriptedTrigger* trigger = Make(Condition::repeatMultipleTimes, 3);
  trigger->recursive = true;
  // Of five passes three fire and the last two are refused. ResetTimesPerformed is static and
  // takes no trigger, yet this trigger can fire again after it.
  EXPECT_EQ(RunRecursions(*trigger, 5), 3);
  EXPECT_EQ(trigger->currentTimesPerformed, 3);
  ScriptedTrigger::ResetTimesPerformed();
  EXPECT_EQ(RunRecursions(*trigger, 1), 1);
}

TEST_F(ScriptedTriggerTest, ARecursionWaitingInTheQueueIsNotQueuedAgain) {
  ScriptedTrigger* trigger = Make(Condition::repeatMultipleTimes, 5);
  trigger->recursive = true;
  flow->ConsiderAllEffectsPublic(Kind::onTurnEnd, nullptr, {}, false, false);  // a sequence runs: new ones wait
  trigger->ConsiderRecursion({Kind::onUse});
  trigger->ConsiderRecursion({Kind::onUse});
  // The first request is queued and counted. The second finds it waiting and changes nothing, so
  // the count stays at 1 though the threshold would allow 5.
  EXPECT_EQ(trigger->currentTimesPerformed, 1);
}

TEST_F(ScriptedTriggerTest, InvincibleHitsThresholdIsAtLeastOne) {
  ScriptedTrigger* trigger = Make(Condition::repeatMultipleTimes, 0);
  trigger->recursive = true;
  trigger->triggerValueType = ScriptedTrigger::TriggerValueType::numberOfInvincbleHitsTaken;
  // The threshold is 0 and the test sets up no hits, yet one of three passes fires: the limit is
  // raised to 1, not taken as none at all.
  EXPECT_EQ(RunRecursions(*trigger, 3), 1);
}

TEST_F(ScriptedTriggerTest, DestroyedItemsAnswerOnlyOnDestroy) {
  ScriptedTrigger* trigger = Make(Condition::whenDealtNoDamage, 0);
  item->destroyed = true;
  EXPECT_FALSE(trigger->CheckTrigger2({Kind::onUse}));
  // The trigger's own kind is onUse, which alone was just refused. onDestroy in the same list is
  // what lets a destroyed item answer.
  EXPECT_TRUE(trigger->CheckTrigger2({Kind::onUse, Kind::onDestroy}));
}

TEST_F(ScriptedTriggerTest, InvisibleChargesAreConsumedWhenTheyFire) {
  ScriptedTrigger* trigger = Make(Condition::whenXInvisibleCharges, 2);
  auto charges = std::make_shared<Item2::ItemStatusEffect>();
  charges->type = Item2::ItemStatusEffect::Type::invisbleCharge;
  charges->length = Item2::ItemStatusEffect::Length::turns;
  charges->num = 2;
  item->activeItemStatusEffects.push_back(charges);
  // This check isn't a mere question: when it holds, it spends the charges. Two charges meet the
  // threshold of 2, the effect runs out and leaves the list, and the same check then fails.
  EXPECT_TRUE(trigger->CheckTrigger2({Kind::onUse}));
  EXPECT_TRUE(item->activeItemStatusEffects.empty());
  EXPECT_FALSE(trigger->CheckTrigger2({Kind::onUse}));
}

TEST_F(ScriptedTriggerTest, OnlyInCombatWaitsForABattle) {
  ScriptedTrigger* trigger = Make(Condition::whenDealtNoDamage, 0);
  trigger->onlyInCombat = true;
  EXPECT_FALSE(trigger->CheckTrigger2({Kind::onUse}));
  flow->battlePhase = GameFlowManager::BattlePhase::playerTurn;
  EXPECT_TRUE(trigger->CheckTrigger2({Kind::onUse}));
}

// An energy cost modified down to nothing still costs one unit per recursion, taken once: from
// the action points, or from the travelling energy while the circuit runs.
TEST_F(ScriptedTriggerTest, AFreedEnergyCostStillTakesOneUnitOnce) {
  for (const bool circuitRuns : {false, true}) {
    SCOPED_TRACE(circuitRuns ? "circuit runs" : "no circuit");
    ScriptedTrigger* trigger = Make(Condition::repeatMultipleTimes, 5);
    trigger->recursive = true;
    trigger->recursiveUsesCosts = true;
    auto cost = std::make_shared<Item2::Cost>();
    cost->baseValue = 1;
    // With a floor of zero the base of 1 and the modifier of -1 come to exactly 0, the case in
    // which the recursion still has to take its one unit.
    cost->lowestAllowedValue = Item2::Cost::LowestAllowedValue::zero;
    cost->costModifiers.push_back(
        std::make_shared<Item2::Cost::CostModifier>(Item2::Cost::CostModifier{Item2::Modifier::Length::forCombat, -1}));
    item->costs = {cost};
    player->AP = 3;
    auto* circuit = engine::GameObject::Create("Circuit");
    auto* ve8 = circuit->AddComponent<VE8Manager>();
    ve8->isRunning = circuitRuns;
    flow->battlePhase = GameFlowManager::BattlePhase::playerTurn;  // a circuit out of battle is cut off
    EnergyBall* ball = nullptr;  // energy travels only while the circuit runs
    if (circuitRuns) {
      ball = circuit->AddComponent<EnergyBall>();
      ball->energyValue = 3;
    }
    engine.RunFrames(1);

    trigger->ConsiderRecursion({Kind::onUse});
    EXPECT_EQ(trigger->currentTimesPerformed, 1);
    // Without a running circuit the unit comes from the action points, 3 to 2. With one they stay
    // at 3 and the ball goes from 3 to 2 instead.
    EXPECT_EQ(player->AP, circuitRuns ? 3 : 2);
    if (ball) {
      EXPECT_EQ(ball->energyValue, 2) << "one unit, not two";
    }
    // The circuit goes at the end of the round, so that the next round meets just its own.
    engine::DestroyImmediate(circuit);
  }
}

}  // namespace
