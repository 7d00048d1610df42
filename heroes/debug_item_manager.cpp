#include "heroes/debug_item_manager.h"

#include "items/item2.h"

DebugItemManager* DebugItemManager::main = nullptr;

void DebugItemManager::Awake() { main = this; }

void DebugItemManager::OnDestroy() {
  if (main == this) main = nullptr;
}

Item2* DebugItemManager::GetItem2ByName(std::string_view name) const {
  const std::string wanted = Item2::GetDisplayName(name);
  for (const auto& item : item2s) {
    if (item && item->DisplayName() == wanted) return item.get();
  }
  return nullptr;
}
