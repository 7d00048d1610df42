#pragma once
// The items of a conversation's list of item templates (entries that are no item are left out).
#include <vector>

#include "items/item2.h"
#include "platform/core/game_object.h"

[[nodiscard]] inline std::vector<Item2*> ListedItems(const std::vector<engine::Ref<engine::GameObject>>& templates) {
  std::vector<Item2*> items;
  for (const auto& entry : templates) {
    if (Item2* item = entry ? entry->GetComponent<Item2>() : nullptr) items.push_back(item);
  }
  return items;
}
