// Items drawn from the run's loot pool: by types and rarities, with a roll, for the merchant, by
// type, by size, and curses and blessings.
#include <algorithm>

#include "heroes/curse.h"
#include "tests/run/loot_fixture.h"

namespace {

// Asks the run director for loot in its various ways and checks the created objects. Most tests
// build the pool first and then spawn from it; curses and blessings are taken from the catalogue
// with no pool built. Several tests change a template after BuildPool, or ask for something the
// catalogue lacks, to reach the fallbacks. ItemOf turns a spawned object back into its item for
// the checks.
class LootSpawningTest : public LootTest {
 protected:
  static Item2* ItemOf(engine::GameObject* object) { return object ? object->GetComponent<Item2>() : nullptr; }
};

TEST_F(LootSpawningTest, MerchantStockIsForSaleAndNeverTouchesTheLuck) {
  Template({"Axe"});
  Template({"Bow", {Type::Bow}, Rarity::Uncommon});
  BuildPool();
  player->uncommonLuck = 3;
  for (engine::GameObject* made : gameManager->GetItems({2, 1}, 4, 5, 0, true, {})) {
    // ItemOf gives null for a null object, so this stops the test before the item is used.
    ASSERT_NE(ItemOf(made), nullptr);
    EXPECT_TRUE(ItemOf(made)->isForSale);
    // The given point is two-dimensional; the item is placed there at z = -1.
    EXPECT_EQ(made->transform().position(), (engine::Vector3{2, 1, -1}));
  }
  // The merchant's rolls must leave the 3 as it was. This is checked before the ordinary spawn
  // below, which does change it.
  EXPECT_FLOAT_EQ(player->uncommonLuck, 3);
  engine::GameObject* found = gameManager->SpawnItem(engine::Vector2{0, 0}, 0, 0, false, {});
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(ItemOf(found)->isForSale);
  EXPECT_NE(player->uncommonLuck, 3) << "a found item's roll uses the luck";
}

TEST_F(LootSpawningTest, ALegendaryAskedOfAPoolWithoutOneGivesAnotherRarity) {
  Template({"Axe"});
  Item2* crown = Template({"Crown", {Type::Weapon}, Rarity::Legendary});
  BuildPool();
  // Crown is already in the pool, so the legendary request finds an entry of the right rarity that
  // may no longer be given out, and Axe comes instead.
  crown->quickGameAvailabilityType = Item2::AvailabilityType::Never;  // no longer valid
  Item2* made = ItemOf(gameManager->SpawnItem({Type::Any}, {Rarity::Legendary}, false, {}));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "Axe(Clone)");
}

TEST_F(LootSpawningTest, TypesRaritiesAndExcludedTypesNarrowThePoolDraw) {
  Template({"Axe"});
  Template({"Bow", {Type::Bow, Type::Weapon}});
  Template({"Ring", {Type::Ring}, Rarity::Rare});
  BuildPool();
  // The draw is random, so it is repeated; with correct filters each request has just one
  // candidate.
  for (int i = 0; i < 5; ++i) {
    // Bow is also a Weapon, so it matches the wanted type and is kept out only by the excluded
    // one.
    EXPECT_EQ(ItemOf(gameManager->SpawnItem({Type::Weapon}, {}, false, {Type::Bow}))->gameObject().name, "Axe(Clone)");
    EXPECT_EQ(ItemOf(gameManager->SpawnItemStore({Type::Any}, {Rarity::Rare}))->gameObject().name, "Ring(Clone)");
  }
}

TEST_F(LootSpawningTest, ByTypeFallsBackToAnotherTypeAndLaysOffersOut) {
  Template({"Axe"});
  BuildPool();
  const auto made = gameManager->SpawnItemsOfType(Type::Ring, 3);
  ASSERT_EQ(made.size(), 3u);
  for (size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->name, "Axe(Clone)");
    // Three offers stand at x = -1.5, 0 and 1.5, the same spacing and height as the spawner's
    // single row.
    EXPECT_EQ(made[i]->transform().position(), (engine::Vector3{(float(i) - 1) * 1.5f, -5, 0}));
    EXPECT_TRUE(made[i]->GetComponent<ItemMovement>()->returnsToOutOfInventoryPosition);
  }
}

TEST_F(LootSpawningTest, BySizeTakesTheSizeWhateverTheRarityAndNothingWithoutOne) {
  Template({"Dagger"});
  Template({"Spear", {Type::Weapon}, Rarity::Legendary, 2});
  BuildPool();
  // Spear is the only two-cell item. It comes although it is legendary and no luck was set for it.
  Item2* made = ItemOf(gameManager->SpawnItemOfSize(2, false));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "Spear(Clone)");

  // Lets the spawn above settle, so that the count and the generator state taken next form a
  // steady baseline.
  engine.RunFrames(1);
  const auto before = engine::Random::state();
  const size_t live = Item2::allItems.size();
  EXPECT_EQ(gameManager->SpawnItemOfSize(3, false), nullptr);
  // A frame passes before counting, so an item still waiting to be added or removed would not blur
  // the comparison.
  engine.RunFrames(1);
  EXPECT_EQ(Item2::allItems.size(), live);
  EXPECT_EQ(engine::Random::state(), before) << "no roll for a size that does not exist";
}

TEST_F(LootSpawningTest, CursesAndBlessingsComeFromTheCatalogueOrNotAtAll) {
  Item2* hex = Template({"Hex", {Type::Curse}});
  // A curse can be spawned even when it is non-standard.
  hex->isStandard = false;
  hex->gameObject().AddComponent<Curse>();
  engine::GameObject* curse = gameManager->SpawnCurse();
  ASSERT_NE(curse, nullptr);
  // A bare copy would be called "Hex(Clone)", so this name shows that the curse was set up after
  // it was created.
  EXPECT_EQ(curse->name, "Curse") << "set up";
  // The catalogue holds no blessing, and the curse is not given in its place.
  EXPECT_EQ(gameManager->SpawnCurseOrBlessing(1, Curse::Type::Blessing), nullptr);
}

TEST_F(LootSpawningTest, ALooseItemSlidesUpToTheFirstBackpackSquareTowardsTheItemsParent) {
  gameManager->itemsParent = &engine::GameObject::Create("ItemParent")->transform();
  // The parent gives only the direction, here to the right; the stopping point is set by the
  // square at x = 6.
  gameManager->itemsParent->SetPosition({10, 0, 0});
  const auto solid = [](const char* name, const char* tag, engine::Vector2 at) {
    auto* object = engine::GameObject::Create(name);
    object->tag = tag;
    object->transform().SetPosition({at.x, at.y, 0});
    object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    return object;
  };
  solid("Wall", "Untagged", {3, 0});
  solid("Square", "GridSquare", {6, 0});
  Item2* loose = MakeItem({"Loose", {Type::Weapon}, {0, 0}, {1, 1}, false});
  loose->gameObject().AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  engine.RunFrames(1);
  gameManager->MoveItemTowardsGrid(*loose->itemMovement);
  const engine::Vector3 at = loose->transform().position();
  // The square's centre is at 6, so the item stops at 6 - 1.5 = 4.5, having gone past the wall at
  // 3.
  EXPECT_NEAR(at.x, 4.5f, 1e-4) << "1.5 short of the square; the untagged wall is passed";
  EXPECT_NEAR(at.y, 0, 1e-4);
  EXPECT_FLOAT_EQ(loose->transform().localPosition().z, -1);

  // Now the direction is left. The square stays at x = 6, behind the item, so the search finds no
  // target.
  gameManager->itemsParent->SetPosition({-10, 0, 0});
  gameManager->MoveItemTowardsGrid(*loose->itemMovement);
  EXPECT_NEAR(loose->transform().position().x, 4.5f, 1e-4) << "nothing of the backpack that way: no move";
}

TEST_F(LootSpawningTest, NothingValidAnywhereCreatesNothingAndNeverLoops) {
  Template({"Axe"})->quickGameAvailabilityType = Item2::AvailabilityType::Never;
  BuildPool();
  // An empty pool leaves the fallback to the whole pool with nothing to give, so each request
  // below must end by itself: single spawns with null, lists with no entries.
  EXPECT_TRUE(gameManager->itemsToSpawn.empty());
  EXPECT_EQ(gameManager->SpawnItem({Type::Any}, {}, false, {}), nullptr);
  EXPECT_EQ(gameManager->SpawnItemOfType(Type::Weapon), nullptr);
  EXPECT_TRUE(gameManager->GetItems({0, 0}, 3, 0, 0, false, {}).empty());
  EXPECT_TRUE(ItemSpawner::GetItemsWithLuck(3).empty());
}

}  // namespace
