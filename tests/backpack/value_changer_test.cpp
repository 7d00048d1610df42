// Value changers and extended value changers: binding by placeholder, the live values, and the
// placeholder put back before a save.
#include "items/value_changer.h"

#include <gtest/gtest.h>

#include "bag_fixture.h"
#include "items/value_changer_ex.h"

namespace {

using Source = ValueChanger::ReplaceWithValue;
using ExSource = ValueChangerEx::ReplaceWithValue;
using ValueType = ValueChangerEx::ValueType;
// An extended changer finds the field it is to fill by a number like this: the field holds it
// beforehand, and the changer looks for the value given in its valueToReplace.
constexpr float kMod = ValueChangerEx::kModPlaceholder;

// The effect member keeps the last effect made by WithModifierEffect, so a test can watch what is
// written into the item without searching its modifiers.
class ValueChangerTest : public BagTest {
 protected:
  ValueChangerTest() {
    itemParent = engine::GameObject::Create("Items");
    itemParent->tag = "ItemParent";
  }

  /// An item under the item parent with one modifier effect holding `value`.
  Item2* WithModifierEffect(float value) {
    Item2* item = Put("gauge", 4, 2);
    item->transform().SetParent(&itemParent->transform());
    auto modifier = std::make_shared<Item2::Modifier>();
    effect = std::make_shared<Item2::Effect>();
    effect->value = value;
    modifier->effects.push_back(effect);
    item->modifiers.push_back(modifier);
    return item;
  }
  template <class Changer>
  Changer* Add(Item2* item, float placeholder) {
    auto* changer = item->gameObject().AddComponent<Changer>();
    // The placeholder is set before the frame is run, since the changer binds its field in that
    // frame.
    changer->valueToReplace = placeholder;
    engine.RunFrames(1);
    return changer;
  }

  engine::GameObject* itemParent = nullptr;
  std::shared_ptr<Item2::Effect> effect;
};

TEST_F(ValueChangerTest, CountsTimesTheMultiplierRoundDown) {
  Put("sword", 0, 0);
  Put("axe", 1, 0);
  Put("bow", 2, 0);
  Item2* gauge = WithModifierEffect(Item2::kUnset);
  auto* changer = gauge->gameObject().AddComponent<ValueChanger>();
  changer->replaceWithValue = Source::numOfItemType;
  changer->types = {Item2::ItemType::Weapon};
  changer->areas = {Item2::Area::board};
  changer->multiplier = 0.5f;
  // A Gem adds nothing to the count of weapons, so the result is 3 * 0.5 = 1.5, rounded down to 1.
  // Counted as a fourth weapon, the gauge would make it 2.
  gauge->itemType = {Item2::ItemType::Gem};
  engine.RunFrames(1);
  changer->ChangeValue();
  EXPECT_EQ(effect->value, 1) << "three weapons at a half each";

  // The field now holds 1 and no longer the placeholder, so with the binding dropped the search
  // can't go by the live value.
  changer->storedEffect = nullptr;
  changer->FindEffect();
  EXPECT_EQ(changer->storedEffect, effect) << "found again through the modifier's original value";
}

TEST_F(ValueChangerTest, SquaresAreCountedForTheGridType) {
  Item2* gauge = WithModifierEffect(Item2::kUnset);
  auto* changer = gauge->gameObject().AddComponent<ValueChanger>();
  changer->replaceWithValue = Source::numOfItemType;
  // Grid makes the changer count the bag's squares, not items. The gauge stands in a corner at (4,
  // 2), so the adjacent area holds two squares, and 2 * 1 = 2.
  changer->types = {Item2::ItemType::Grid};
  changer->areas = {Item2::Area::adjacent};
  changer->multiplier = 1;
  engine.RunFrames(1);
  changer->ChangeValue();
  EXPECT_EQ(effect->value, 2) << "the corner square has two neighbours";
}

TEST_F(ValueChangerTest, ASaveStoresThePlaceholderEvenUnderAnInactiveChild) {
  gameManager->goldAmount = 7;
  Item2* gauge = WithModifierEffect(Item2::kUnset);
  auto* child = engine::GameObject::Create("gauge part", &gauge->transform());
  auto childModifier = std::make_shared<Item2::Modifier>();
  auto childEffect = std::make_shared<Item2::Effect>();
  // Both effects belong to the gauge, so they need different placeholders; -5 is the one the
  // changer on the child looks for.
  childEffect->value = -5;
  childModifier->effects.push_back(childEffect);
  gauge->modifiers.push_back(childModifier);
  for (auto [object, placeholder] : {std::pair{&gauge->gameObject(), float(Item2::kUnset)}, std::pair{child, -5.0f}}) {
    auto* changer = object->AddComponent<ValueChanger>();
    changer->replaceWithValue = Source::gold;
    changer->multiplier = 1;
    changer->valueToReplace = placeholder;
  }
  engine.RunFrames(1);
  gauge->ApplyValueChangers();
  child->GetComponent<ValueChanger>()->ChangeValue();
  ASSERT_EQ(effect->value, 7);
  ASSERT_EQ(childEffect->value, 7);
  // The child is switched off after its changer has written, so the reset must find a changer on
  // an inactive object, and must not leave the object switched on.
  child->SetActive(false);

  ValueChanger::ResetAllValueChangesForSaving();
  EXPECT_EQ(effect->value, Item2::kUnset);
  EXPECT_EQ(childEffect->value, -5);
  EXPECT_FALSE(child->activeSelf());

  gauge->ApplyValueChangers();
  EXPECT_EQ(effect->value, 7) << "the next recomputation restores the live value";
}

TEST_F(ValueChangerTest, NothingChangesWhileSavingOrLoading) {
  gameManager->goldAmount = 4;
  Item2* gauge = WithModifierEffect(Item2::kUnset);
  auto* changer = gauge->gameObject().AddComponent<ValueChanger>();
  changer->replaceWithValue = Source::gold;
  changer->multiplier = 1;
  engine.RunFrames(1);
  saveManager->isSavingOrLoading = true;
  changer->ChangeValue();
  EXPECT_EQ(effect->value, Item2::kUnset);
}

// ---- extended value changers ----

TEST_F(ValueChangerTest, ExtendedSourcesAndWrites) {
  struct Case {
    const char* name;
    ExSource source;
    int floor;
    float baseValue;
    float expected;
  };
  // The source and the base value are added, so floor 4 with a base of 10 gives 14. The loop
  // number goes up between floors 17 and 18. A source that isn't known adds nothing, and the base
  // of 6 is written as it is.
  for (const Case& c : {Case{"Loop on floor 17", ExSource::Loop, 17, 0, 2}, Case{"Loop on floor 18", ExSource::Loop, 18, 0, 3},
                        Case{"Floor with a base", ExSource::Floor, 4, 10, 14},
                        Case{"unknown source writes the base", ExSource(57), 4, 6, 6}}) {
    SCOPED_TRACE(c.name);
    gameManager->floor = c.floor;
    Item2* gauge = WithModifierEffect(kMod);
    auto* changer = gauge->gameObject().AddComponent<ValueChangerEx>();
    changer->replaceWithValue = c.source;
    changer->baseValue = c.baseValue;
    changer->valueToReplace = kMod;
    // No call to ChangeValue follows: an extended changer binds its field and writes the first
    // value within this frame.
    engine.RunFrames(1);
    EXPECT_EQ(changer->valueType, ValueType::EffectValue);
    EXPECT_EQ(effect->value, c.expected);
  }
}

TEST_F(ValueChangerTest, TwoModChangersBindTheirOwnPlaceholders) {
  Item2* gauge = Put("gauge", 4, 2);
  auto limit = std::make_shared<Item2::LimitedUses>();
  limit->value = kMod - 1;
  auto cost = std::make_shared<Item2::Cost>();
  cost->baseValue = int(kMod);
  gauge->usesLimits.push_back(limit);
  gauge->costs.push_back(cost);
  gameManager->goldAmount = 2;
  for (float placeholder : {kMod - 1, kMod}) {
    auto* changer = gauge->gameObject().AddComponent<ValueChangerEx>();
    changer->replaceWithValue = ExSource::Gold;
    changer->valueToReplace = placeholder;
  }
  engine.RunFrames(1);
  const auto changers = gauge->gameObject().GetComponents<ValueChangerEx>();
  EXPECT_EQ(changers[0]->valueType, ValueType::UseLimit);
  EXPECT_EQ(changers[1]->valueType, ValueType::Cost) << "costs come first in the search, but hold the other placeholder";
  EXPECT_EQ(limit->value, 2);
  EXPECT_EQ(cost->baseValue, 2);
}

TEST_F(ValueChangerTest, ACostChangeBindingFollowsItsChangeWhenAnEarlierOneEnds) {
  using Change = Item2::Cost::CostModifier;
  using Length = Item2::Modifier::Length;
  Item2* gauge = Put("gauge", 4, 2);
  auto cost = std::make_shared<Item2::Cost>();
  cost->baseValue = 1;
  auto earlier = std::make_shared<Change>(Change{Length::forTurn, -1});
  auto bound = std::make_shared<Change>(Change{Length::forCombat, int(kMod)});
  // The bound change stands second, so that ending the one before it moves it to the front. A
  // binding kept as a position would then point past the end of the list.
  cost->costModifiers = {earlier, bound};
  gauge->costs.push_back(cost);
  gameManager->goldAmount = 2;
  auto* changer = Add<ValueChangerEx>(gauge, kMod);
  changer->replaceWithValue = ExSource::Gold;
  ASSERT_EQ(changer->valueType, ValueType::CostMod);

  gauge->RemoveModifiers({Length::forTurn}, -1);  // the earlier change ends
  ASSERT_EQ(cost->costModifiers, std::vector<std::shared_ptr<Change>>{bound});
  gameManager->goldAmount = 5;
  changer->ChangeValue();
  EXPECT_EQ(bound->value, 5) << "it still writes into its own change, now first in the list";
}

TEST_F(ValueChangerTest, ARaisedUseLimitAddsTheDifferenceToTheUsesLeft) {
  struct Case {
    int newLimit;
    float usesLeft;
  };
  // Raising the limit from 3 to 5 adds 2 to the 2 uses left and gives 4. Lowering it to 1 takes
  // nothing away: the uses left stay at 2, above the new limit.
  for (const Case& c : {Case{5, 4}, Case{1, 2}}) {
    SCOPED_TRACE(c.newLimit);
    auto limit = std::make_shared<Item2::LimitedUses>();
    limit->value = 3;
    limit->currentValue = 2;
    ValueChangerEx changer;
    changer.SetValue(limit, ValueType::UseLimit, float(c.newLimit));
    EXPECT_EQ(limit->value, c.newLimit);
    EXPECT_EQ(limit->currentValue, c.usesLeft);
  }
  auto fresh = std::make_shared<Item2::LimitedUses>();
  // A placeholder in the uses left marks a limit that hasn't been started, so no difference is
  // worked out.
  fresh->currentValue = kMod;
  ValueChangerEx changer;
  changer.SetValue(fresh, ValueType::UseLimit, 3);
  EXPECT_EQ(fresh->currentValue, 3) << "not started yet: the uses left become the limit";
}

TEST_F(ValueChangerTest, MovementRotationWritesWholeQuarterTurnsAndSavesThePlaceholder) {
  Item2* pusher = Put("pusher", 4, 2);
  pusher->transform().SetParent(&itemParent->transform());
  auto movement = std::make_shared<Item2::MovementEffect>();
  movement->rotationAmount = kMod;
  pusher->movementEffects.push_back(movement);
  auto* changer = pusher->gameObject().AddComponent<ValueChangerEx>();
  changer->replaceWithValue = ExSource::Gold;
  // 1.7 is cut down to one whole quarter turn, 1 * 90 = 90. Rounding to the nearest would give
  // 180.
  changer->baseValue = 1.7f;
  changer->valueToReplace = kMod;
  engine.RunFrames(1);
  EXPECT_EQ(changer->valueType, ValueType::MovementRotation);
  EXPECT_EQ(movement->rotationAmount, 90);

  ValueChangerEx::ResetAllValueChangesForSaving();
  // Writing the placeholder in steps of 90 would change it, and the search after a load would no
  // longer recognise the field.
  EXPECT_EQ(movement->rotationAmount, kMod) << "the exact placeholder, not a multiple of 90";
  // After a load a new changer finds the same field again.
  auto* loaded = pusher->gameObject().AddComponent<ValueChangerEx>();
  loaded->replaceWithValue = ExSource::Gold;
  loaded->baseValue = 1.7f;
  loaded->valueToReplace = kMod;
  engine.RunFrames(1);
  EXPECT_EQ(loaded->valueType, ValueType::MovementRotation);
  EXPECT_EQ(movement->rotationAmount, 90);
}

TEST_F(ValueChangerTest, AStoneBoundByItsChargeIsFoundAgainAfterASave) {
  ManaStone* stone = Stone("stone", 4, 2, 0, 9);
  stone->item->transform().SetParent(&itemParent->transform());
  // The changer finds the stone by the placeholder in startingPower, while the test reads the live
  // value from currentPower. After a save the placeholder must stand in startingPower again, or a
  // new changer would have nothing to find.
  stone->startingPower = int(kMod);
  gameManager->goldAmount = 3;
  auto* changer = stone->gameObject().AddComponent<ValueChangerEx>();
  changer->replaceWithValue = ExSource::Gold;
  changer->valueToReplace = kMod;
  engine.RunFrames(1);
  EXPECT_EQ(changer->valueType, ValueType::Mana);
  EXPECT_EQ(stone->currentPower, 3);

  ValueChangerEx::ResetAllValueChangesForSaving();
  EXPECT_EQ(stone->startingPower, int(kMod)) << "where the search looks";
  auto* loaded = stone->gameObject().AddComponent<ValueChangerEx>();
  loaded->replaceWithValue = ExSource::Gold;
  loaded->valueToReplace = kMod;
  engine.RunFrames(1);
  EXPECT_EQ(loaded->valueType, ValueType::Mana);
}

// The dry run of a payment of nothing touches no stone; the connected-power sources count the
// stones the item reaches instead.
TEST_F(ValueChangerTest, ConnectedPowerSumsTheStonesTheItemReaches) {
  Item2* gauge = WithModifierEffect(kMod);
  Stone("full", 4, 1, 2, 3);
  Stone("half", 3, 1, 1, 4);
  // The networks are rebuilt with a delay, so time has to pass before a changer asks which stones
  // the gauge reaches. Their charges make 2 + 1 = 3, their maximums 3 + 4 = 7.
  connections->FindManaNetworks();
  engine.RunSeconds(0.1f);
  for (auto [source, expected] : {std::pair{ExSource::ManastoneConnectedPower, 3.0f},
                                  std::pair{ExSource::ManastoneConnectedMaxPower, 7.0f}}) {
    auto* changer = gauge->gameObject().AddComponent<ValueChangerEx>();
    changer->replaceWithValue = source;
    changer->valueToReplace = kMod;
    engine.RunFrames(1);
    EXPECT_EQ(effect->value, expected);
    // The reset puts the placeholder back into the shared effect before the changer goes. Without
    // it the effect would still hold 3, and the changer of the next round couldn't bind.
    changer->ResetValueForSaving();
    engine::DestroyImmediate(changer);
  }
}

TEST_F(ValueChangerTest, AMaximumBindingFillsAStoneStartingAtOneOnTheFirstWriteOnly) {
  ManaStone* stone = Stone("stone", 4, 2, 0, int(kMod));
  // A starting power of 1 is what makes the first write fill the stone: the maximum becomes 4 and
  // the charge follows to 4.
  stone->startingPower = 1;
  gameManager->goldAmount = 4;
  auto* changer = stone->gameObject().AddComponent<ValueChangerEx>();
  changer->replaceWithValue = ExSource::Gold;
  changer->valueToReplace = kMod;
  engine.RunFrames(1);
  EXPECT_EQ(changer->valueType, ValueType::MaxMana);
  EXPECT_EQ(stone->maxPower, 4);
  EXPECT_EQ(stone->currentPower, 4);
  // The charge is set to 1 again to show that the filling depends on the first write and not on
  // the amount. The second write raises the maximum to 6 and leaves the charge.
  stone->currentPower = 1;
  gameManager->goldAmount = 6;
  changer->ChangeValue();
  EXPECT_EQ(stone->maxPower, 6);
  EXPECT_EQ(stone->currentPower, 1);
}

}  // namespace
