// Picking items up, carrying, rotating and dropping them with the pointer, a finger and the pad.
#include "backpack_scene.h"
#include "platform/backend/backend.h"

namespace backpack_test {
namespace {

// Adds nothing to the scene and just gives these tests their own suite. Press, Carry and Release
// take positions in the world, whereas raw touch input needs them converted by Screen first.
class ItemDragTest : public BackpackScene {};

TEST_F(ItemDragTest, APickedUpItemFollowsThePointerOnTheLatticeAndLandsWhereItIsDropped) {
  ItemMovement* item = MakeItem("Sword", {1, 1});
  ASSERT_TRUE(squares[1][1]->containsItem);

  // Picking up already frees the square and records the item as the one being dragged, before the
  // pointer has moved.
  Press({1, 1});
  EXPECT_TRUE(item->isDragging);
  EXPECT_FALSE(item->inGrid) << "a held item is out of the grid";
  EXPECT_FALSE(squares[1][1]->containsItem);
  EXPECT_EQ(run->draggingItem.get(), &item->gameObject());

  // The item rounds to the cell at {3,2}, while the preview keeps the pointer's 3.3 and 2.2. On
  // release the item's lattice position counts, so there is no further jump.
  Carry({3.3f, 2.2f});
  EXPECT_EQ(At(item), (Vector2{3, 2})) << "the item itself stands on the lattice";
  EXPECT_EQ(Vector2(item->mousePreview->position()), (Vector2{3.3f, 2.2f})) << "only the preview follows exactly";

  Release();
  EXPECT_TRUE(item->inGrid);
  EXPECT_EQ(At(item), (Vector2{3, 2}));
  EXPECT_TRUE(squares[3][2]->containsItem);
  EXPECT_FALSE(run->draggingItem);
  // One sound for the whole drag: neither carrying nor dropping plays the pick-up effect again.
  EXPECT_EQ(sound->Effects("pickup"), 1);
}

TEST_F(ItemDragTest, DroppingOnATakenSquareSwapsTheTwoItems) {
  ItemMovement* dropped = MakeItem("Sword", {1, 1});
  ItemMovement* covered = MakeItem("Shield", {2, 1});
  DragAndDrop({1, 1}, {2, 1});
  // The covered item still has to travel to its new place, so positions are compared after things
  // have come to rest.
  Settle();
  EXPECT_TRUE(dropped->inGrid);
  EXPECT_EQ(At(dropped), (Vector2{2, 1}));
  EXPECT_TRUE(covered->inGrid) << "pushed aside into the place the dropped item left";
  EXPECT_EQ(At(covered), (Vector2{1, 1}));
}

TEST_F(ItemDragTest, AFingerCarriesTheItemLikeThePointer) {
  ItemMovement* item = MakeItem("Sword", {0, 0});
  input.BeginTouch(1, Screen({0, 0}));
  engine.RunFrames(1);
  ASSERT_TRUE(item->isDragging);
  input.MoveTouch(1, Screen({4, 3}));
  // Gives the item time to reach the finger before the touch ends, since the drop uses the place
  // the item has reached.
  engine.RunFrames(20);
  input.EndTouch(1);
  engine.RunFrames(2);
  EXPECT_TRUE(item->inGrid);
  EXPECT_EQ(At(item), (Vector2{4, 3}));
}

TEST_F(ItemDragTest, ATurnedItemTakesTheHalfOffsetOnItsOtherAxisAndASecondTurnWithinTheCooldownIsIgnored) {
  ItemMovement* item = MakeItem("Spear", {1.5f, 0}, 2, 1);
  // Longer than the 0.2 s cooldown, so the first turn below is not the one that gets ignored.
  engine.RunSeconds(0.3f);
  Press({1.5f, 0});
  GameManager::RotateAll(90);
  GameManager::RotateAll(90);  // within 0.2 s of the first
  EXPECT_NEAR(item->transform().eulerAngles().z, 90, 0.01f);
  // Unturned, the spear is 2 wide and stands on x 1.5. Turned, it is 1 wide and 2 high: x stays at
  // the whole 4, and y 2.2 goes to 2.5, the middle of cells 2 and 3.
  Carry({4, 2.2f});
  EXPECT_EQ(At(item), (Vector2{4, 2.5f})) << "standing on its side, 2 high: y on a half";
  Release();
  EXPECT_TRUE(item->inGrid);
  EXPECT_TRUE(squares[4][2]->containsItem);
  EXPECT_TRUE(squares[4][3]->containsItem);
}

TEST_F(ItemDragTest, TurningAllItemsTurnsTheHeldOneWhereverItStandsInTheList) {
  ItemMovement* first = MakeItem("Sword", {0, 0});
  ItemMovement* held = MakeItem("Spear", {2.5f, 0}, 2, 1);
  // A precondition of the test: if the held item came first in the list, the turn would not have
  // to get past another item to reach it.
  ASSERT_LT(std::find(ItemMovement::allItems.begin(), ItemMovement::allItems.end(), first),
            std::find(ItemMovement::allItems.begin(), ItemMovement::allItems.end(), held));
  engine.RunSeconds(0.3f);
  Press({2.5f, 0});
  ASSERT_TRUE(held->isDragging);
  GameManager::RotateAll(90);
  EXPECT_NEAR(held->transform().eulerAngles().z, 90, 0.01f) << "the items before it in the list keep their own cooldowns";
  EXPECT_NEAR(first->transform().eulerAngles().z, 0, 0.01f);
  Release();
}

// Unlike the swap on a taken square, the locked item stays put and the dropped one ends up outside
// the grid. The shaking is checked directly after the drop, without settling first.
TEST_F(ItemDragTest, DroppingOntoALockedItemSaysSoShakesItAndSendsTheDroppedItemAway) {
  ItemMovement* dropped = MakeItem("Sword", {0, 0});
  ItemMovement* locked = MakeItem("Anvil", {3, 1});
  Give(locked, ItemStatus::locked);
  DragAndDrop({0, 0}, {3, 1});
  EXPECT_NE(std::find(run->popUps.begin(), run->popUps.end(), "gm32"), run->popUps.end());
  EXPECT_TRUE(Shaking(locked));
  EXPECT_FALSE(dropped->inGrid);
  EXPECT_TRUE(locked->inGrid);
  EXPECT_EQ(At(locked), (Vector2{3, 1}));
}

TEST_F(ItemDragTest, OnlyOneItemIsHeldAtATime) {
  ItemMovement* held = MakeItem("Sword", {0, 0});
  ItemMovement* other = MakeItem("Shield", {4, 3});
  Press({0, 0});
  // Calls the drag directly, so the refusal must come from StartDrag itself and not from how the
  // pointer picks an item.
  other->StartDrag();
  EXPECT_TRUE(held->isDragging);
  EXPECT_FALSE(other->isDragging);
  EXPECT_TRUE(other->inGrid);
}

TEST_F(ItemDragTest, AShortPressOpensTheCardAndTheItemMenuALongOneDoesNot) {
  ItemMovement* quick = MakeItem("Sword", {1, 1});
  ItemMovement* slow = MakeItem("Shield", {4, 1});
  Press({1, 1});
  // 0.2 s counts as a short press, while the 0.4 s used for the second item does not.
  engine.RunSeconds(0.2f);
  Release();
  engine.RunSeconds(0.5f);  // the card waits for the drop's effects to resolve
  EXPECT_TRUE(quick->previewCard);
  EXPECT_EQ(menu->currentState, ContextMenuManager::State::menuOpen);
  EXPECT_EQ(menu->selectedItem.get(), quick->myItem.get());

  // An open menu blocks presses, also for a tenth of a second after it closes, so it is cleared
  // and waited out before the second item is pressed.
  menu->ClearState();
  engine.RunSeconds(0.2f);
  Press({4, 1});
  engine.RunSeconds(0.4f);
  Release();
  engine.RunFrames(2);
  EXPECT_FALSE(slow->previewCard);
  EXPECT_TRUE(slow->inGrid);
}

TEST_F(ItemDragTest, WithClickTwiceASecondClickDropsOnlyAfterATenthOfASecond) {
  Singleton::Instance->clickOnceToPickupAndAgainToDrop = true;
  ItemMovement* item = MakeItem("Sword", {1, 1});
  Press({1, 1});
  Release();
  EXPECT_TRUE(item->isDragging) << "the release does not drop";
  // The carry is kept short so that the next click still falls within the tenth of a second after
  // the pick-up.
  Carry({2, 2}, 1);
  Press({2, 2});  // a few frames after the pick-up
  EXPECT_TRUE(item->isDragging);
  Release();
  // Now the limit has passed, and the same click at the same place drops the item on the press,
  // before the button is released.
  engine.RunSeconds(0.15f);
  Press({2, 2});
  EXPECT_FALSE(item->isDragging);
  Release();
  EXPECT_TRUE(item->inGrid);
  EXPECT_EQ(At(item), (Vector2{2, 2}));
}

TEST_F(ItemDragTest, ThePadCarriesTheHeldItemWithItsCursorAndConfirmDropsIt) {
  ItemMovement* item = MakeItem("Sword", {1, 1});
  input.ConnectPad();
  cursor->controlStyle = DigitalCursor::ControlStyle::controller;
  engine.RunSeconds(0.3f);
  // The pad's "confirm" reaches the item the cursor stands on.
  item->OnPressStart("confirm", false);
  ASSERT_TRUE(item->isDragging);
  // The destination transform is cleared so that the cursor is sent to the position set on the
  // next line.
  cursor->gameWorldDestinationTransform = {};
  cursor->gameWorldDestinationPosition = {4, 2, 0};
  engine.RunSeconds(0.5f);
  ASSERT_EQ(cursor->currentPosition, (Vector2{4, 2}));
  EXPECT_EQ(At(item), (Vector2{4, 2})) << "no button held: the cursor alone carries it";
  // Time passes between the pick-up and the drop, so the button press below is a separate confirm.
  engine.RunSeconds(0.2f);
  input.PressPadButton(engine::GamepadButton::South);
  engine.RunFrames(2);
  input.ReleasePadButton(engine::GamepadButton::South);
  engine.RunFrames(2);
  EXPECT_FALSE(item->isDragging);
  EXPECT_TRUE(item->inGrid);
  EXPECT_EQ(At(item), (Vector2{4, 2}));
}

TEST_F(ItemDragTest, TheItemMenuBlocksPressesForATenthOfASecondAfterItCloses) {
  ItemMovement* item = MakeItem("Sword", {1, 1});
  // The state is set by hand, with no card or selected item. The block after closing thus follows
  // from the menu's state alone.
  menu->currentState = ContextMenuManager::State::menuOpen;
  engine.RunFrames(1);
  menu->ClearState();
  engine.RunFrames(2);
  item->OnPressStart("confirm", false);
  EXPECT_FALSE(item->isDragging);
  // Together with the two frames above this goes past the tenth of a second, and the identical
  // call now starts a drag.
  engine.RunSeconds(0.12f);
  item->OnPressStart("confirm", false);
  EXPECT_TRUE(item->isDragging);
}

TEST_F(ItemDragTest, CancelOutsideBattleSendsTheHeldItemToTheFloorNotBack) {
  ItemMovement* item = MakeItem("Sword", {1, 1});
  Press({1, 1});
  Carry({3, 1});
  // Escape is pressed while the pointer still holds the item, so the cancel and not a drop ends
  // the drag. The pointer is let go afterwards, when nothing is held any more.
  input.PressKey(engine::KeyCode::Escape);
  engine.RunFrames(1);
  input.ReleaseKey(engine::KeyCode::Escape);
  input.ReleasePointer();
  Settle();
  EXPECT_FALSE(item->isDragging);
  // The item came from {1,1}, which is free, but it is not put back there.
  EXPECT_FALSE(item->inGrid);
  EXPECT_FALSE(run->draggingItem);
}

}  // namespace
}  // namespace backpack_test
