// The rules run after every change of the grid: falling and floating items, the cap on the
// passes, the same-type and edge rules, and the puzzle run's linking.
#include <gtest/gtest.h>

#include "backpack/backpack_scene.h"
#include "backpack/item_movement_manager.h"
#include "combat/pet_master.h"
#include "heroes/pet_item.h"
#include "core/pop_up_manager.h"
#include "platform/core/log.h"
#include "platform/util/random.h"
#include "run/run_type_manager.h"
#include "support/bag_squares.h"

namespace backpack_test {
namespace {

// Runs the movement rules over a small bag and compares where the items end up. The tests place
// items and give them statuses, start the check through CheckMovement or a drop, then read
// positions, inGrid or an item's material. The check may go on over several frames and isRunning
// tells when it has ended, so results are read after that. The usual bag is six columns by four
// rows, with (0, 0) at the lower left.
class MovementRulesTest : public BackpackScene {
 protected:
  MovementRulesTest() {
    manager = engine::GameObject::Create("ItemMovementManager")->AddComponent<ItemMovementManager>();
    engine.RunFrames(1);
  }

  /// Runs the movement check to its end.
  void CheckMovement() {
    ItemMovementManager::CheckForMovementPublic();
    // ASSERT in a helper leaves just the helper: if the check does not end within the limit,
    // Settle is skipped, the test is marked as failed, and its own next lines still run.
    ASSERT_TRUE(engine.RunUntil([&] { return !manager->isRunning; }, 60));
    Settle();
  }

  ItemMovement* Heavy(Vector2 at) {
    ItemMovement* item = MakeItem("Anvil", at);
    Give(item, ItemStatus::heavy);
    return item;
  }

  /// An item of the status `effectsGravity`, turned by `angle` degrees, locked in place.
  ItemMovement* Gravity(Vector2 at, float angle) {
    ItemMovement* item = MakeItem("Lodestone", at);
    // The angle picks the pull: heavy items go against this item's up direction, so 90 sends them
    // to +x and 270 to -x.
    item->transform().SetEulerAngles({0, 0, angle});
    Give(item, ItemStatus::effectsGravity);
    Give(item, ItemStatus::locked);
    return item;
  }

  // The manager's list shares ownership of the property, so the returned reference stays valid
  // after the local pointer is gone. An empty list gives a puzzle with nothing marked.
  RunType::RunProperty& PuzzleRun(std::vector<ItemMovement*> marked) {
    auto* runType = engine::GameObject::Create("RunType")->AddComponent<RunTypeManager>();
    auto puzzle = std::make_shared<RunType::RunProperty>();
    puzzle->type = RunType::RunProperty::Type::puzzleMode;
    for (ItemMovement* m : marked) puzzle->assignedGameObject.emplace_back(&m->gameObject());
    runType->runProperties.push_back(puzzle);
    return *puzzle;
  }

  ItemMovementManager* manager = nullptr;
};

TEST_F(MovementRulesTest, AHeavyItemFallsAsFarAsItCanAndABuoyantOneRises) {
  ItemMovement* anvil = Heavy({1, 2});
  ItemMovement* balloon = MakeItem("Balloon", {3, 1});
  Give(balloon, ItemStatus::buoyant);
  CheckMovement();
  EXPECT_EQ(At(anvil), (Vector2{1, 0}));
  EXPECT_EQ(At(balloon), (Vector2{3, 3}));
  EXPECT_TRUE(anvil->inGrid && balloon->inGrid);
  EXPECT_FALSE(manager->isRunning);
}

TEST_F(MovementRulesTest, AHeavyItemDroppedOnTheTopRowFallsToTheBottom) {
  ItemMovement* anvil = MakeItem("Anvil", {8, 1}, 1, 1, false);
  Give(anvil, ItemStatus::heavy);
  DragAndDrop({8, 1}, {2, 3});
  // No check is started by hand here: the drop has to do it. An idle manager also reads as not
  // running, so inGrid keeps the wait from ending before the drop has landed.
  ASSERT_TRUE(engine.RunUntil([&] { return anvil->inGrid && !manager->isRunning; }, 10));
  Settle();
  EXPECT_EQ(At(anvil), (Vector2{2, 0}));
  EXPECT_TRUE(squares[2][0]->containsItem);
  EXPECT_FALSE(squares[2][3]->containsItem);
}

TEST_F(MovementRulesTest, AGravityItemTurnedAQuarterSendsHeavyItemsAgainstItsUpDirection) {
  Gravity({0, 3}, 90);  // up is -x: heavy items go to +x
  ItemMovement* anvil = Heavy({1, 1});
  CheckMovement();
  // Row 1 is kept and x goes from 1 to 5, the last column. With the plain downward pull the anvil
  // would be at (1, 0).
  EXPECT_EQ(At(anvil), (Vector2{5, 1}));
}

TEST_F(MovementRulesTest, AnItemThatReturnsAfterACombatMoveDoesNotFallDuringIt) {
  ItemMovement* anvil = Heavy({2, 3});
  Give(anvil, ItemStatus::canBeMovedInCombatButReturnsToOriginalPosition);
  run->inventoryPhase = GameManager::InventoryPhase::inCombatMove;
  CheckMovement();
  EXPECT_EQ(At(anvil), (Vector2{2, 3}));
  // The same item falls once the phase is open, so it was the phase that held it and not the
  // setup.
  run->inventoryPhase = GameManager::InventoryPhase::open;
  CheckMovement();
  EXPECT_EQ(At(anvil), (Vector2{2, 0}));
}

TEST_F(MovementRulesTest, ItemsInAPetsBagOutOfViewDoNotFall) {
  engine::GameObject* petBag = engine::GameObject::Create("Pet inventory");
  bag->transform().SetParent(&petBag->transform());
  auto* master = engine::GameObject::Create("Pet")->AddComponent<PetMaster>();
  master->petInventory = &petBag->transform();
  master->petItem = engine::GameObject::Create("Pet item")->AddComponent<PetItem>();
  engine.RunFrames(1);
  ItemMovement* anvil = Heavy({2, 3});
  CheckMovement();
  EXPECT_EQ(At(anvil), (Vector2{2, 3}));
  master->showingInventory = true;
  CheckMovement();
  EXPECT_EQ(At(anvil), (Vector2{2, 0}));
}

TEST_F(MovementRulesTest, ItemsSwungBackAndForthByTwoGravityItemsStopAtOnePassPerSquare) {
  // A bag of ten two-cell rows, each with a heavy item, and two gravity items pulling left and
  // right: every item draws its own direction, so nearly every pass moves something.
  for (auto& column : squares) {
    // Taken by reference, so that the null is written into the scene's own table and no pointer to
    // a destroyed square stays behind.
    for (GridSquare*& square : column) {
      engine::DestroyImmediate(&square->gameObject());
      square = nullptr;
    }
  }
  for (int y = 0; y < 10; ++y) {
    test_support::MakeBagSquare(bag->transform(), 0, y);
    test_support::MakeBagSquare(bag->transform(), 1, y);
  }
  // The gravity items get lone squares at x 4. Columns 2 and 3 stay empty, so a heavy item can
  // swing just between the two cells of its own row.
  test_support::MakeBagSquare(bag->transform(), 4, 0);
  test_support::MakeBagSquare(bag->transform(), 4, 2);
  Gravity({4, 0}, 90);
  Gravity({4, 2}, 270);
  for (int y = 0; y < 10; ++y) Heavy({0, float(y)});
  // The expected pass count rests on this number: ten rows of two squares and two lone ones make
  // 22.
  ASSERT_EQ(GridSquare::allGrids.size(), 22u);

  // Directions are drawn at random, so a fixed seed makes the run repeat the same way.
  engine::Random::InitState(7);
  engine::LogCapture log;
  CheckMovement();
  EXPECT_EQ(log.Count("passes of the movement check"), 1);
  EXPECT_TRUE(log.Contains("after 22 passes"));
}

TEST_F(MovementRulesTest, WithTheSameTypeRuleAnywhereTheFirstOfTwoNeighboursOfOneTypeLeaves) {
  ItemMovement* rule = MakeItem("Prism", {5, 3});
  rule->myItem->itemType = {Item2::ItemType::Gem};
  Give(rule, ItemStatus::cannotPlaceItemsOfSameTypeAdjacent);
  ItemMovement* upper = MakeItem("Sword", {1, 2});   // first in the grid's order (top row first)
  ItemMovement* lower = MakeItem("Axe", {1, 1});
  ASSERT_FALSE(upper->inGrid) << "the rule already ran after the second add";
  EXPECT_TRUE(lower->inGrid);
  EXPECT_TRUE(rule->inGrid);
}

TEST_F(MovementRulesTest, EdgeRulesSendAwayItemsAtOrAwayFromTheEdge) {
  ItemMovement* shy = MakeItem("Candle", {0, 1});
  Give(shy, ItemStatus::cannotBePlacedAtEdge);
  ItemMovement* bold = MakeItem("Banner", {2, 1});
  Give(bold, ItemStatus::mustBePlacedAtEdge);
  ItemMovement* middle = MakeItem("Lamp", {3, 2});
  Give(middle, ItemStatus::cannotBePlacedAtEdge);
  // The lamp gets its status after the last item was added, so the check is called by hand to
  // judge it too. Column 0 counts as the edge; (2, 1) and (3, 2) lie inside.
  ItemMovementManager::CheckAllForValidPlacementPublic();
  EXPECT_FALSE(shy->inGrid);
  EXPECT_FALSE(bold->inGrid);
  EXPECT_TRUE(middle->inGrid);
}

// The chain along row 0 runs from the key to the sword by type and from the sword to the ring by
// rarity. The potion differs in both until its rarity becomes Common.
TEST_F(MovementRulesTest, InAPuzzleRunEveryItemMustLinkToAMarkedItemByTypeOrRarity) {
  ItemMovement* marked = MakeItem("Key", {0, 0});
  MakeItem("Sword", {1, 0});  // shares the key's type
  ItemMovement* sameRarity = MakeItem("Ring", {2, 0});  // shares the sword's rarity
  sameRarity->myItem->itemType = {Item2::ItemType::Ring};
  ItemMovement* stranger = MakeItem("Potion", {3, 0});
  stranger->myItem->itemType = {Item2::ItemType::Potion};
  stranger->myItem->rarity = Item2::Rarity::Rare;
  run->standardItemMaterial = std::make_shared<engine::Material>("standard");
  run->outlineItemMaterial = std::make_shared<engine::Material>("outline");
  RunType::RunProperty& puzzle = PuzzleRun({marked});

  EXPECT_FALSE(manager->CheckAllForValidPlacementBool(puzzle));
  manager->CheckAllForValidPlacementProperty(puzzle);
  EXPECT_EQ(stranger->spriteRenderer->sharedMaterial()->color, engine::Color::red());
  EXPECT_EQ(stranger->spriteRenderer->sharedMaterial()->name, "outline");
  EXPECT_NE(run->outlineItemMaterial->color, engine::Color::red()) << "the red is the item's own copy";

  // Linked again through a common item of its type, it gets the standard look back.
  stranger->myItem->rarity = Item2::Rarity::Common;
  manager->CheckAllForValidPlacementProperty(puzzle);
  EXPECT_TRUE(manager->CheckAllForValidPlacementBool(puzzle));
  EXPECT_EQ(stranger->spriteRenderer->sharedMaterial(), run->standardItemMaterial);
}

TEST_F(MovementRulesTest, AfterALoadEveryItemHasAMaterialAndMarkedPuzzleItemsShowBlueOutlines) {
  ItemMovement* marked = MakeItem("Key", {0, 0});
  ItemMovement* plain = MakeItem("Sword", {2, 0});
  auto own = std::make_shared<engine::Material>("own");
  ItemMovement* dressed = MakeItem("Crown", {4, 0});
  dressed->spriteRenderer->SetSharedMaterial(own);
  run->standardItemMaterial = std::make_shared<engine::Material>("standard");
  run->outlineItemMaterial = std::make_shared<engine::Material>("outline");
  PuzzleRun({marked});
  manager->SetAllMaterials();
  EXPECT_EQ(plain->spriteRenderer->sharedMaterial(), run->standardItemMaterial);
  EXPECT_EQ(dressed->spriteRenderer->sharedMaterial(), own);
  // The marked item gets the shared outline material itself and the blue is written into it,
  // whereas the red for an unlinked item goes into a copy.
  EXPECT_EQ(marked->spriteRenderer->sharedMaterial(), run->outlineItemMaterial);
  EXPECT_EQ(run->outlineItemMaterial->color, engine::Color::blue());
}

TEST_F(MovementRulesTest, APuzzleWithoutItemsPassesAndOneWithoutMarkedItemsFails) {
  RunType::RunProperty& puzzle = PuzzleRun({});
  // The same property is asked twice: with no items there is nothing to link and it passes, while
  // a lone sword has no marked item to link to.
  EXPECT_TRUE(manager->CheckAllForValidPlacementBool(puzzle));
  MakeItem("Sword", {1, 1});
  EXPECT_FALSE(manager->CheckAllForValidPlacementBool(puzzle));
}

}  // namespace
}  // namespace backpack_test
