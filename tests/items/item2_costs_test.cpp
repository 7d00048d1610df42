// Cost arithmetic, the usability refusals with their keys and sounds, prices and payment.
#include "dungeon/dungeon_event.h"
#include "dungeon/store.h"
#include "heroes/specific_condition_to_use.h"
#include "item_fixture.h"
#include "items/item2.h"

namespace {

using Cost = Item2::Cost;
using Length = Item2::Modifier::Length;
using Floor = Cost::LowestAllowedValue;

// Modifiers are added in list order and the floor decides what a negative sum becomes. From 3,
// cuts of 1 and 5 give -3, which ends as 1 or 0 depending on the floor. With negatives allowed, -3
// is carried on, so a later +4 gives 1, yet a final -3 still comes out as 0. The floor of 1 does
// not hold for a turn-long cut: 1 - 3 ends at 0. The one negative result is -999, which marks an
// unset base that no modifier touched.
TEST(CostValue, SumsModifiersInOrderAndNeverComesOutNegative) {
  struct Case {
    const char* name;
    int baseValue;
    Floor floor;
    std::vector<Cost::CostModifier> modifiers;
    int expected;
  };
  const Case cases[] = {
      {"combat-long cut keeps an authored price at 1", 3, Floor::one, {{Length::forTurn, -1}, {Length::forCombat, -5}}, 1},
      {"zero floor", 3, Floor::zero, {{Length::forTurn, -1}, {Length::forCombat, -5}}, 0},
      {"negatives carried", 3, Floor::negatives, {{Length::forTurn, -1}, {Length::forCombat, -5}}, 0},
      {"negatives carried, then raised", 3, Floor::negatives,
       {{Length::forTurn, -1}, {Length::forCombat, -5}, {Length::forTurn, 4}}, 1},
      {"a modifier below -900 makes it free", 2, Floor::one, {{Length::forTurn, -999}}, 0},
      {"free wins over later additions", 2, Floor::one, {{Length::forTurn, -901}, {Length::forTurn, 5}}, 0},
      {"unset base starts at 0", -999, Floor::one, {{Length::forTurn, 1}}, 1},
      {"unset base without modifiers stays unset", -999, Floor::one, {}, -999},
      {"turn-long cut below 0 comes out 0", 1, Floor::one, {{Length::forTurn, -3}}, 0},
  };
  for (const Case& c : cases) {
    Cost cost;
    cost.baseValue = c.baseValue;
    cost.lowestAllowedValue = c.floor;
    // Each modifier is copied into a new shared object in the same order, so the const table stays
    // unchanged.
    for (const Cost::CostModifier& change : c.modifiers) cost.costModifiers.push_back(std::make_shared<Cost::CostModifier>(change));
    cost.GetCurrentValue();
    EXPECT_EQ(cost.currentValue, c.expected) << c.name;
  }
}

// AddCost works on the list passed in, not on the item's own costs. It adds an entry marked as not
// original when the type is missing, and otherwise puts its modifier on the existing entry.
TEST(CostList, KeepsAuthoredZerosAndDropsAddedCostsThatEnded) {
  Item2 item;
  Item2::CostList costs{MakeCost(Cost::Type::energy, 0)};
  item.AddCost(Cost::Type::gold, 2, Length::forTurn, costs);
  ASSERT_EQ(costs.size(), 2u);
  EXPECT_FALSE(costs[1]->originalCost);
  EXPECT_EQ(Item2::GetCurrentCost(Cost::Type::gold, costs), 2);

  costs[1]->costModifiers.clear();  // the turn ended
  // The gold entry has lost its only modifier and was never authored, so it is removed. The energy
  // entry also costs 0 but stays, because it is an original cost.
  Item2::GetCosts(costs);
  ASSERT_EQ(costs.size(), 1u);
  EXPECT_EQ(costs[0]->type, Cost::Type::energy);

  item.AddCost(Cost::Type::energy, 1, Length::forTurn, costs);  // joins the authored cost
  EXPECT_EQ(costs.size(), 1u);
  EXPECT_EQ(Item2::GetCurrentCost(Cost::Type::energy, costs), 1);
}

// A missing cost and an unset one both read as -999, so the number alone cannot tell them apart.
// The text can: missing gives an empty string, unset gives "0". With displayAsX the text is "X"
// whatever the value.
TEST(CostList, ReadsAndTexts) {
  Item2::CostList none;
  EXPECT_EQ(Item2::GetCurrentCost(Cost::Type::energy, none), -999);
  EXPECT_EQ(Item2::GetCurrentCostText(Cost::Type::energy, none), "");

  Item2::CostList costs{MakeCost(Cost::Type::mana, -999), MakeCost(Cost::Type::gold, 4)};
  EXPECT_EQ(Item2::GetCurrentCost(Cost::Type::mana, costs), -999);
  EXPECT_EQ(Item2::GetCurrentCostText(Cost::Type::mana, costs), "0");
  EXPECT_EQ(Item2::GetCurrentCostText(Cost::Type::gold, costs), "4");
  costs[1]->displayAsX = true;
  EXPECT_EQ(Item2::GetCurrentCostText(Cost::Type::gold, costs), "X");
}

// Starts from an item that is accepted, with a cost of 1 energy against 3 AP, so each refusal
// comes from what the test adds.
class Usability : public ItemTest {
 protected:
  Usability() {
    item = MakeItem({});
    item->costs = {MakeCost(Cost::Type::energy, 1)};
    player->AP = 3;
  }
  /// The one refusal key shown, or "" when the item was accepted.
  std::string Refusal() {
    // Clearing the pop-ups and sounds means that whatever is found after the call belongs to that
    // call.
    gameManager->popUps.clear();
    SoundManager::main->playingClips.clear();  // each refusal is asked afresh, past the repeat guard
    sounds->Clear();
    const bool usable = item->CanBeUsedActive(true, item->costs, true, false, nullptr, false, false);
    // Checked on every call: a refusal shows a message, and an accepted item shows none.
    EXPECT_EQ(usable, gameManager->popUps.empty());
    return gameManager->popUps.empty() ? "" : gameManager->popUps.back();
  }
  void AddStatus(Item2::ItemStatusEffect::Type type) {
    auto status = std::make_shared<Item2::ItemStatusEffect>();
    status->type = type;
    item->activeItemStatusEffects.push_back(status);
  }
  // A limit counts as used up when `left` is 0 or below.
  void AddLimit(Item2::LimitedUses::Type type, float left) {
    auto limit = std::make_shared<Item2::LimitedUses>();
    limit->type = type;
    limit->currentValue = left;
    item->usesLimits.push_back(limit);
  }
  Item2* item = nullptr;
};

// Causes are added and never removed, so each step shows that the newest check runs before those
// already failing. Reordering the checks in CanBeUsedActive breaks this test. Only gm28 has a term
// in the language table, so it appears translated while the other keys appear as they are.
TEST_F(Usability, RefusalsComeInTheirOrderEachWithItsKey) {
  texts->languageTerms = LanguageTerms{{"gm28", "no uses this combat"}};
  EXPECT_EQ(Refusal(), "");

  // Added from the last check back to the first: each new cause hides the earlier ones.
  AddStatus(Item2::ItemStatusEffect::Type::disabled);
  EXPECT_EQ(Refusal(), "gm31");
  AddLimit(Item2::LimitedUses::Type::perCombat, 0);
  EXPECT_EQ(Refusal(), "no uses this combat");
  AddStatus(Item2::ItemStatusEffect::Type::isActivated);
  EXPECT_EQ(Refusal(), "gm50");
  item->costs.push_back(MakeCost(Cost::Type::gold, 5));
  EXPECT_EQ(Refusal(), "gm27");
  // Mana comes after gold in the cost list, yet its refusal is the one shown, so the order of
  // checks does not follow the order of the list.
  item->costs.push_back(MakeCost(Cost::Type::mana, 1));
  EXPECT_EQ(Refusal(), "gm26");
  // With no enemy targeted, a limit on the target's health always refuses.
  auto* condition = item->gameObject().AddComponent<SpecificConditionToUse>();
  condition->conditionType = SpecificConditionToUse::ConditionType::targetMustHaveLessThanXHealth;
  // The condition's value takes the place of "/x" in the text, so 2.5 gives "needs 2.5 gold".
  condition->explanationKey = "needs /x gold";
  condition->value = 2.5f;
  EXPECT_EQ(Refusal(), "needs 2.5 gold");
  EXPECT_TRUE(sounds->effects().empty()) << "a failed condition explains itself without a sound";
  // A key of just "x" gives no explanation of its own, and the general gm25 appears instead.
  condition->explanationKey = "x";
  EXPECT_EQ(Refusal(), "gm25");
  // With 0 AP the energy cost of 1 cannot be met, and this is reported ahead of the failed
  // condition.
  player->AP = 0;
  EXPECT_EQ(Refusal(), "gm15");
  // Another item is already selected and this one cannot be combined with it, which is refused
  // before energy is looked at.
  flow->selectedItem = MakeItem({"Shield"});
  item->canBeComboed = false;
  EXPECT_EQ(Refusal(), "gm24");
  EXPECT_EQ(sounds->effects(), std::vector<std::string>{"negative"});
}

// An item without costs cannot be used directly, and neither can one whose only cost is the
// indirect kind. The last call allows indirect use, and the same item is then accepted.
TEST_F(Usability, NoCostInAPouchOrIndirectOnlyIsGm25) {
  item->costs.clear();
  EXPECT_EQ(Refusal(), "gm25");
  item->costs = {MakeCost(Cost::Type::canBeUsedIndirectly, 0)};
  EXPECT_EQ(Refusal(), "gm25");
  EXPECT_TRUE(item->CanBeUsedActive(false, item->costs, true, true, nullptr, false, false));
}

// Position in the list decides, not the kind of limit: the same two exhausted limits give gm30 or
// gm29 depending on which comes first. A limit with 1 use left is passed over, so the perCombat
// limit at -1 behind it is the one reported.
TEST_F(Usability, TheFirstExhaustedLimitDecides) {
  struct Case {
    std::vector<std::pair<Item2::LimitedUses::Type, float>> limits;
    const char* expected;
  };
  using T = Item2::LimitedUses::Type;
  const Case cases[] = {
      {{{T::total, 0}, {T::perTurn, 0}}, "gm30"},
      {{{T::perTurn, 0}, {T::total, 0}}, "gm29"},
      {{{T::total, 1}, {T::perCombat, -1}}, "gm28"},
      {{{T::total, 1}}, ""},
  };
  for (const Case& c : cases) {
    // Removes the limits of the previous case, which would otherwise come first and decide the
    // result.
    item->usesLimits.clear();
    for (auto [type, left] : c.limits) AddLimit(type, left);
    EXPECT_EQ(Refusal(), c.expected);
  }
  item->usesLimits.clear();
  AddLimit(T::total, 0);
  EXPECT_TRUE(item->CanBeUsedActive(false, item->costs, false, false, nullptr, false, false))
      << "limits are only asked about when included";
}

// The same costs are paid twice. Outside battle gold falls from 10 to 7 and AP stays at 3. In the
// player's turn both are taken, leaving 2 AP and 4 gold.
TEST_F(Usability, PaymentOutsideBattleTakesGoldButNoEnergy) {
  gameManager->goldAmount = 10;
  item->costs.push_back(MakeCost(Cost::Type::gold, 3));
  Item2::DetractCosts(*item, item->costs);
  EXPECT_EQ(gameManager->goldAmount, 7);
  EXPECT_EQ(player->AP, 3);

  flow->battlePhase = GameFlowManager::BattlePhase::playerTurn;
  Item2::DetractCosts(*item, item->costs);
  EXPECT_EQ(player->AP, 2);
  EXPECT_EQ(gameManager->goldAmount, 4);
}

// The surcharge is added to the price, so 4 with a surcharge of 5 becomes 9. It is read through
// the store's event on each call, which is why a property pushed later takes effect at once.
TEST_F(Usability, StoreSurchargeRaisesGoldPrices) {
  EXPECT_EQ(Item2::CalculateGoldCost(4), 4);
  auto* shop = engine::GameObject::Create("Merchant");
  auto* event = shop->AddComponent<DungeonEvent>();
  shop->AddComponent<Store>()->dungeonEvent = event;
  EXPECT_EQ(Item2::CalculateGoldCost(4), 4) << "no surcharge property";
  event->eventProperties.push_back({DungeonEvent::EventProperty::Type::increaseCost, 5, {}});
  EXPECT_EQ(Item2::CalculateGoldCost(4), 9);
}

TEST_F(Usability, AffordabilityReadsTheStoredValues) {
  gameManager->goldAmount = 2;
  item->costs = {MakeCost(Cost::Type::gold, 3)};
  // The stored value is filled in by hand, as the check reads it from the cost. A price of 3 is
  // refused with 2 gold and accepted with exactly 3.
  item->costs[0]->currentValue = 3;
  EXPECT_FALSE(item->CanAffordCosts(item->costs));
  gameManager->goldAmount = 3;
  EXPECT_TRUE(item->CanAffordCosts(item->costs));
}

}  // namespace

#include "backpack/item_pouch.h"
#include "combat/pet_master.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"

namespace {

// Again the causes pile up, each shown ahead of the last. The three pets stay out to the end, yet
// both inventory refusals and the pouch refusal take precedence over gm55.
TEST_F(Usability, PetsAndPouchesRefuseBeforeCostsAreRead) {
  // A pet item whose pet has fallen.
  auto* pet = item->gameObject().AddComponent<PetItem2>();
  pet->health = 0;
  item->petItem = pet;
  EXPECT_EQ(Refusal(), "gm53");
  // The item's own pet stays alive from here on, so the later gm53 can only come from the pet that
  // owns the inventory.
  pet->health = 5;
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("Pet")->AddComponent<CombatPet>();
  EXPECT_EQ(Refusal(), "gm55") << "three pets are out already";

  // An item in the inventory of a pet that is not out, then of one that has fallen.
  auto* master = engine::GameObject::Create("Pet Master")->AddComponent<PetMaster>();
  auto* inventory = engine::GameObject::Create("Pet Inventory");
  master->petInventory = &inventory->transform();
  auto* grid = engine::GameObject::Create("Grid", &inventory->transform());
  // The item's grid is a child of the pet's inventory, which is what ties the item to this master.
  // No combat pet is set on the master yet, so the pet counts as not out.
  item->parentInventoryGrid = &grid->transform();
  EXPECT_EQ(Refusal(), "gm52");
  auto* combatPet = engine::GameObject::Create("Out")->AddComponent<CombatPet>();
  combatPet->stats = combatPet->gameObject().AddComponent<Status>();
  combatPet->stats->health = 0;  // fallen
  master->combatPet = &combatPet->gameObject();
  master->combatPetCom = combatPet;
  EXPECT_EQ(Refusal(), "gm53");

  // Inside a pouch nothing else is asked.
  auto* pouch = engine::GameObject::Create("Pouch")->AddComponent<ItemPouch>();
  pouch->itemsInside.push_back(&item->gameObject());
  engine.RunFrames(1);
  EXPECT_EQ(Refusal(), "gm25");
}

}  // namespace
