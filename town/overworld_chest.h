#pragma once
// Overworld_Chest: a town chest, whose items go back into town storage when it is pulled down.
#include "platform/core/component.h"

class Overworld_Chest : public engine::Cloneable<Overworld_Chest> {
 public:
  /// Appends the chest's items, in order, to the stored items.
  void AddAllItemsToInventory();
};
