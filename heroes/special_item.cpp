#include "heroes/special_item.h"

#include "backpack/item_movement.h"

void SpecialItem::Start() {
  if (!item) item = GetComponentInParent<Item2>();
  if (!itemMovement) itemMovement = GetComponentInParent<ItemMovement>();
}
