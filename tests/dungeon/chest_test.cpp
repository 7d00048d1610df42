// The mimic's health and attack powers by floor.
#include <gtest/gtest.h>

#include "dungeon/chest.h"

namespace {

TEST(MimicPowers, GrowWithTheFloorUpToTheirCeilings) {
  struct Case {
    int floor;
    int health;
    engine::Vector2 power;
  };
  // An attack authored at (4, 5): its lowest power scales by floor / 7 × 5 (at most 25), the
  // highest is 1.2 times the new lowest.
  const Case cases[] = {
      {0, 20, {4 * 5.0f / 7, 4 * 5.0f / 7 * 1.2f}},  // a floor below 1 counts as 1
      {1, 32, {4 * 5.0f / 7, 4 * 5.0f / 7 * 1.2f}},
      {3, 56, {8.5714286f, 10.285714f}},
      {10, 140, {25, 30}},
      {16, 212, {25, 30}},
      {17, 220, {25, 30}},
      {30, 220, {25, 30}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Chest::MimicHealth(c.floor), c.health) << "floor " << c.floor;
    const engine::Vector2 power = Chest::MimicPower({4, 5}, c.floor);
    EXPECT_NEAR(power.x, c.power.x, 1e-4f) << "floor " << c.floor;
    EXPECT_NEAR(power.y, c.power.y, 1e-4f) << "floor " << c.floor;
  }
}

}  // namespace
