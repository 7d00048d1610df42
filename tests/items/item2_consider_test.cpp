// Trigger consideration passes: which behaviours answer a trigger and how often they are queued.
#include <set>

#include "effects_fixture.h"

namespace {

class ConsiderTest : public EffectsTest {
 protected:
  // The bag is made here so that Put has a grid to store in its items in every test of this class.
  ConsiderTest() { MakeBag(6, 4); }

  using Triggers = Item2::ActionTriggers;
  using Items = Item2::Items;
};

// The sword's trigger is onUse in its own cell. Using the sword matches both. The shield in the
// far corner fails on area, and useEarly fails on kind although the sword itself is active.
TEST_F(ConsiderTest, EffectAnswersOnlyItsOwnKindAndArea) {
  Item2* sword = Put("Sword", 0, 0);
  Item2* other = Put("Shield", 4, 3);
  AddCombatEffect(*sword, MakeEffect(Type::Damage, 3, Target::enemy));
  // The totals are gathered from combatEffects, so this follows every change to that list and
  // comes before ConsiderEffects.
  sword->GetEffectTotals();
  struct Case {
    Kind fired;
    Item2* active;
    size_t queued;
  } cases[] = {{Kind::onUse, sword, 1}, {Kind::onUse, other, 0}, {Kind::useEarly, sword, 0}};
  for (const Case& c : cases) {
    std::vector<Item2::ActiveEffect> records;
    sword->ConsiderEffects({c.fired}, {c.active}, records);
    EXPECT_EQ(records.size(), c.queued) << int(c.fired);
  }
}

// The bow stands right beside the quiver, so area never decides here. A Weapon filter rejects it
// and a Bow filter accepts it. With Any in the filter it is accepted even though Bow is excluded,
// so exclusions do not narrow Any.
TEST_F(ConsiderTest, TypesFilterTheActiveItemUnlessTheTriggerSaysAny) {
  Item2* owner = Put("Quiver", 1, 1);
  Item2* bow = Put("Bow", 2, 1, 1, 1, {ItemType::Bow});
  struct Case {
    Item2::ItemTypes types;
    Item2::ItemTypes excluded;
    size_t queued;
  } cases[] = {{{ItemType::Weapon}, {}, 0}, {{ItemType::Bow}, {}, 1}, {{ItemType::Any}, {ItemType::Bow}, 1}};
  for (const Case& c : cases) {
    // Drops the previous case's effect, which would otherwise be counted along with the new one.
    owner->combatEffects.clear();
    AddCombatEffect(*owner, MakeEffect(Type::Block, 1, Target::player));
    // Replaces the self-only trigger that AddCombatEffect attached.
    owner->combatEffects[0]->trigger = MakeTrigger(Kind::onUse, {Area::adjacent}, c.types);
    owner->combatEffects[0]->trigger->excludedTypes = c.excluded;
    owner->GetEffectTotals();
    std::vector<Item2::ActiveEffect> records;
    owner->ConsiderEffects({Kind::onUse}, {bow}, records);
    EXPECT_EQ(records.size(), c.queued);
  }
}

// The same call is made twice on the same list, and only the isActivated status added in between
// makes the effect answer. The list is empty after the first call, so the final 1 comes from the
// second alone.
TEST_F(ConsiderTest, ActivationIsRequiredWhereTheTriggerAsks) {
  Item2* sword = Put("Sword", 0, 0);
  AddCombatEffect(*sword, MakeEffect(Type::Damage, 3, Target::enemy));
  sword->combatEffects[0]->trigger->requiresActivation = true;
  sword->GetEffectTotals();
  std::vector<Item2::ActiveEffect> records;
  sword->ConsiderEffects({Kind::onUse}, {sword}, records);
  EXPECT_TRUE(records.empty());
  sword->activeItemStatusEffects.push_back(MakeItemStatus(ItemStatus::isActivated, StatusLength::turns, 1));
  sword->ConsiderEffects({Kind::onUse}, {sword}, records);
  EXPECT_EQ(records.size(), 1u);
}

// All three neighbours are active at once. The added modifier is queued for each of them, giving 3
// records, while the combat effect answers the whole pass with a single record.
TEST_F(ConsiderTest, AddedModifierQueuesOncePerActiveItemAndAnEffectOnce) {
  Item2* owner = Put("Banner", 1, 1);
  Items neighbours{Put("A", 0, 1), Put("B", 2, 1), Put("C", 1, 2)};
  auto add = std::make_shared<Item2::AddModifier>();
  add->trigger = MakeTrigger(Kind::onUse, {Area::adjacent});
  add->modifier = MakeModifier("Banner", {MakeEffect(Type::Damage, 1)});
  owner->addModifiers = {add};
  AddCombatEffect(*owner, MakeEffect(Type::Block, 1, Target::player));
  owner->combatEffects[0]->trigger = MakeTrigger(Kind::onUse, {Area::adjacent});
  owner->GetEffectTotals();

  std::vector<Item2::ActiveAddModifiers> added;
  std::vector<Item2::ActiveEffect> effects;
  owner->ConsiderAddModifiers({Kind::onUse}, neighbours, added);
  owner->ConsiderEffects({Kind::onUse}, neighbours, effects);
  EXPECT_EQ(added.size(), 3u);
  EXPECT_EQ(effects.size(), 1u);
  for (const auto& record : added) EXPECT_EQ(record.item.get(), owner) << "the owner, never the active item";
}

// The plank covers columns 2 and 3 of the bottom row in a bag four squares high. That leaves two
// squares at each of three heights, six in all. A stackable modifier is queued 3 times, by height
// and not by square, and one that does not stack is queued once.
TEST_F(ConsiderTest, GridModifierOnALineCountsEachHeightOnce) {
  Item2* wide = Put("Plank", 2, 0, 2, 1);
  auto modifier = MakeModifier("Column", {MakeEffect(Type::Damage, 1)});
  modifier->trigger = MakeTrigger(Kind::onUse, {Area::column}, {ItemType::Grid});
  wide->modifiers = {modifier};

  std::vector<Item2*> foundItems;
  std::vector<GridSquare*> squares;
  wide->FindItemsAndGridsinArea(foundItems, squares, {Area::column}, Item2::AreaDistance::all);
  // Sets merge equal coordinates, leaving the distinct heights and columns.
  std::set<float> heights, columns;
  for (GridSquare* square : squares) {
    heights.insert(square->transform().position().y);
    columns.insert(square->transform().position().x);
  }
  // Confirms the layout first. Without two columns, counting heights and counting squares would
  // give the same number.
  ASSERT_EQ(heights.size(), 3u) << "the bag above the plank";
  ASSERT_EQ(columns.size(), 2u) << "both of its columns";

  for (bool stackable : {true, false}) {
    modifier->stackable = stackable;
    std::vector<Item2::ActiveModifiers> records;
    wide->ConsiderModifiers({Kind::onUse}, {}, records);
    EXPECT_EQ(records.size(), stackable ? 3u : 1u);
  }
}

// A single-cell item in the corner has two neighbouring squares, above and to the right, both
// empty. The active list passed in is empty as well, so the squares alone cause the queueing.
TEST_F(ConsiderTest, EmptySquaresQueueWithoutActiveItems) {
  Item2* owner = Put("Broom", 0, 0);
  auto modifier = MakeModifier("Sweep", {MakeEffect(Type::Damage, 1)});
  modifier->trigger = MakeTrigger(Kind::onUse, {Area::adjacent}, {ItemType::GridEmpty});
  owner->modifiers = {modifier};
  for (bool stackable : {true, false}) {
    modifier->stackable = stackable;
    std::vector<Item2::ActiveModifiers> records;
    owner->ConsiderModifiers({Kind::onUse}, {}, records);
    EXPECT_EQ(records.size(), stackable ? 2u : 1u) << "two empty squares beside the corner";
  }
}

// Sunshine of 2.5 counts as 3 started units, hence 3 records. Adding Any to the types brings one
// more for the active flower itself, making 4.
TEST_F(ConsiderTest, SunshineQueuesPerStartedUnitAndConstantsQueueOnce) {
  Item2* flower = Put("Flower", 0, 0);
  auto bloom = MakeModifier("Bloom", {MakeEffect(Type::Damage, 1)});
  bloom->trigger = MakeTrigger(Kind::constant, {Area::self}, {ItemType::Sunshine});
  // MakeModifier aims at adjacent items by default. Here the flower has to modify itself.
  bloom->areasToModify = {Area::self};
  flower->modifiers = {bloom};
  flower->appliedModifiers = {MakeModifier("Sun", {MakeEffect(Type::ProvideSunshine, 2.5f)})};

  struct Case {
    Item2::ItemTypes types;
    size_t queued;
  } cases[] = {{{ItemType::Sunshine}, 3}, {{ItemType::Sunshine, ItemType::Any}, 4}};
  for (const Case& c : cases) {
    bloom->trigger->types = c.types;
    std::vector<Item2::ActiveModifiers> records;
    flower->ConsiderConstantSelfModifiers({Kind::constant}, {flower}, records);
    // Runs on the same list as the call before it, and the count must not grow. Swapping in a
    // fresh list would lose that check.
    flower->ConsiderModifiers({Kind::constant}, {flower}, records);
    EXPECT_EQ(records.size(), c.queued) << "the modifier pass skips what is queued already";
  }
  std::vector<Item2::ActiveModifiers> records;
  // Same flower and trigger kind, but nobody is active, so nothing is queued.
  flower->ConsiderConstantSelfModifiers({Kind::constant}, {}, records);
  EXPECT_TRUE(records.empty()) << "only when the item itself is active";
}

TEST_F(ConsiderTest, ValueChangersQueueNothing) {
  Item2* item = Put("Gem", 0, 0);
  std::vector<Item2::ActiveValueChangers> records;
  item->ConsiderValueChangers({Kind::onUse}, {item}, records);
  EXPECT_TRUE(records.empty());
}

}  // namespace
