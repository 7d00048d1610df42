// Overworld_InventoryManager: the storage screen's toggle and the picked item's fate.
#include "town/overworld_inventory_manager.h"

#include <algorithm>

#include "frontend/lore_unlocker.h"
#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_manager.h"

namespace {

void EraseFirst(std::vector<std::string>& list, const std::string& name) {
  if (auto it = std::find(list.begin(), list.end(), name); it != list.end()) list.erase(it);
}

}  // namespace

void Overworld_InventoryManager::ToggleInventory(ClickAction action) {
  if (currentInventoryScreen) {
    currentInventoryScreen->SetActive(false);
    currentInventoryScreen = nullptr;
    return;
  }
  clickAction = action;
  if (!inventoryInterface) return;
  inventoryInterface->SetActive(true);
  currentInventoryScreen = inventoryInterface;
}

void Overworld_InventoryManager::RemoveItem() {
  if (!chosenItem || !MetaProgressSaveManager::main) return;
  EraseFirst(MetaProgressSaveManager::main->storedItems, chosenItem->DisplayName());
}

void Overworld_InventoryManager::DestroyItem() {
  if (!chosenItem || !MetaProgressSaveManager::main) return;
  RemoveItem();
  EraseFirst(MetaProgressSaveManager::main->oneOfAKindItems, chosenItem->DisplayName());
}

engine::GameObject* Overworld_InventoryManager::UnlockLore() {
  if (!chosenItem) return nullptr;
  const std::string wanted = chosenItem->DisplayName();
  for (engine::GameObject* entry : DebugItemManager::LoadTo("Items")) {
    if (Item2::GetDisplayName(entry->name) != wanted) continue;
    const auto* lore = entry->GetComponent<LoreUnlocker>();
    return lore ? AddLore(lore->loreNameKey) : nullptr;
  }
  return nullptr;
}

engine::GameObject* Overworld_InventoryManager::AddLore(const std::string& name) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  const std::string lore = Item2::GetDisplayName(name);
  if (!meta || std::find(meta->loresUnlocked.begin(), meta->loresUnlocked.end(), lore) != meta->loresUnlocked.end()) return nullptr;
  meta->loresUnlocked.push_back(lore);
  return Overworld_Manager::main ? Overworld_Manager::main->OpenNewLoreWindow(lore) : nullptr;
}
