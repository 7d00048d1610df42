// Heavy and buoyant items in Dadod's bag, played through the mouse: an anvil dropped into the
// top rows over empty squares falls to the bottom, and a cork float dropped at the bottom of an
// empty column rises to its top.
#include "battle_scene.h"

namespace scenario {
namespace {

TEST_F(BattleScene, AHeavyItemFallsAndABuoyantOneRises) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Iron Anvil", "Cork Float"});
  ItemMovement* anvil = Item("Iron Anvil");
  ItemMovement* cork = Item("Cork Float");
  ASSERT_TRUE(anvil && cork);
  // The bag is three by three, x from -1 to 1 and y from 1 to 3; the anvil covers two by two and
  // is carried by its lower left square. Both leave the bag first.
  const auto lowerLeft = [&] { return At(*anvil) - Vector2{0.5f, 0.5f}; };
  DragAndDrop(lowerLeft(), {-6, 0});
  DragAndDrop(At(*cork), {-3, 0});
  ASSERT_FALSE(anvil->inGrid || cork->inGrid);

  DragAndDrop(lowerLeft(), {-1, 2});
  EXPECT_TRUE(anvil->inGrid);
  EXPECT_EQ(At(*anvil), (Vector2{-0.5f, 1.5f})) << "the empty bottom row lets the anvil fall";

  DragAndDrop(At(*cork), {1, 1});
  EXPECT_TRUE(cork->inGrid);
  EXPECT_EQ(At(*cork), (Vector2{1, 3})) << "the empty column lets the float rise";
}

}  // namespace
}  // namespace scenario
