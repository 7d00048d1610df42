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

// The full sequence (hiding, onDestroy, clearing the cells) comes with item destruction.
void ItemMovement::DelayDestroy() {
  if (myItem) myItem->destroyed = true;
  inGrid = false;
}
