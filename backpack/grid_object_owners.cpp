// GridObject: the item or bag square an entry of the cell index belongs to.
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "items/item2.h"

void GridObject::ResolveOwners() {
  owningItem_ = GetComponent<Item2>();
  owningSquare_ = GetComponent<GridSquare>();
  ownersResolved_ = true;
}

Item2* GridObject::OwningItem() {
  if (!ownersResolved_) ResolveOwners();
  return owningItem_.get();
}

GridSquare* GridObject::OwningSquare() {
  if (!ownersResolved_) ResolveOwners();
  return owningSquare_.get();
}
