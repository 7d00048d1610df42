// A hazard thrown by the Hex Weaver in the scene "Game": its Caltrops appear beside the weaver,
// go under the backpack's item parent, and the backpack opens for a special reorganisation over
// the bag's squares, in which the player drops the caltrops into the bag.
#include "backpack/grid_square.h"
#include "battle_scene.h"

namespace scenario {
namespace {

using InventoryPhase = GameManager::InventoryPhase;

TEST_F(BattleScene, AHazardIntentionsCurseReachesTheBagThroughTheSpecialReorganisation) {
  Open({Character::CharacterName::Dadod, {"Hex Weaver"}});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  Enemy* weaver = enemies().front().get();
  ASSERT_NE(weaver, nullptr);
  // The weaver's first intention is its hazard.
  weaver->myNextAttack = weaver->possibleAttacks.at(0);
  weaver->CreateIntentionObject();

  ClickButton(*run->endTurnButton);
  ASSERT_TRUE(engine.RunUntil([&] { return run->inventoryPhase == InventoryPhase::specialReorganization; }, 20));
  ASSERT_FALSE(run->itemsForSpecialReorganization.empty());
  engine::GameObject* caltrops = run->itemsForSpecialReorganization.front().get();
  ASSERT_NE(caltrops, nullptr);
  EXPECT_EQ(Item2::GetDisplayName(caltrops->name), "CALTROPS");
  EXPECT_EQ(caltrops->transform().parent(), run->itemsParent.get()) << "with the backpack's items";
  EXPECT_GT(caltrops->transform().position().x, 0) << "thrown from the weaver's side";
  EXPECT_FALSE(run->skippableReorganization) << "a hazard must be placed";
  ASSERT_EQ(run->areasForSpecialReorganizations.size(), 1u) << "the hero's bag";
  EXPECT_EQ(run->areasForSpecialReorganizations.front().localPositions.size(), GridSquare::allGrids.size());

  Vector2 free{};
  for (GridSquare* square : GridSquare::allGrids) {
    if (!square->containsItem) free = square->transform().position();
  }
  auto* movement = caltrops->GetComponent<ItemMovement>();
  DragAndDrop(At(*movement), free);
  EXPECT_TRUE(movement->inGrid) << "the caltrops lie in the bag";
  EXPECT_EQ(At(*movement), free);
}

}  // namespace
}  // namespace scenario
