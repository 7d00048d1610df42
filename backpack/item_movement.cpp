#include "backpack/item_movement.h"

std::vector<ItemMovement*> ItemMovement::allItems;
std::vector<ItemMovement*> ItemMovement::itemsThatCannotBeSwappedAgain;

// The charge pips come with the item visuals.
void ItemMovement::SetCharges(int currentCharges) { (void)currentCharges; }
