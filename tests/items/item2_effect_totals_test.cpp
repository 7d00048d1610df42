// Effect totals: the final values, their named pieces, the modifier-multiplier rescale, grid sums
// and the card's trigger comparison; totals follow every change of what they read.
#include <functional>

#include "effects_fixture.h"

namespace {

// Each test gives an item authored combat effects, adds modifiers or statuses, calls
// GetEffectTotals and reads effectTotals. A total holds its own effect with the final value plus
// the named pieces that led to it.
class EffectTotalsTest : public EffectsTest {
 protected:
  Item2* Sword(float damage) {
    Item2* item = MakeItem({});
    AddCombatEffect(*item, MakeEffect(Type::Damage, damage, Target::enemy));
    return item;
  }

  // Keeps the order of the pieces, so comparing two of these lists checks their order as well as
  // their names.
  static std::vector<std::string> PieceNames(const Item2::EffectTotal& total) {
    std::vector<std::string> names;
    for (const auto& piece : total.effectPieces) names.push_back(piece.name);
    return names;
  }
};

// The base is 5 and the Whetstone adds 3. With a multiplier m other than 1 the result is m times
// the added part plus the base less 0.1: for 3 that is 9 + 4.9 = 13.9. At 1 it is the plain sum,
// 8.
TEST_F(EffectTotalsTest, ModifierMultiplierRescalesWhatModifiersAddedButNotTheBase) {
  struct Case {
    float multiplier;
    float expected;
  } cases[] = {
      {2, 2 * 3 + (5 - 0.1f)},  // 10.9
      {1, 8},                   // exactly 1: no rescale, no 0.1
      {3, 3 * 3 + (5 - 0.1f)},
  };
  for (const Case& c : cases) {
    Item2* item = Sword(5);
    item->appliedModifiers = {MakeModifier("Whetstone", {MakeEffect(Type::Damage, 3)}),
                              MakeModifier("Doubler", {MakeEffect(Type::ModifierMultiplier, c.multiplier)})};
    item->GetEffectTotals();
    // The damage modifier joins the sword's own total, while the multiplier matches no combat
    // effect and opens a second one. The size is asserted because both are indexed below.
    ASSERT_EQ(item->effectTotals.size(), 2u);
    EXPECT_FLOAT_EQ(item->effectTotals[0]->effect->value, c.expected) << c.multiplier;
    EXPECT_EQ(item->effectTotals[1]->effectPieces.front().value, 1) << "a multiplier's base reads 1";
  }
}

// The attack runs as (4 + 1) * 1.5 = 7.5, then rage +2, weak -1 and freeze +3, giving 11.5.
// Statuses come after the multiplier and are not scaled by it. The block is 2 + haste 4 - slow 3 =
// 3.
TEST_F(EffectTotalsTest, PiecesAreNamedInOrderWithTheStatusShares) {
  player->stats->AddStatusEffect(StatusEffect::Type::rage, 2, Math::summative);
  player->stats->AddStatusEffect(StatusEffect::Type::weak, 1, Math::summative);
  player->stats->AddStatusEffect(StatusEffect::Type::haste, 4, Math::summative);
  player->stats->AddStatusEffect(StatusEffect::Type::slow, 3, Math::summative);
  Enemy* enemy = MakeEnemy(20);
  enemy->stats->AddStatusEffect(StatusEffect::Type::freeze, 3, Math::summative);
  // Freeze is read from the targeted enemy, unlike the other four statuses, which are the hero's.
  gameManager->targetedEnemy = enemy;

  Item2* item = MakeItem({});
  auto damage = MakeEffect(Type::Damage, 4, Target::enemy);
  // A named origin replaces "Base" as the name of the first piece; the block effect below has none
  // and keeps "Base".
  damage->originName = "Treat Bone";
  AddCombatEffect(*item, damage);
  AddCombatEffect(*item, MakeEffect(Type::Block, 2, Target::player));
  item->appliedModifiers = {MakeModifier("Oil", {MakeEffect(Type::Damage, 1)}),
                            MakeModifier("Bellows", {MakeEffect(Type::Damage, 0.5f, Target::unspecified, Math::multiplicative)})};
  item->GetEffectTotals();

  const auto& attack = *item->effectTotals[0];
  // "All multipliers" precedes the multiplicative pieces and is listed even where there are none,
  // as the block's list shows. The status pieces come last.
  EXPECT_EQ(PieceNames(attack), (std::vector<std::string>{"Treat Bone", "Oil", "All multipliers", "Bellows", "se6", "se7", "se9"}));
  EXPECT_FLOAT_EQ(attack.effect->value, (4 + 1) * 1.5f + 2 - 1 + 3);
  // Holds the status share alone, 4 of the 11.5, so it can be told apart from what the item itself
  // brings.
  EXPECT_FLOAT_EQ(attack.effect->valueFromStatusEffects, 2 - 1 + 3);
  EXPECT_FLOAT_EQ(attack.effectPieces[5].value, -1) << "weak subtracts";
  const auto& block = *item->effectTotals[1];
  EXPECT_EQ(PieceNames(block), (std::vector<std::string>{"Base", "All multipliers", "se4", "se5"}));
  EXPECT_FLOAT_EQ(block.effect->value, 2 + 4 - 3);
}

// The base 1 plus two oils of 2 makes 5; weak 9 would take it to -4, which is clamped to 0. The
// clamp acts on the final value, while the pieces keep their own numbers.
TEST_F(EffectTotalsTest, RepeatedModifierSumsIntoOnePieceAndWeakClampsDamageAtZero) {
  Item2* item = Sword(1);
  auto oil = MakeModifier("Oil", {MakeEffect(Type::Damage, 2)});
  // The same modifier is applied twice, so its piece shows 2 + 2 = 4 and a count of two instead of
  // appearing as two pieces.
  item->appliedModifiers = {oil, oil};
  player->stats->AddStatusEffect(StatusEffect::Type::weak, 9, Math::summative);
  item->GetEffectTotals();
  const auto& total = *item->effectTotals[0];
  EXPECT_EQ(total.effectPieces[1].value, 4);
  EXPECT_EQ(total.effectPieces[1].numberOfTimes, 2);
  EXPECT_EQ(total.effect->value, 0) << "a summative attack never goes below 0";
}

// When a modifier's effect finds no total of its type, a new total is opened. Its trigger and
// target depend on the item's types and on the effect: poison on a weapon strikes the enemy on
// use, on armor it goes to the player at turn start, and mana on a weapon comes at turn start with
// no target set.
TEST_F(EffectTotalsTest, UnmatchedModifierEffectsOpenTotalsByTheTable) {
  struct Case {
    Item2::ItemTypes types;
    bool ownAttack;
    Type type;
    Kind kind;
    Target target;
  } cases[] = {
      {{ItemType::Weapon}, true, Type::Poison, Kind::onUse, Target::enemy},  // shares the attack's trigger
      {{ItemType::Weapon}, false, Type::Poison, Kind::onUse, Target::enemy},
      {{ItemType::Armor}, false, Type::Poison, Kind::onTurnStart, Target::player},
      {{ItemType::Armor}, false, Type::Block, Kind::onTurnStart, Target::player},
      {{ItemType::Weapon}, false, Type::Block, Kind::onUse, Target::player},
      {{ItemType::Shield, ItemType::Carving}, false, Type::Spikes, Kind::onSummonCarving, Target::player},
      {{ItemType::Weapon}, false, Type::Mana, Kind::onTurnStart, Target::unspecified},
  };
  for (const Case& c : cases) {
    Item2* item = MakeItem({.types = c.types});
    // Without an attack of its own the item has no combat effect at all, so the trigger has to
    // come from the defaults for its types.
    if (c.ownAttack) AddCombatEffect(*item, MakeEffect(Type::Damage, 3, Target::enemy));
    item->appliedModifiers = {MakeModifier("Vial", {MakeEffect(c.type, 2)})};
    item->GetEffectTotals();
    // The opened total is appended after the item's own totals, so it is the last one in both
    // situations.
    const auto& opened = *item->effectTotals.back();
    EXPECT_EQ(opened.trigger->trigger, c.kind) << int(c.type);
    EXPECT_EQ(opened.effect->target, c.target) << int(c.type);
    EXPECT_EQ(opened.effect->value, 2);
    if (c.ownAttack) {
      // This compares pointers: the new total uses the attack's very trigger object, not an equal
      // copy.
      EXPECT_EQ(opened.trigger, item->combatEffects[0]->trigger);
    }
  }
}

// A queued effect may still hold a total when the item is recalculated. The rebuild therefore has
// to make new total objects; changing the old one in place would alter an effect already waiting.
TEST_F(EffectTotalsTest, RebuildsAfreshWhileQueuedTotalsKeepTheirValues) {
  Item2* item = Sword(5);
  item->GetEffectTotals();
  const auto queued = item->effectTotals[0];  // held as a queued effect would hold it
  item->appliedModifiers = {MakeModifier("Oil", {MakeEffect(Type::Damage, 2)})};
  item->GetEffectTotals();
  EXPECT_EQ(queued->effect->value, 5);
  // The base 5 plus the oil's 2, in a new total, while the queued one still reads 5.
  EXPECT_EQ(item->effectTotals[0]->effect->value, 7);
  EXPECT_NE(item->effectTotals[0], queued);
  EXPECT_EQ(item->combatEffects[0]->effect->value, 5) << "the authored effect is never changed";
}

// Each row changes one input after the totals were first calculated. The second calculation must
// equal that of a new item with the same inputs, so totals kept from the first call would be
// caught. For the in-place row that means 5 + 3 = 8 and not the earlier 7.
TEST_F(EffectTotalsTest, TotalsFollowEveryChangeOfWhatTheyRead) {
  const std::pair<const char*, std::function<void(Item2&)>> changes[] = {
      {"nothing", [](Item2&) {}},
      {"a modifier's value, in place", [](Item2& item) { item.appliedModifiers[0]->effects[0]->value = 3; }},
      {"a modifier applied",
       [](Item2& item) { item.appliedModifiers.push_back(MakeModifier("Plating", {MakeEffect(Type::Block, 1)})); }},
      {"the modifiers taken off", [](Item2& item) { item.appliedModifiers.clear(); }},
      {"its own effect's value", [](Item2& item) { item.combatEffects[0]->effect->value = 6; }},
      {"its types", [](Item2& item) { item.itemType = {ItemType::Treat}; }},
      {"the hero's rage", [this](Item2&) { player->stats->AddStatusEffect(StatusEffect::Type::rage, 2, Math::summative); }},
      {"the targeted enemy's freeze",
       [this](Item2&) {
         Enemy* enemy = MakeEnemy(20);
         enemy->stats->AddStatusEffect(StatusEffect::Type::freeze, 3, Math::summative);
         gameManager->targetedEnemy = enemy;
       }},
      {"the list, by hand", [](Item2& item) { item.effectTotals.clear(); }},
  };
  // Rage and freeze stay on for the rows after them. That does no harm, as the item and its fresh
  // twin read the same hero and the same target.
  for (const auto& [change, apply] : changes) {
    SCOPED_TRACE(change);
    Item2* item = Sword(5);
    auto oil = MakeModifier("Oil", {MakeEffect(Type::Damage, 2)});
    // In the row that changes the types, the sword turns into a treat and drops this bonus, so its
    // damage goes from 7 back to 5.
    oil->areasToModify = {Area::self};  // a self modifier, which a treat ignores
    item->appliedModifiers = {oil};
    item->GetEffectTotals();
    apply(*item);
    item->GetEffectTotals();

    // The twin shares the same effect and modifier objects but has never been calculated, so
    // nothing from an earlier result can be left in it.
    Item2* fresh = MakeUnstarted({});  // built once, from nothing
    fresh->itemType = item->itemType;
    fresh->combatEffects = item->combatEffects;
    fresh->appliedModifiers = item->appliedModifiers;
    fresh->GetEffectTotals();
    // Asserted rather than expected, because the loop below indexes both lists by the same i.
    ASSERT_EQ(item->effectTotals.size(), fresh->effectTotals.size());
    for (size_t i = 0; i < fresh->effectTotals.size(); ++i) {
      EXPECT_EQ(item->effectTotals[i]->effect->value, fresh->effectTotals[i]->effect->value) << i;
      EXPECT_EQ(PieceNames(*item->effectTotals[i]), PieceNames(*fresh->effectTotals[i])) << i;
    }
  }
}

// 2.5 rounds to 2 and 3.5 to 4, which gives 6. Rounding halves up would give 7 and cutting them
// off 5, and the disabled item would add 9 more.
TEST_F(EffectTotalsTest, GridSumRoundsEachTotalHalfToEvenAndSkipsDisabledItems) {
  Sword(2.5f);
  Sword(3.5f);
  Item2* disabled = Sword(9);
  disabled->activeItemStatusEffects.push_back(MakeItemStatus(ItemStatus::disabled, StatusLength::permanent, 0));
  Item2::GetAllEffectTotals();
  EXPECT_EQ(Item2::GetEffectValues(Type::Damage), 6);
}

// The order of the arguments matters: use matches late, which has the adjacent area in addition,
// but late does not match use.
TEST_F(EffectTotalsTest, SameTriggerIsOneSided) {
  auto use = MakeTrigger(Kind::onUse, {Area::self});
  auto late = MakeTrigger(Kind::useLate, {Area::self, Area::adjacent});
  EXPECT_TRUE(Item2::CheckIfSameTrigger(*use, *late));
  EXPECT_FALSE(Item2::CheckIfSameTrigger(*late, *use));

  // The two keyed triggers differ in kind and in areas and still match through their equal key.
  // Against a trigger without that key the match fails.
  auto keyed = MakeTrigger(Kind::onTurnStart);
  keyed->triggerOverrideKey = "tr12";
  auto sameKey = MakeTrigger(Kind::onUse, {Area::row});
  sameKey->triggerOverrideKey = "tr12";
  EXPECT_TRUE(Item2::CheckIfSameTrigger(*keyed, *sameKey)) << "a long override key decides alone";
  EXPECT_FALSE(Item2::CheckIfSameTrigger(*keyed, *use));

  // Combo use and alternate use count as one kind here, until requiresActivation is set on one
  // side alone. Plain use is not part of that pair.
  auto combo = MakeTrigger(Kind::onComboUse);
  auto alternate = MakeTrigger(Kind::onAlternateUse);
  EXPECT_TRUE(Item2::CheckIfSameTrigger(*combo, *alternate));
  alternate->requiresActivation = true;
  EXPECT_FALSE(Item2::CheckIfSameTrigger(*combo, *alternate));
  EXPECT_FALSE(Item2::CheckIfSameTrigger(*use, *combo));
}

}  // namespace
