// GridObject: the item or bag square an entry of the cell index belongs to.
#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "items/item2.h"

void GridObject::ResolveOwners() {
  owningItemPointer_ = GetComponent<Item2>();
  owningSquarePointer_ = GetComponent<GridSquare>();
  owningItem_.Reset(owningItemPointer_);
  owningSquare_.Reset(owningSquarePointer_);
  ownersResolved_ = true;
}
