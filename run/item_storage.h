#pragma once
// ItemStorage: the names of the items a town structure holds, written after the structure's
// entry in the town's layout and read back from it.
#include <string>
#include <vector>

#include "platform/core/component.h"

class ItemStorage : public engine::Cloneable<ItemStorage> {
 public:
  std::vector<std::string> storedItems;

  /// Appends every name that is not empty, in order, repeats kept.
  void AddStoredItems(const std::vector<std::string>& itemsToAdd);
};
