/*
 * Gives the two item lists shared by all items their storage; both start empty.
 */
#include "backpack/item_movement.h"

std::vector<ItemMovement*> ItemMovement::allItems;
std::vector<ItemMovement*> ItemMovement::itemsThatCannotBeSwappedAgain;

