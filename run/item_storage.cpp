/*
 * Adds names to the stored list, dropping the empty ones.
 */
#include "run/item_storage.h"

void ItemStorage::AddStoredItems(const std::vector<std::string>& itemsToAdd) {
  for (const std::string& name : itemsToAdd) {
    if (!name.empty()) storedItems.push_back(name);
  }
}
