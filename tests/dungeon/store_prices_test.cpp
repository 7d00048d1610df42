// The merchant's price tables: a bargain costs what the merchant pays back for an item.
#include <gtest/gtest.h>

#include "dungeon/store.h"

namespace {

using Rarity = Item2::Rarity;

TEST(StorePrices, BuyAndSellBackByRarity) {
  struct Case {
    Rarity rarity;
    int buy;
    int sellBack;
  };
  const Case cases[] = {{Rarity::Common, 6, 3}, {Rarity::Uncommon, 12, 6}, {Rarity::Rare, 20, 10}, {Rarity::Legendary, 35, 17}};
  for (const Case& c : cases) {
    EXPECT_EQ(Store::BuyPrice(c.rarity), c.buy);
    EXPECT_EQ(Store::SellBackPrice(c.rarity), c.sellBack);
    EXPECT_EQ(Store::SellBackPrice(c.rarity), Store::BuyPrice(c.rarity) / 2) << "the bargain is half, rounded down";
  }
  EXPECT_EQ(Store::kCarvingPrice, 10);
}

}  // namespace
