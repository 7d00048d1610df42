// The effect-trigger queue: its order, the end marker, the constant re-evaluation, the gathering
// gates and the deferred item status effects.
#include <algorithm>

#include "battle_fixture.h"

namespace {

using Trigger = Item2::Trigger::ActionTrigger;

// Reduces the waiting considerations to their trigger kinds, front of the queue first, so a test
// can compare the full order with one vector. Items, statuses and flags are dropped, so two queues
// that differ only in those look equal here.
std::vector<Trigger> QueuedKinds(const GameFlowManager& flow) {
  std::vector<Trigger> kinds;
  for (const auto& c : flow.queuedConsiderations) kinds.push_back(c.trigger);
  return kinds;
}

// Adds nothing to BattleTest and exists to give these tests their own suite name. The engine, the
// flow, the hero and the journal they share come from that base.
class EffectQueueTest : public BattleTest {};

// Checks the queue twice, first as it stands right after the call and then through the journal
// once it has drained. The item does not list constantClearWhile, so the cleared isnNewCheck flag
// is the sign here that this kind ran.
TEST_F(EffectQueueTest, IdleCheckConstantsRunsTheFourConstantKindsThenTheEndMarker) {
  GridItem("Clock", {0, 0}, {Trigger::constantExtraEarly, Trigger::constantEarly, Trigger::constant, Trigger::endOfActions});
  engine.RunFrames(1);
  flow->CheckConstants();
  // constantClearWhile ran at once (it clears the new-sequence flag); the rest wait in order.
  EXPECT_TRUE(flow->isCheckingEffects);
  EXPECT_FALSE(flow->isnNewCheck);
  EXPECT_EQ(QueuedKinds(*flow),
            (std::vector<Trigger>{Trigger::constantExtraEarly, Trigger::constantEarly, Trigger::constant, Trigger::endOfActions}));
  // The journal is complete only once the queue is idle. Its last entry shows that the end marker
  // is a real trigger that items answer, not just a separator.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Clock", Trigger::constantExtraEarly), Entry("Clock", Trigger::constantEarly),
                                               Entry("Clock", Trigger::constant), Entry("Clock", Trigger::endOfActions)}));
}

// The onUse trigger opens the sequence and is taken up at once, so it is missing from the expected
// queues. What is raised after it has to wait, and the single end marker stays last however many
// triggers come in.
TEST_F(EffectQueueTest, TriggersRaisedDuringASequenceAreQueuedBeforeOneEndMarker) {
  engine.RunFrames(1);
  flow->ConsiderAllEffectsPublic(Trigger::onUse, nullptr, {}, true, false);
  flow->ConsiderAllEffectsPublic(Trigger::onTurnEnd, nullptr, {}, true, false);
  // Raised after onTurnEnd but with true as its last argument, this trigger ends up in front of
  // it.
  flow->ConsiderAllEffectsPublic(Trigger::onScratch, nullptr, {}, true, true);
  EXPECT_EQ(QueuedKinds(*flow), (std::vector<Trigger>{Trigger::onScratch, Trigger::onTurnEnd, Trigger::endOfActions}));
  flow->CheckConstants();  // while busy: the constants jump the queue
  EXPECT_EQ(QueuedKinds(*flow), (std::vector<Trigger>{Trigger::constantClearWhile, Trigger::constantExtraEarly, Trigger::constantEarly,
                                                   Trigger::constant, Trigger::onScratch, Trigger::onTurnEnd, Trigger::endOfActions}));
  flow->CheckConstants();  // a second time replaces them rather than doubling them
  // Four constants, two waiting triggers and one end marker make 7. Had the second check added its
  // four constants again, the size would be 11.
  EXPECT_EQ(QueuedKinds(*flow).size(), 7u);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(flow->queuedConsiderations.empty());
}

// The items are created in an order that differs from the expected answers, so creation order
// cannot make the test pass. Rows count upwards: y = 1 is the top row, which gives (0, 1), then
// (1, 1), then (0, 0).
TEST_F(EffectQueueTest, CandidatesAnswerTopRowFirstLeftToRightAndGatesHoldItemsBack) {
  GridItem("TopRight", {1, 1}, {Trigger::onUse});
  GridItem("Bottom", {0, 0}, {Trigger::onUse});
  GridItem("TopLeft", {0, 1}, {Trigger::onUse});
  // This item and the two after it stand in the top row too, so if their gate let them through
  // they would show up in the journal, which is compared as a whole.
  Item2* disabled = GridItem("Disabled", {2, 1}, {Trigger::onUse});
  disabled->ChangeStatusEffectValue(Item2::ItemStatusEffect::Type::disabled, Item2::ItemStatusEffect::Length::permanent, 1);
  GridItem("Treat", {3, 1}, {Trigger::onUse})->itemType = {Item2::ItemType::Treat};
  // The item lists both triggers so that it can show both sides of the gate: silent on onUse, but
  // answering onDestroy below.
  GridItem("Outside", {4, 1}, {Trigger::onUse, Trigger::onDestroy})->itemMovement->inGrid = false;
  engine.RunFrames(1);
  flow->ConsiderAllEffectsPublic(Trigger::onUse, nullptr, {}, true, false);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("TopLeft", Trigger::onUse), Entry("TopRight", Trigger::onUse),
                                               Entry("Bottom", Trigger::onUse)}));
  journal.clear();
  flow->ConsiderAllEffectsPublic(Trigger::onDestroy, Item2::GetItemByName("Outside"), {}, true, false);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Outside", Trigger::onDestroy)})) << "outside the grid, only leaving triggers";
}

// The third argument lists the combatants a trigger concerns. The same item hears the same trigger
// with the enemy, with nobody and with the hero in that list, and answers only the last.
TEST_F(EffectQueueTest, SelfStatusTriggersReachOnlyTheCombatantsOwnItems) {
  GridItem("Thorns", {0, 0}, {Trigger::onTakeDamage});
  Status* enemy = Combatant(5);
  engine.RunFrames(1);
  flow->ConsiderAllEffectsPublic(Trigger::onTakeDamage, nullptr, {enemy}, true, false);
  // An empty list does not stand for everybody: a self status trigger that names no combatant
  // reaches no item here.
  flow->ConsiderAllEffectsPublic(Trigger::onTakeDamage, nullptr, {}, true, false);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(journal.empty());
  flow->ConsiderAllEffectsPublic(Trigger::onTakeDamage, nullptr, {hero}, true, false);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Thorns", Trigger::onTakeDamage)}));
}

// CheckForEffectQueue looks at what is still waiting. It is asked before and after the recursive
// trigger is queued, and the item itself lists no triggers, so the match depends on the queued
// entry and not on what the item could answer.
TEST_F(EffectQueueTest, CheckForEffectQueueFindsAQueuedTriggerHoldingTheItems) {
  Item2* item = GridItem("Loop", {0, 0});
  engine.RunFrames(1);
  flow->ConsiderAllEffectsPublic(Trigger::onUse, nullptr, {}, true, false);  // starts the sequence
  EXPECT_FALSE(flow->CheckForEffectQueue(Trigger::recursive, {item}));
  flow->ConsiderAllEffectsPublic(Trigger::recursive, item, {}, true, false);
  EXPECT_TRUE(flow->CheckForEffectQueue(Trigger::recursive, {item}));
  // With an empty item list the trigger kind alone decides the match.
  EXPECT_TRUE(flow->CheckForEffectQueue(Trigger::recursive, {}));
  // The onUse trigger opened the sequence and so is no longer waiting, and it was raised without
  // an item.
  EXPECT_FALSE(flow->CheckForEffectQueue(Trigger::onUse, {item}));
  ASSERT_TRUE(RunUntilIdle());
}

// Makes the same call twice, once idle and once during a sequence. The first takes effect at once,
// while the second has to outlast a constant re-evaluation and arrive with the end of the
// sequence.
TEST_F(EffectQueueTest, DeferredItemStatusesWaitForTheEndOfTheSequence) {
  using Type = Item2::ItemStatusEffect::Type;
  using Length = Item2::ItemStatusEffect::Length;
  Item2* item = GridItem("Lamp", {0, 0});
  engine.RunFrames(1);
  flow->AddItemStatusEffectToApplyAtEndOfQueuedActions(*item, Type::heavy, Length::permanent, 1);
  EXPECT_TRUE(item->CheckForStatusEffect(Type::heavy)) << "with no sequence running it applies at once";

  // Opens a sequence so that the next status is deferred instead of applied on the spot.
  flow->ConsiderAllEffectsPublic(Trigger::onUse, nullptr, {}, true, false);
  flow->AddItemStatusEffectToApplyAtEndOfQueuedActions(*item, Type::locked, Length::permanent, 1);
  flow->CheckConstants();  // a constant re-evaluation does not apply an end-only entry
  engine.RunFrames(2);
  // Without this the next check would prove little, as a sequence that had already ended would
  // have applied the status.
  ASSERT_TRUE(flow->isCheckingEffects);
  EXPECT_FALSE(item->CheckForStatusEffect(Type::locked));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(item->CheckForStatusEffect(Type::locked));
  EXPECT_TRUE(flow->itemStatusEffectsToApplyAtEndOfQueuedActions.empty());
}

// Fills the deferred list by hand with a discard and a banish for one carving, a discard for
// another and an entry without an item. Afterwards the source of each status tells whether its
// entry was applied.
TEST_F(EffectQueueTest, ABanishedCarvingIsNotAlsoDiscarded) {
  using Type = Item2::ItemStatusEffect::Type;
  Item2* carving = GridItem("Carving", {0, 0});
  Item2* other = GridItem("Other", {1, 0});
  engine.RunFrames(1);
  // An applied entry takes its name as its source.
  std::vector<std::shared_ptr<Item2::ItemStatusEffect>> statuses;
  // Builds one deferred entry and keeps a second owner of its status in statuses. That way the
  // source can still be read after the flow has dropped the entry, at the index given by the order
  // of the calls below.
  const auto entry = [&](Item2* item, Type type, const char* name) {
    auto status = std::make_shared<Item2::ItemStatusEffect>();
    status->type = type;
    statuses.push_back(status);
    auto effect = std::make_shared<Item2::Effect>();
    effect->itemStatusEffect.push_back(status);
    return GameFlowManager::ItemStatusEffectToApplyAtEndOfQueuedActions(name, item, effect, false);
  };
  flow->ConsiderAllEffectsPublic(Trigger::onUse, nullptr, {}, true, false);
  // A reference, not a copy: the entries must land in the flow's own list, and the later emptiness
  // check must see that list.
  auto& deferred = flow->itemStatusEffectsToApplyAtEndOfQueuedActions;
  deferred.push_back(entry(carving, Type::DiscardCarving, "discard"));
  deferred.push_back(entry(other, Type::DiscardCarving, "other discard"));
  // The banish stands behind the discard of the same carving and still cancels it, so the outcome
  // cannot depend on the banish coming first. The discard of the other item goes through.
  deferred.push_back(entry(carving, Type::BanishCarving, "banish"));
  // An entry whose item is null is removed from the list without being applied, so its source
  // stays empty.
  deferred.push_back(entry(nullptr, Type::heavy, "gone"));
  flow->CheckConstants();
  engine.RunFrames(1);  // the constantClearWhile consideration has applied what it may
  EXPECT_TRUE(deferred.empty());
  EXPECT_EQ(statuses[0]->source, "");
  EXPECT_EQ(statuses[1]->source, "other discard");
  EXPECT_EQ(statuses[2]->source, "banish");
  EXPECT_EQ(statuses[3]->source, "");
  ASSERT_TRUE(RunUntilIdle());
}

}  // namespace
