// Destruction inside a running effect sequence: the destroyed item still answers its leaving
// triggers, onDestroy before onRemove, and its object stays until combat removes marked objects.
#include <gtest/gtest.h>

#include "combat/battle_fixture.h"

namespace {

class DestructionInBattleTest : public BattleTest {};

TEST_F(DestructionInBattleTest, TheDestroyedItemAnswersOnDestroyThenOnRemoveAndLingersUntilTheSavedDestroys) {
  Item2* bomb = GridItem("Bomb", {0, 0}, {Trigger::onRemove, Trigger::onDestroy});
  GridItem("Shelf", {1, 0}, {Trigger::onDestroy});  // answers only its own destruction
  engine.RunFrames(1);

  bomb->itemMovement->DelayDestroy();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(journal, (std::vector<std::string>{Entry("Bomb", Trigger::onDestroy), Entry("Bomb", Trigger::onRemove)}));

  engine::Ref<engine::GameObject> object(&bomb->gameObject());
  engine.RunFrames(2);
  EXPECT_TRUE(object);
  EXPECT_TRUE(bomb->destroyed);
  flow->DoAllSavedDestroys();
  engine.RunFrames(1);
  EXPECT_FALSE(object);
}

}  // namespace
