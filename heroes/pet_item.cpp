/*
 * Looks up the movement and item components on its own object when it starts.
 */
#include "heroes/pet_item.h"

#include "backpack/item_movement.h"
#include "items/item2.h"

void PetItem::Start() {
  itemMovement = GetComponent<ItemMovement>();
  myItem = GetComponent<Item2>();
}
