#include "backpack/item_movement.h"

std::vector<ItemMovement*> ItemMovement::allItems;
std::vector<ItemMovement*> ItemMovement::itemsThatCannotBeSwappedAgain;

#include "items/item2.h"

// Cards are built by the card window; until it exists no card is shown.
engine::GameObject* ItemMovement::ShowCardDirect(Item2& itemOverride, const engine::SpritePtr& spriteOverride,
                                                 float deltaX) {
  (void)itemOverride;
  (void)spriteOverride;
  (void)deltaX;
  return nullptr;
}

// Adding, removing and moving out come with the grid moves; so far they only keep the flag.
void ItemMovement::RemoveFromGrid() { inGrid = false; }

void ItemMovement::MoveOutOfGrid(bool findNewPosition, bool moveToMouse) {
  (void)findNewPosition;
  (void)moveToMouse;
  inGrid = false;
}

void ItemMovement::MoveOut(engine::Vector3 position) {
  transform().SetPosition(position);
  inGrid = false;
}

engine::Coroutine ItemMovement::PlayAnimation() { co_return; }

// The charge pips come with the item visuals.
void ItemMovement::SetCharges(int currentCharges) { (void)currentCharges; }

// The full sequence (hiding, onDestroy, clearing the cells) comes with item destruction.
void ItemMovement::DelayDestroy() {
  if (myItem) myItem->destroyed = true;
  inGrid = false;
}
