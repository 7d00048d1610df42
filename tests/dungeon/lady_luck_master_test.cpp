#include <gtest/gtest.h>

#include <optional>

#include "dungeon/lady_luck_master.h"

namespace {

TEST(LadyLuckMaster, TheTotalChoosesThePrize) {
  struct Case {
    int total;
    int prizeCount;
    std::optional<int> prize;
  };
  const Case cases[] = {
      {0, 5, std::nullopt}, {1, 5, 4},  {4, 5, 4}, {5, 5, 3},  {7, 5, 3}, {8, 5, 2},
      {9, 5, 2},            {10, 5, 1}, {11, 5, 1}, {12, 5, 0}, {13, 5, std::nullopt}, {18, 5, std::nullopt},
      // A shorter list pays its last prize where the table asks for more; an empty one pays nothing.
      {2, 3, 2},            {12, 3, 0}, {6, 1, 0}, {6, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LadyLuckMaster::PrizeIndex(c.total, c.prizeCount), c.prize) << "total " << c.total << " of " << c.prizeCount;
  }
}

}  // namespace
