// An item's life: display names, joining the live list, completing records, the run damage
// bonus, tints and the card.
#include "backpack/item_movement.h"
#include "dungeon/event_button.h"
#include "heroes/carving.h"
#include "item_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

// The rules combine: the path before the last backslash, any "(Clone)", outer spaces and a leading
// "Overworld" go, and the rest becomes upper case. A name longer than seven characters is also cut
// where "Variant" begins, so "Shield Variant 2" gives "SHIELD".
TEST(DisplayName, NormalisesObjectNames) {
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"Folder\\sword (Clone) ", "SWORD"},
      {"Items\\Sub\\Iron Shield(Clone)(Clone)", "IRON SHIELD"},
      {"Shield Variant 2", "SHIELD"},
      {"VARIANT", "VARIANT"},   // seven characters: kept
      {"VARIANTS", ""},         // eight: cut before the word
      {"Overworld Farm", "FARM"},
      {"  plain  ", "PLAIN"},
  };
  for (const Case& c : cases) EXPECT_EQ(Item2::GetDisplayName(c.name), c.expected) << c.name;
}

class LifeCycle : public ItemTest {};

// An item joins the list when enabled and leaves it when its object is switched off. Enabling it a
// second time must not add it again, or anything that walks the list would handle it twice.
TEST_F(LifeCycle, JoinsTheLiveListOnceAndLeavesIt) {
  Item2* item = MakeItem({"Sword(Clone)"});
  EXPECT_EQ(item->displayName, "SWORD");
  EXPECT_TRUE(item->canBeComboed);
  EXPECT_EQ(item->currentCharges, 0);
  item->SetEnabled(false);
  item->SetEnabled(true);
  item->SetEnabled(true);
  EXPECT_EQ(std::count(Item2::allItems.begin(), Item2::allItems.end(), item), 1);
  item->gameObject().SetActive(false);
  EXPECT_EQ(std::count(Item2::allItems.begin(), Item2::allItems.end(), item), 0);
}

// The records are filled in before the first frame, since starting the item is what completes
// them. Values already given are kept; gaps get defaults.
TEST_F(LifeCycle, StartCompletesTheRecords) {
  Item2* item = MakeUnstarted({"Club"});
  auto authored = std::make_shared<Item2::LimitedUses>();
  authored->currentValue = 3;
  // With no current value set, the limit starts full at its value of 2, while the authored one
  // stays at 3.
  auto unset = std::make_shared<Item2::LimitedUses>();
  unset->value = 2;
  item->usesLimits = {authored, unset};
  auto own = std::make_shared<Item2::Modifier>();
  own->trigger = std::make_shared<Item2::Trigger>();
  // Emptied on purpose: start has to fill empty areas with self and empty types with Any.
  own->trigger->areas.clear();
  own->trigger->types.clear();
  auto given = std::make_shared<Item2::Modifier>();
  given->origin = "CURSE";
  given->lengthForThisModifier = Item2::Modifier::Length::forCombat;
  item->modifiers = {own, given};
  item->oneOfAKindType = Item2::OneOfAKindType::OnePerRun;
  engine.RunFrames(1);

  EXPECT_EQ(authored->currentValue, 3);
  EXPECT_EQ(unset->currentValue, 2);
  EXPECT_EQ(own->trigger->areas, std::vector<Item2::Area>{Item2::Area::self});
  EXPECT_EQ(own->trigger->types, Item2::ItemTypes{Item2::ItemType::Any});
  EXPECT_EQ(own->areasToModify, std::vector<Item2::Area>{Item2::Area::self});
  // A modifier without an origin is the item's own. The given one keeps its origin and its combat
  // length and just takes the item's display name.
  EXPECT_EQ(own->origin, "self");
  EXPECT_EQ(given->origin, "CURSE");
  EXPECT_EQ(given->lengthForThisModifier, Item2::Modifier::Length::forCombat);
  EXPECT_EQ(given->name, "CLUB");
  // Being limited to one per run shows on the item as a unique status, which start adds.
  EXPECT_TRUE(item->CheckForStatusEffect(Item2::ItemStatusEffect::Type::unique));
}

// The property's 50 is a percentage and arrives as a multiplicative 0.5. With the type Any even a
// shield gets the damage bonus.
TEST_F(LifeCycle, RunDamageBonusReachesEveryItemOnce) {
  auto bonus = std::make_shared<RunType::RunProperty>();
  bonus->type = RunType::RunProperty::Type::bonusDamage;
  bonus->value = 50;
  bonus->itemTypes = {Item2::ItemType::Any};
  // Has to be in place before the item is made, because the bonus is applied as the item starts.
  runTypes->runProperties.push_back(bonus);

  Item2* shield = MakeItem({"Shield", {Item2::ItemType::Shield}});
  ASSERT_EQ(shield->appliedModifiers.size(), 1u);
  const Item2::Modifier& runModifier = *shield->appliedModifiers[0];
  EXPECT_EQ(runModifier.name, "Run modifier");
  EXPECT_EQ(runModifier.length, Item2::Modifier::Length::permanent);
  ASSERT_EQ(runModifier.effects.size(), 1u);
  EXPECT_EQ(runModifier.effects[0]->type, Item2::Effect::Type::Damage);
  EXPECT_EQ(runModifier.effects[0]->mathematicalType, Item2::Effect::MathematicalType::multiplicative);
  EXPECT_FLOAT_EQ(runModifier.effects[0]->value, 0.5f);

  // A loaded item already carries it.
  Item2* loaded = MakeUnstarted({"Bow"});
  loaded->appliedModifiers.push_back(shield->appliedModifiers[0]);
  engine.RunFrames(1);
  // Start recognises the run modifier that is already there. Adding it again would raise the bonus
  // from 0.5 to 1 on loading.
  EXPECT_EQ(loaded->appliedModifiers.size(), 1u);
}

// The same items pass through a selection, an open inventory, a battle and an event in turn, and
// each step leaves its state for the next.
TEST_F(LifeCycle, TintsTellWhetherTheItemCanBeUsed) {
  auto tintOf = [](Item2* item) {
    item->SetColor();
    return item->GetComponent<engine::SpriteRenderer>()->color;
  };
  auto withSprite = [this](Item2::ItemTypes types, bool inGrid) {
    Item2* item = MakeUnstarted({"Thing", types, {}, {1, 1}, inGrid});
    item->gameObject().AddComponent<engine::SpriteRenderer>();
    engine.RunFrames(1);
    return item;
  };
  Item2* selected = withSprite({Item2::ItemType::Weapon}, true);
  Item2* other = withSprite({Item2::ItemType::Weapon}, true);
  flow->selectedItem = selected;
  // Neither item can be comboed. That dims the other one to half but leaves the selected item
  // white.
  selected->canBeComboed = false;
  other->canBeComboed = false;
  EXPECT_EQ(tintOf(selected), engine::Color::white());
  EXPECT_EQ(tintOf(other), engine::Color(0.5f, 0.5f, 0.5f, 1));
  // The selection is cleared so that the later tints come from costs and events; canBeComboed is
  // still false but no longer dims.
  flow->selectedItem = nullptr;

  Item2* carving = withSprite({Item2::ItemType::Carving}, false);
  auto* deck = carving->gameObject().AddComponent<Carving>();
  // A cost of 9 would be far too high in battle, but it doesn't tint the carving while the
  // inventory is open.
  deck->summoningCosts = {MakeCost(Item2::Cost::Type::energy, 9)};
  EXPECT_EQ(tintOf(carving), engine::Color::white()) << "a carving in hand out of battle";

  gameManager->inventoryPhase = GameManager::InventoryPhase::locked;
  other->costs = {MakeCost(Item2::Cost::Type::energy, 2)};
  player->AP = 1;
  EXPECT_EQ(tintOf(other), engine::Color(0.2f, 0.2f, 0.2f, 1));
  // Energy equal to the cost is enough: with 1 point for a cost of 2 the item is dark, with 2 it
  // is white.
  player->AP = 2;
  EXPECT_EQ(tintOf(other), engine::Color::white());

  gameManager->inventoryPhase = GameManager::InventoryPhase::choose;
  auto* button = engine::GameObject::Create("Offer")->AddComponent<EventButton>();
  // The event asks for armor and the item is a weapon, so it goes dark although it can be paid
  // for.
  button->requiredItemType = {Item2::ItemType::Armor};
  gameManager->eventButton = button;
  EXPECT_EQ(tintOf(other), engine::Color(0.2f, 0.2f, 0.2f, 1)) << "not what the event asks for";
}

// Taking the item uses up one of the two open picks. Marking all as owned then clears the traces
// of the offer: the price of 12 gives way to -999 and the item no longer returns to its place
// outside the bag.
TEST_F(LifeCycle, OwnershipAndTheCard) {
  Item2* forSale = MakeItem({"Sword", {Item2::ItemType::Weapon}, {}, {1, 1}, false});
  forSale->cost = 12;
  forSale->itemMovement->returnsToOutOfInventoryPosition = true;
  gameManager->totalNumOfItemsAllowedToTake = gameManager->numOfItemsAllowedToTake = 2;  // a pick of two is open
  forSale->ConsiderTakingAsLimitedItemGet();
  EXPECT_EQ(gameManager->numOfItemsAllowedToTake, 1);
  Item2::MarkAllAsOwned();
  EXPECT_TRUE(forSale->isOwned);
  EXPECT_EQ(forSale->cost, -999);
  EXPECT_FALSE(forSale->itemMovement->returnsToOutOfInventoryPosition);

  // An item with no other components must be able to answer the request for a card; it returns
  // null.
  Item2* bare = engine::GameObject::Create("Bare")->AddComponent<Item2>();
  EXPECT_EQ(bare->ShowCard(nullptr), nullptr);
}

}  // namespace
