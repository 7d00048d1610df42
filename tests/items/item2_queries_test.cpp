// Item queries: live lists, filters, the same item by name, copies, random choice and orders.
#include "heroes/pet_item2.h"
#include "item_fixture.h"
#include "mods/modded_item.h"
#include "platform/core/log.h"
#include "platform/util/random.h"

namespace {

using Type = Item2::ItemType;

class Queries : public ItemTest {};

// Turns items into their names, so a wrong order shows up readably in a failed comparison.
std::vector<std::string> Names(const Item2::Items& items) {
  std::vector<std::string> names;
  for (Item2* item : items) names.push_back(item->gameObject().name);
  return names;
}

TEST_F(Queries, GridListKeepsCarvingsWhereverTheyLieInRowsFromTheTop) {
  MakeItem({"Low", {Type::Weapon}, {0, -2}});
  MakeItem({"TopRight", {Type::Armor}, {3, 1}});
  MakeItem({"TopLeft", {Type::Weapon}, {0, 1}});
  // The last value, false, puts an item outside the grid. The Carving is still listed as in the
  // grid, while Loose, placed the same way, is not.
  MakeItem({"Carving", {Type::Carving}, {-5, 5}, {1, 1}, false});
  MakeItem({"Loose", {Type::Weapon}, {-4, 0}, {1, 1}, false});
  Item2* gone = MakeItem({"Gone", {Type::Weapon}, {0, 3}});
  // Still flagged as in the grid but destroyed, so it must be missing from every list below: six
  // items are made and five are counted.
  gone->destroyed = true;

  // Higher rows come first: y runs 5, 1, 1, -2. In the row at 1 the smaller x wins, so TopLeft at
  // 0 precedes TopRight at 3.
  EXPECT_EQ(Names(Item2::GetAllItemsInGrid()), (std::vector<std::string>{"Carving", "TopLeft", "TopRight", "Low"}));
  EXPECT_EQ(Names(Item2::GetAllItemsOutsideGrid()), std::vector<std::string>{"Loose"});
  EXPECT_EQ(Item2::GetAllItems().size(), 5u);
}

TEST_F(Queries, GridOrderFollowsItemsThatMoveOrChangeWithoutAGridEvent) {
  Item2* carving = MakeItem({"Carving", {Type::Carving}, {-5, 5}, {1, 1}, false});
  Item2* sword = MakeItem({"Sword", {Type::Weapon}, {0, 1}});
  EXPECT_EQ(Names(Item2::GetAllItemsInGrid()), (std::vector<std::string>{"Carving", "Sword"}));

  // Changes the transform alone. The next query has to notice it, so an order remembered from the
  // query before would fail here.
  carving->transform().SetPosition({-5, -5});  // played from the hand, no grid change
  EXPECT_EQ(Names(Item2::GetAllItemsInGrid()), (std::vector<std::string>{"Sword", "Carving"}));

  sword->itemMovement->inGrid = false;  // taken out
  EXPECT_EQ(Names(Item2::GetAllItemsInGrid()), std::vector<std::string>{"Carving"});
  sword->itemMovement->inGrid = true;
  // Below the Carving now, -9 against -5, so the order flips once more.
  sword->transform().SetPosition({0, -9});
  EXPECT_EQ(Names(Item2::GetAllItemsInGrid()), (std::vector<std::string>{"Carving", "Sword"}));
}

// The wildcard works in different directions: GetItemOfType takes Any as the type asked for and
// answers everything, while GetItemsOfTypes lets an item typed Any match whatever is asked.
TEST_F(Queries, TypeFiltersTreatAnyDifferently) {
  Item2* sword = MakeItem({"Sword", {Type::Weapon}});
  Item2* wild = MakeItem({"Wild", {Type::Any}});
  Item2* shield = MakeItem({"Shield", {Type::Shield, Type::Armor}});
  const Item2::Items all{sword, wild, shield};
  // The result is computed while the table is built, so a case needs only a name and the list it
  // should equal.
  struct Case {
    const char* name;
    Item2::Items result;
    Item2::Items expected;
  };
  const Case cases[] = {
      {"GetItemOfType(Any) answers all", Item2::GetItemOfType(Type::Any, all), all},
      {"GetItemOfType(Weapon) leaves out an item typed Any", Item2::GetItemOfType(Type::Weapon, all), {sword}},
      {"GetItemsOfTypes([Weapon]) keeps it", Item2::GetItemsOfTypes(Item2::ItemTypes{Type::Weapon}, all), {sword, wild}},
      {"an empty type list answers nothing", Item2::GetItemsOfTypes(Item2::ItemTypes{}, all), {}},
      {"RemoveItemsOfTypes", Item2::RemoveItemsOfTypes({Type::Armor}, all), {sword}},
      {"FilterItemsByInventory(none) answers the list", Item2::FilterItemsByInventory(all, nullptr), all},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.name;

  const auto types = Item2::GetAllItemTypesExcluding(nullptr);
  // The count and both ends are fixed, so a type added, dropped or moved to either end shows here.
  ASSERT_EQ(types.size(), 60u);
  EXPECT_EQ(types.front(), Type::Grid);
  EXPECT_EQ(types.back(), Type::Sunshine);
  EXPECT_TRUE(Item2::HazardsExist()) << "an item typed Any counts as a hazard too";
}

TEST_F(Queries, SameItemByNameAndModpack) {
  // The clone suffix on the held item, and the lower case and trailing space in the search below,
  // must not keep the names from matching.
  Item2* held = MakeItem({"Sword(Clone)"});
  auto* base = MakeUnstarted({"Sword"});
  EXPECT_EQ(Item2::GetItemByName("sword "), held);
  EXPECT_TRUE(Item2::CheckForItemOfName(*base));

  auto* modded = MakeUnstarted({"Sword"});
  auto pack = std::make_shared<ModLoader::ModpackInfo>();
  pack->internalName = "blades";
  modded->gameObject().AddComponent<ModdedItem>()->fromModpack = pack;
  // The names agree but the held item has no modpack yet. Once it gets the same pack, the check
  // below succeeds.
  EXPECT_FALSE(Item2::CheckForItemOfName(*modded)) << "a mod copy of a base item is another item";
  held->gameObject().AddComponent<ModdedItem>()->fromModpack = pack;
  EXPECT_TRUE(Item2::CheckForItemOfName(*modded));

  // The held item now has a modpack and the base item has none, yet it counts as a copy: this
  // query goes by name alone.
  EXPECT_EQ(Item2::GetAllItemsCopies(*base, Item2::GetAllItems()), Item2::Items{held});
}

TEST_F(Queries, RandomChoiceFallsBackToTheLootListAndThenToNone) {
  Item2* sword = MakeItem({"Sword"});
  Item2* bow = MakeItem({"Bow"});
  Item2::Items list{sword, bow};

  // The flag asks for a check of availability. A checked draw works on its own list, while the
  // unchecked one below takes the drawn item out of the caller's list.
  Item2* drawn = Item2::ChooseRandomAndRemoveFromList(list, true);
  EXPECT_TRUE(drawn == sword || drawn == bow);
  EXPECT_EQ(list.size(), 2u) << "a checked draw leaves the caller's list alone";
  drawn = Item2::ChooseRandomAndRemoveFromList(list, false);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NE(list.front(), drawn);

  sword->quickGameAvailabilityType = Item2::AvailabilityType::Never;
  bow->quickGameAvailabilityType = Item2::AvailabilityType::Never;
  // The loot list is not empty, but its one item is barred too, so the fallback also finds nothing
  // and the answer is null.
  gameManager->itemsToSpawn = {sword};
  EXPECT_EQ(Item2::ChooseRandomFromList(Item2::Items{sword, bow}, true), nullptr);
  EXPECT_EQ(Item2::ChooseRandomFromList(Item2::Objects{&bow->gameObject()}, true), nullptr);
  EXPECT_EQ(Item2::ChooseRandomAndRemoveFromList(list, true), nullptr);
  EXPECT_EQ(Item2::ChooseRandomFromListConsideringLuckGroup({sword, bow}, {}), nullptr);

  // The bow is still barred, so the sword can only come from the loot list: it is not in the list
  // passed in.
  sword->quickGameAvailabilityType = Item2::AvailabilityType::Always;
  EXPECT_EQ(Item2::ChooseRandomFromList(Item2::Items{bow}, true), sword) << "the loot list stands in";
}

TEST_F(Queries, BuildLuckMakesEachMeleeCandidateWeighTwoAndAHalf) {
  // Five melee items in the bag give that grouping a luck of 1.5. A grouping that is not in the
  // result reads as luck 0, as for Magic below.
  for (int i = 0; i < 5; ++i) MakeItem({"Club"})->itemGroupings = {Item2::ItemGrouping::Melee};
  const auto luck = Item2::BuildCategoryClassesFromItemsInBag();
  ASSERT_EQ(luck.size(), 1u);
  EXPECT_FLOAT_EQ(luck[0].luck, 1.5f);
  EXPECT_FLOAT_EQ(Item2::GetCategoryClass(Item2::ItemGrouping::Magic, luck).luck, 0);

  Item2* melee = MakeUnstarted({"Axe"});
  melee->itemGroupings = {Item2::ItemGrouping::Melee};
  Item2* other = MakeUnstarted({"Wand"});
  // A fixed seed makes the draws repeat from run to run.
  engine::Random::InitState(7);
  int meleeDrawn = 0;
  constexpr int kDraws = 7000;
  for (int i = 0; i < kDraws; ++i) meleeDrawn += Item2::ChooseRandomFromListConsideringLuckGroup({melee, other}, luck) == melee;
  // The axe weighs 1 + 1.5 = 2.5 and the wand 1, so the axe should come up in 2.5 / 3.5, about 71
  // percent of the draws. Over 7000 draws the usual spread is about half a percent, well inside
  // the tolerance of 0.02.
  EXPECT_NEAR(double(meleeDrawn) / kDraws, 2.5 / 3.5, 0.02);
}

TEST_F(Queries, OrdersAreStableAndLeftComesFirstInARow) {
  Item2* right = MakeItem({"Right", {Type::Weapon}, {2, 0}});
  Item2* left = MakeItem({"Left", {Type::Weapon}, {0, 0}});
  Item2* twin = MakeItem({"Twin", {Type::Weapon}, {0, 0}});
  // Left and Twin share one position, so they keep the order in which they were given.
  EXPECT_EQ(Item2::SortItemsByPosition({right, left, twin}), (Item2::Items{left, twin, right}));
  // The two lie in the same row, and this order looks at the height alone, so the input order
  // stays although Right is further right.
  EXPECT_EQ(Item2::SortByDistanceY({right, left}), (Item2::Items{right, left}));

  Item2* bare = engine::GameObject::Create("Bare")->AddComponent<Item2>();  // no placement component
  engine::LogCapture log;
  // The sort is expected to log an error here. Console output is off meanwhile to keep the test's
  // output quiet, and the capture still receives the message.
  engine::Debug::SetConsoleEnabled(false);
  EXPECT_EQ(Item2::SortByDistance({right, bare}), (Item2::Items{right, bare})) << "answered unchanged";
  engine::Debug::SetConsoleEnabled(true);
  EXPECT_TRUE(log.Contains("null  "));
}

}  // namespace

#include "heroes/debug_item_manager.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"

namespace {

TEST_F(Queries, CopiesComeFromTheCatalogueTemplate) {
  auto* catalogue = run->AddComponent<DebugItemManager>();
  auto* swordTemplate = engine::Templates::Create("Sword");
  swordTemplate->AddComponent<Item2>()->rarity = Item2::Rarity::Rare;
  catalogue->items.push_back(swordTemplate);

  // The clone suffix has to be ignored to find the template named Sword.
  Item2* worn = MakeItem({"Sword(Clone)"});
  worn->rarity = Item2::Rarity::Common;  // the live item changed; the copy must not
  engine::GameObject* copy = Item2::CopyItem(worn->gameObject(), {2, 3});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Item2>()->rarity, Item2::Rarity::Rare);
  EXPECT_EQ(copy->transform().position(), engine::Vector3(2, 3));
  // The catalogue holds no Bow, so there is nothing to copy from and the live item is not used in
  // its place.
  EXPECT_EQ(Item2::CopyItem(MakeItem({"Bow"})->gameObject()), nullptr);
}

TEST_F(Queries, ItemsDestroyedInTheSequenceAreFoundUntilItEnds) {
  Item2* source = MakeItem({"Bomb"});
  Item2* burnt = MakeItem({"Plank"});
  auto* collider = burnt->gameObject().AddComponent<engine::BoxCollider2D>();
  // These steps put the plank in the state of a destroyed item by hand: flagged, off the grid and
  // with its collider off.
  burnt->destroyed = true;
  burnt->itemMovement->inGrid = false;
  collider->SetEnabled(false);
  // Makes the plank count as destroyed in the running sequence; being in the list passed to the
  // call is not enough, as the source shows.
  flow->itemsDestroyedInThisEffectSequence = {burnt};

  source->TemporaryRenableAfterDestroy({}, {burnt, source});
  EXPECT_TRUE(burnt->itemMovement->inGrid);
  EXPECT_TRUE(collider->enabled());
  // Must be paired with the call above: it puts the plank back off the grid and turns its collider
  // off again.
  source->EndTemporaryRenable({}, {burnt, source});
  EXPECT_FALSE(burnt->itemMovement->inGrid);
  EXPECT_FALSE(collider->enabled());
  EXPECT_TRUE(source->itemMovement->inGrid) << "items not destroyed are left alone";
}

}  // namespace
