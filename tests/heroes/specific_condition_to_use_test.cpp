// Use conditions: the moment gate, the tests of each condition type over a small bag, the keys
// two of them leave behind, and whether an item with conditions may be played over others.
#include "backpack/bag_fixture.h"
#include "combat/enemy.h"
#include "combat/pet_fixture.h"
#include "heroes/pet_item2.h"
#include "heroes/specific_condition_to_use.h"
#include "platform/core/templates.h"

namespace {

using Condition = SpecificConditionToUse;
using Type = Condition::ConditionType;
using Time = Condition::ConditionTime;
using ItemType = Item2::ItemType;
using Used = GameFlowManager::RecordedTypesUsed::Length;

// Asks use conditions whether an item may be used, over a bag, a hero and a battle arranged by
// hand. Add puts a condition on the salve at (0, 0) or on another item, and CanBeUsed takes the
// moments the caller asks about and the item it is combined with, either of which may be null. The
// answer follows the state at the time of the call, so tests change the scene and ask the same
// condition again. Some types also write explanationKey when they refuse, and that text outlasts
// the call.
class UseConditionTest : public BagTest {
 protected:
  UseConditionTest() {
    // With a maximum of 20, a health of 10 is exactly 50 percent, which lets the table test the
    // border itself.
    player->stats->maxHealth = 20;
    player->stats->health = 20;
    // The place and the template for status effects, needed before a case can poison the hero.
    player->stats->statusEffects = &engine::GameObject::Create("StatusEffects", &player->transform())->transform();
    player->stats->statusEffectPrefab = engine::Templates::Create("Status effect");
    player->stats->statusEffectPrefab->AddComponent<StatusEffect>();
    flow->turnNumber = 1;
    item = Put("Salve", 0, 0, {ItemType::Potion});
  }

  // Sets only the type; the caller fills in what that type reads. Several conditions may sit on
  // one item, and each answers for itself.
  Condition& Add(Type type, Item2* on = nullptr) {
    auto* condition = (on ? on : item)->gameObject().AddComponent<Condition>();
    condition->conditionType = type;
    return *condition;
  }

  // A bare enemy with nothing but health, made the current target. Whoever calls this also has to
  // remove it, as the table's clean-up does.
  Enemy* Target(int health) {
    engine::GameObject* object = engine::GameObject::Create("Rat");
    auto* enemy = object->AddComponent<Enemy>();
    enemy->stats = object->AddComponent<Status>();
    enemy->stats->parent = object;
    enemy->stats->health = health;
    gameManager->targetedEnemy = enemy;
    return enemy;
  }

  Item2* item = nullptr;
};

TEST_F(UseConditionTest, AConditionOfOneMomentHoldsUntestedWhenTheCallerAsksOthersOrNone) {
  Condition& condition = Add(Type::mustHaveAP);
  // Without energy the condition fails whenever it is tested, so a true answer below can only mean
  // that it was not tested.
  player->AP = 0;
  condition.conditionTime = Time::onDragEnd;
  const std::vector<Time> turnStart{Time::forTurnAndCombatStart}, dragEnd{Time::onDragEnd};
  // A null list means that the caller names no moment.
  EXPECT_TRUE(condition.CanBeUsed(nullptr, nullptr));
  EXPECT_TRUE(condition.CanBeUsed(&turnStart, nullptr));
  EXPECT_FALSE(condition.CanBeUsed(&dragEnd, nullptr));
  condition.conditionTime = Time::always;
  EXPECT_FALSE(condition.CanBeUsed(nullptr, nullptr)) << "always is tested on every call";
  EXPECT_FALSE(condition.CanBeUsed(&turnStart, nullptr));
}

TEST_F(UseConditionTest, EachTypeHoldsOnlyWhereItsRuleSays) {
  struct Case {
    const char* name;
    Type type;
    float value;
    std::function<void()> arrange;
    bool holds;
  };
  // Captured by reference: a case's arrangement sets it, and the loop passes it to CanBeUsed as
  // the item combined with.
  Item2* curse = nullptr;
  // Both percent types include the border: 10 of 20 passes either way, while 11 (55 percent) fails
  // the lower rule and 9 (45 percent) the upper one. The target's health is compared strictly as a
  // plain number: 4 is below 5, 5 is not.
  const Case cases[] = {
      {"at exactly half health, below 50 percent", Type::mustHaveLessThanXPercentHealth, 50,
       [&] { player->stats->health = 10; }, true},
      {"above half, below 50 percent", Type::mustHaveLessThanXPercentHealth, 50, [&] { player->stats->health = 11; }, false},
      {"at exactly half health, above 50 percent", Type::mustHaveMoreThanXPercentHealth, 50,
       [&] { player->stats->health = 10; }, true},
      {"below half, above 50 percent", Type::mustHaveMoreThanXPercentHealth, 50, [&] { player->stats->health = 9; }, false},
      {"no enemy targeted", Type::targetMustHaveLessThanXHealth, 5, [] {}, false},
      {"a target with less health than the value", Type::targetMustHaveLessThanXHealth, 5, [&] { Target(4); }, true},
      {"a target with as much health as the value", Type::targetMustHaveLessThanXHealth, 5, [&] { Target(5); }, false},
      {"turn 1, nothing used before", Type::ifYouUsedTheItemTypeLastTurnCantUse, 0, [] {}, false},
      {"turn 2, nothing used last turn", Type::ifYouUsedTheItemTypeLastTurnCantUse, 0, [&] { flow->turnNumber = 2; }, true},
      {"turn 2, a potion used last turn", Type::ifYouUsedTheItemTypeLastTurnCantUse, 0,
       [&] {
         // The turn has to be 2 here: on turn 1 the condition fails even with nothing used, so a
         // refusal there would not show that the potion caused it.
         flow->turnNumber = 2;
         flow->AddItemTypesUsed(ItemType::Potion, Used::lastTurn);
       },
       false},
      {"a potion used this turn first", Type::youMustUseItemTypeFirst, 0,
       [&] { flow->AddItemTypesUsed(ItemType::Potion, Used::thisTurn); }, true},
      {"nothing used this turn", Type::youMustUseItemTypeFirst, 0, [] {}, false},
      {"the board never cleared", Type::mustHaveNotClearedCarvings, 0, [] {}, true},
      {"the board cleared this battle", Type::mustHaveNotClearedCarvings, 0,
       [&] { flow->AddCombatStat(GameFlowManager::CombatStat::Type::boardsCleared, 1, nullptr); }, false},
      {"no energy", Type::mustHaveAP, 0, [&] { player->AP = 0; }, false},
      {"energy left", Type::mustHaveAP, 0, [&] { player->AP = 1; }, true},
      {"the hero not poisoned", Type::mustHaveStatusEffect, 0, [] {}, false},
      {"the hero poisoned", Type::mustHaveStatusEffect, 0,
       [&] { player->stats->AddStatusEffect(StatusEffectType::poison, 2, Item2::Effect::MathematicalType::summative); },
       true},
      {"combined with an uncleansed curse", Type::mustBeUsedOnUncleansedCurse, 0,
       [&] { curse = Put("Hex", 4, 2, {ItemType::Curse}); }, true},
      {"combined with a cleansed curse", Type::mustBeUsedOnUncleansedCurse, 0,
       [&] {
         // The same curse as in the case before, so only the Cleansed status can change the
         // answer.
         curse = Put("Hex", 4, 2, {ItemType::Curse});
         auto cleansed = std::make_shared<Item2::ItemStatusEffect>();
         cleansed->type = Item2::ItemStatusEffect::Type::Cleansed;
         curse->activeItemStatusEffects.push_back(cleansed);
       },
       false},
      {"combined with a weapon", Type::mustBeUsedOnUncleansedCurse, 0, [&] { curse = Put("Sword", 4, 2); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Condition& condition = Add(c.type);
    condition.value = c.value;
    // Given to every case alike; the condition's type decides which of these fields count.
    condition.itemTypes = {ItemType::Potion};
    condition.statusEffectType = StatusEffectType::poison;
    curse = nullptr;
    // Has to run before the check, because it may set the curse that is passed on the next line.
    c.arrange();
    EXPECT_EQ(condition.CanBeUsed(nullptr, curse), c.holds);
    // Back to the fixture's state for the next case.
    engine::DestroyImmediate(&condition);
    // Removed at once, so that a later case does not find this curse in the bag.
    if (curse) engine::DestroyImmediate(&curse->gameObject());
    if (gameManager->targetedEnemy) engine::DestroyImmediate(&gameManager->targetedEnemy->gameObject());
    player->stats->health = 20;
    // Far more than a case adds, so the poison of 2 is taken off whole.
    player->stats->AddStatusEffect(StatusEffectType::poison, -999, Item2::Effect::MathematicalType::summative);
    flow->turnNumber = 1;
    // Types used and boards cleared would otherwise carry over and decide later cases.
    flow->recordedTypesUsed.clear();
    flow->combatStats.clear();
  }
}

TEST_F(UseConditionTest, OverTheTypesListedOnlyTheFirstItemFoundCounts) {
  // Two squares wide, it lies over (0, 0) and (1, 0), with the salve under its left half.
  Item2* wide = Put("Lid", 0, 0, {ItemType::Potion}, 2, 1);
  Condition& condition = Add(Type::mustBeUsedOnTypesListed, wide);
  condition.itemTypes = {ItemType::Weapon};
  EXPECT_FALSE(condition.CanBeUsed(nullptr, nullptr)) << "the salve is the first item under the lid";
  condition.itemTypes = {ItemType::Potion};
  // The sword is no potion, so the condition would fail here if every item under the lid had to
  // match.
  Put("Sword", 1, 0);
  EXPECT_TRUE(condition.CanBeUsed(nullptr, nullptr)) << "the sword under the lid's other cell is not tested";

  // A potion itself, lying over nothing: an item does not count as being used on itself.
  Item2* loose = Put("Sponge", 3, 2, {ItemType::Potion});
  Condition& empty = Add(Type::mustBeUsedOnTypesListed, loose);
  empty.itemTypes = {ItemType::Potion};
  EXPECT_FALSE(empty.CanBeUsed(nullptr, nullptr)) << "over no other item";
  // Changes the answer for an empty place only; over items the types listed still decide.
  empty.canAlsoBeOnEmptySpace = true;
  EXPECT_TRUE(empty.CanBeUsed(nullptr, nullptr));
}

TEST_F(UseConditionTest, AnItemInAreaCountsOrWithGridEmptyOnlyAnEmptySquare) {
  Condition& condition = Add(Type::mustHaveItemInArea);
  condition.itemAreas = {Item2::Area::right};
  condition.areaDistance = Item2::AreaDistance::adjacent;  // the one square to the right
  EXPECT_FALSE(condition.CanBeUsed(nullptr, nullptr));
  // With this type in the list the condition asks for a free square instead of an item, so the
  // empty square that failed just now passes.
  condition.itemTypes = {ItemType::GridEmpty};
  EXPECT_TRUE(condition.CanBeUsed(nullptr, nullptr)) << "the square to the right is empty";
  Put("Sword", 1, 0);
  // Put does not go through a drop, so the mark has to be set by hand. The bounds pick the square
  // whose centre has an x between 1 and 2 and a y below 1, which is the one at (1, 0) under the
  // sword.
  for (engine::Transform* cell : bag->children()) {
    // A drop into the bag marks the square it fills.
    if (cell->position().x > 1 && cell->position().x < 2 && cell->position().y < 1) {
      cell->gameObject().GetComponent<GridSquare>()->containsItem = true;
    }
  }
  EXPECT_FALSE(condition.CanBeUsed(nullptr, nullptr)) << "now it holds the sword";
  // With no types listed, the sword counts as an item in the area.
  condition.itemTypes = {};
  EXPECT_TRUE(condition.CanBeUsed(nullptr, nullptr));
}

TEST_F(UseConditionTest, AnotherPetOnTheItemMustBeDefeated) {
  // Covers (0, 1) and (1, 1), so the fox at (1, 1) lies under its right half.
  Item2* lid = Put("Lid", 0, 1, {ItemType::Potion}, 2, 1);
  Condition& condition = Add(Type::mustBeUsedOnDefeatedPet, lid);
  Item2* fox = Put("Fox", 1, 1, {ItemType::Pet});
  PetItem2* pet = fox->gameObject().AddComponent<PetItem2>();
  pet->health = 3;
  EXPECT_FALSE(condition.CanBeUsed(nullptr, nullptr));
  pet->health = 0;
  EXPECT_TRUE(condition.CanBeUsed(nullptr, nullptr));
  // The lid now carries a fallen pet while the fox stands again with 5. If the lid's own pet
  // counted, the condition would hold.
  lid->gameObject().AddComponent<PetItem2>()->health = 0;
  fox->gameObject().GetComponent<PetItem2>()->health = 5;
  EXPECT_FALSE(condition.CanBeUsed(nullptr, nullptr)) << "its own fallen pet does not count";
}

TEST_F(UseConditionTest, AValidPetSummonFailsWithTheKeyOfItsReasonAndTheKeyStays) {
  Condition& condition = Add(Type::mustNotBeValidPetSummon);
  // A text of the test's own, to show which refusals replace it: the one for an item without a pet
  // does not.
  condition.explanationKey = "authored";
  EXPECT_FALSE(condition.CanBeUsed(nullptr, nullptr)) << "an item without a pet";
  EXPECT_EQ(condition.explanationKey, "authored");

  PetItem2* pet = item->gameObject().AddComponent<PetItem2>();
  pet->health = 0;
  EXPECT_FALSE(condition.CanBeUsed(nullptr, nullptr));
  EXPECT_EQ(condition.explanationKey, "gm53");
  // A living pet that is not out in battle can be summoned, so the condition holds, yet the key
  // still names the last refusal. It therefore says nothing after a call that succeeded.
  pet->health = 5;
  EXPECT_TRUE(condition.CanBeUsed(nullptr, nullptr));
  EXPECT_EQ(condition.explanationKey, "gm53") << "nothing restores the key";
  // Health is still 5, so being out in battle already is a reason of its own, with its own key.
  pet->combatPet = engine::GameObject::Create("Out")->AddComponent<CombatPet>();
  EXPECT_FALSE(condition.CanBeUsed(nullptr, nullptr));
  EXPECT_EQ(condition.explanationKey, "gm51");
}

TEST_F(UseConditionTest, APetInFrontOrOnBothSidesNeedsAPetStandingInBattle) {
  // The children of this row are the battle slots. The hero's is the only one for now and so has
  // index 0, with nothing behind it.
  auto* row = engine::GameObject::Create("PlayerSpacerParent");
  player->mySpacerLocation = &engine::GameObject::Create("Hero spacer", &row->transform())->transform();
  Condition& front = Add(Type::mustHaveAPetInFront);
  Condition& both = Add(Type::mustHaveAPetOnBothSides);
  EXPECT_FALSE(front.CanBeUsed(nullptr, nullptr));
  EXPECT_EQ(front.explanationKey, "gm56");
  EXPECT_FALSE(both.CanBeUsed(nullptr, nullptr));

  engine::GameObject* petObject = engine::GameObject::Create("Pet");
  petObject->transform().SetPosition({3, -3, 0});
  auto* pet = petObject->AddComponent<CombatPet>();
  pet->stats = petObject->AddComponent<Status>();
  pet->stats->parent = petObject;
  // Health above 0 makes the pet count as standing.
  pet->stats->health = 4;
  EXPECT_TRUE(front.CanBeUsed(nullptr, nullptr));
  EXPECT_FALSE(both.CanBeUsed(nullptr, nullptr)) << "the hero's slot is first";
  // Moves the new slot before the hero's, whose index goes from 0 to 1. Now there is a slot behind
  // him as well as a pet in front.
  engine::GameObject::Create("Pet spacer", &row->transform())->transform().SetSiblingIndex(0);
  EXPECT_TRUE(both.CanBeUsed(nullptr, nullptr));
  EXPECT_TRUE(both.explanationKey.empty()) << "it sets no key";
}

TEST_F(UseConditionTest, OnlyADragEndConditionOverTheTypesListedLetsAnItemBePlayedOverOthers) {
  Item2* potion = Put("Tonic", 2, 2, {ItemType::Potion});
  Item2* sword = Put("Sword", 3, 2);
  EXPECT_FALSE(Condition::CanBePlayedOnSpaceWithTheseItems({}, {potion})) << "no conditions at all";

  Condition& overPotions = Add(Type::mustBeUsedOnTypesListed);
  overPotions.itemTypes = {ItemType::Potion};
  EXPECT_FALSE(Condition::CanBePlayedOnSpaceWithTheseItems({&overPotions}, {potion})) << "its moment is always";
  overPotions.conditionTime = Time::onDragEnd;
  // One matching item is enough: the sword comes first and does not match, the potion does.
  EXPECT_TRUE(Condition::CanBePlayedOnSpaceWithTheseItems({&overPotions}, {sword, potion}));
  EXPECT_FALSE(Condition::CanBePlayedOnSpaceWithTheseItems({&overPotions}, {sword}));
  // It shares the drag-end moment, so its type alone makes it veto the potion that was accepted
  // before.
  Condition& energy = Add(Type::mustHaveAP);
  energy.conditionTime = Time::onDragEnd;
  EXPECT_FALSE(Condition::CanBePlayedOnSpaceWithTheseItems({&overPotions, &energy}, {potion}))
      << "every other condition answers no here";
}

// Kept apart from UseConditionTest because it needs the pet masters and the hero that PetTest
// provides.
class PetInventoryConditionTest : public PetTest {};

TEST_F(PetInventoryConditionTest, AnItemInACombatPetsInventoryMeasuresThePetsHealth) {
  PetMaster* master = Master("Frog");
  master->CreateCombatPet(0);
  // Lets the new pet start before its parts are read; the next line stops the test if they are not
  // there.
  engine.RunFrames(2);
  ASSERT_TRUE(master->combatPetCom && master->combatPetCom->stats);
  Status& petStatus = *master->combatPetCom->stats;
  petStatus.maxHealth = 10;
  petStatus.health = 2;
  // The hero is at 50 of 50, or 100 percent, and the frog at 2 of 10, or 20 percent. With a limit
  // of 50 percent, the answer tells whose health was measured.
  hero->maxHealth = hero->health = 50;

  auto* object = engine::GameObject::Create("Salve");
  auto* salve = object->AddComponent<Item2>();
  // This grid decides whose health counts: inside the pet's inventory it is the pet's, and with
  // null it falls back to the hero's.
  salve->lastParentInventoryGrid = master->petInventory->GetChild(0);
  auto* condition = object->AddComponent<Condition>();
  condition->conditionType = Type::mustHaveLessThanXPercentHealth;
  condition->value = 50;
  EXPECT_TRUE(condition->CanBeUsed(nullptr, nullptr)) << "the frog is at 20 percent";
  salve->lastParentInventoryGrid = nullptr;
  EXPECT_FALSE(condition->CanBeUsed(nullptr, nullptr)) << "the hero is unhurt";
}

}  // namespace
