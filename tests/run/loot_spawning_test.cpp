// Items drawn from the run's loot pool: by types and rarities, with a roll, for the merchant, by
// type, by size, and curses and blessings.
#include <algorithm>

#include "heroes/curse.h"
#include "tests/run/loot_fixture.h"

namespace {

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
    ASSERT_NE(ItemOf(made), nullptr);
    EXPECT_TRUE(ItemOf(made)->isForSale);
    EXPECT_EQ(made->transform().position(), (engine::Vector3{2, 1, -1}));
  }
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
  for (int i = 0; i < 5; ++i) {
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
    EXPECT_EQ(made[i]->transform().position(), (engine::Vector3{(float(i) - 1) * 1.5f, -5, 0}));
    EXPECT_TRUE(made[i]->GetComponent<ItemMovement>()->returnsToOutOfInventoryPosition);
  }
}

TEST_F(LootSpawningTest, BySizeTakesTheSizeWhateverTheRarityAndNothingWithoutOne) {
  Template({"Dagger"});
  Template({"Spear", {Type::Weapon}, Rarity::Legendary, 2});
  BuildPool();
  Item2* made = ItemOf(gameManager->SpawnItemOfSize(2, false));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "Spear(Clone)");

  engine.RunFrames(1);
  const auto before = engine::Random::state();
  const size_t live = Item2::allItems.size();
  EXPECT_EQ(gameManager->SpawnItemOfSize(3, false), nullptr);
  engine.RunFrames(1);
  EXPECT_EQ(Item2::allItems.size(), live);
  EXPECT_EQ(engine::Random::state(), before) << "no roll for a size that does not exist";
}

TEST_F(LootSpawningTest, CursesAndBlessingsComeFromTheCatalogueOrNotAtAll) {
  Item2* hex = Template({"Hex", {Type::Curse}});
  hex->isStandard = false;
  hex->gameObject().AddComponent<Curse>();
  engine::GameObject* curse = gameManager->SpawnCurse();
  ASSERT_NE(curse, nullptr);
  EXPECT_EQ(curse->name, "Curse") << "set up";
  EXPECT_EQ(gameManager->SpawnCurseOrBlessing(1, Curse::Type::Blessing), nullptr);
}

TEST_F(LootSpawningTest, NothingValidAnywhereCreatesNothingAndNeverLoops) {
  Template({"Axe"})->quickGameAvailabilityType = Item2::AvailabilityType::Never;
  BuildPool();
  EXPECT_TRUE(gameManager->itemsToSpawn.empty());
  EXPECT_EQ(gameManager->SpawnItem({Type::Any}, {}, false, {}), nullptr);
  EXPECT_EQ(gameManager->SpawnItemOfType(Type::Weapon), nullptr);
  EXPECT_TRUE(gameManager->GetItems({0, 0}, 3, 0, 0, false, {}).empty());
  EXPECT_TRUE(ItemSpawner::GetItemsWithLuck(3).empty());
}

}  // namespace
