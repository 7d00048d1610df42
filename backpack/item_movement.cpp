#include "backpack/item_movement.h"

std::vector<ItemMovement*> ItemMovement::allItems;
std::vector<ItemMovement*> ItemMovement::itemsThatCannotBeSwappedAgain;

#include "items/item2.h"

engine::Coroutine ItemMovement::PlayAnimation() { co_return; }

// The charge pips come with the item visuals.
void ItemMovement::SetCharges(int currentCharges) { (void)currentCharges; }

// The full sequence (hiding, onDestroy, clearing the cells) comes with item destruction.
void ItemMovement::DelayDestroy() {
  if (myItem) myItem->destroyed = true;
  inGrid = false;
}
