// Overworld_InventoryManager: showing and hiding the storage screen and the picked item's fate.
#include "town/overworld_inventory_manager.h"

#include <algorithm>

#include "frontend/lore_unlocker.h"
#include "frontend/replacement_text.h"
#include "heroes/debug_item_manager.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "presentation/sound_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory.h"
#include "town/overworld_inventory_item_button.h"
#include "town/overworld_manager.h"
#include "town/storage_catalogue.h"

// Builds the storage screen from panels instantiated under one interface object and carries the
// picked entry on to its removal or its lore. Opening clears the old panels and the old pick, then
// lays a panel over the saved list; a chest adds a second panel, and the type and item variants
// narrow the first. A click on a selecting screen stores the index and the item, then closes the
// screen. Removal, destruction and lore all work on that stored pick, so they have to run before
// the screen is opened again.
OverworldInventory* Overworld_InventoryManager::ShowInventory(ClickAction action) {
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  RemoveAllInventories();
  chosenItem = nullptr;
  if (inventoryInterface) inventoryInterface->SetActive(true);
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  return meta ? SetupItems(meta->storedItems, nullptr, action, "") : nullptr;
}

OverworldInventory* Overworld_InventoryManager::SetupItems(std::vector<std::string>& items, const engine::SpritePtr& sprite,
                                                           ClickAction action, const std::string& titleKey) {
  if (!inventoryPrefab || !inventoryInterface) return nullptr;
  engine::GameObject* made = engine::Instantiate(*inventoryPrefab, &inventoryInterface->transform());
  // Panels stand in the order they were made, so a chest's panel follows the stored items' panel.
  made->transform().SetAsLastSibling();
  auto* panel = made->GetComponent<OverworldInventory>();
  if (!panel) return nullptr;
  // The later panel wins: after OpenChest this refers to the chest's panel, not to the stored
  // items.
  currentInventoryScreen = panel;
  panel->Setup(items, sprite, action);
  if (!titleKey.empty()) {
    if (auto* title = made->GetComponentInChildren<ReplacementText>(true)) {
      title->key = titleKey;
      title->ReplaceText();
    }
  }
  return panel;
}

void Overworld_InventoryManager::OpenChest(std::vector<std::string>& items, const engine::SpritePtr& sprite) {
  // Has to come first, because it removes the panels already on the screen and would take the
  // chest's panel with them.
  ShowInventory(ClickAction::NONE);
  SetupItems(items, sprite, ClickAction::NONE, "gm74");
}

void Overworld_InventoryManager::ShowPlayerInventoryWithType(const std::vector<Item2::ItemType>& types,
                                                             const std::vector<Item2::Rarity>& rarities) {
  // A selecting screen has a single panel, so the swap buttons go and the spacing drops to 20.
  ToggleSwapButtons(false);
  if (OverworldInventory* panel = ShowInventory(ClickAction::SELECTITEM)) panel->SetupItemsOfTypeOrRarity(types, rarities);
}

void Overworld_InventoryManager::ShowPlayerInventoryWithItem(const std::string& name) {
  ToggleSwapButtons(false);
  if (OverworldInventory* panel = ShowInventory(ClickAction::SELECTITEM)) panel->SetupItemsOfSpecificItemType(name);
}

void Overworld_InventoryManager::ToggleInventory(ClickAction action) {
  if (inventoryInterface && inventoryInterface->activeSelf()) {
    HideInventory();
  } else {
    ShowInventory(action);
  }
  OverworldInventory::UpdateAllPages();
}

void Overworld_InventoryManager::HideInventory() {
  RemoveAllInventories();
  if (inventoryInterface) inventoryInterface->SetActive(false);
}

void Overworld_InventoryManager::RemoveAllInventories() {
  currentInventoryScreen = nullptr;  // gone at the frame's end, gone for its waiters now
  if (!inventoryInterface) return;
  engine::Transform& screen = inventoryInterface->transform();
  // Runs backwards because detaching a child shortens the list: taking out child 2 of three leaves
  // 0 and 1 in place, while a forward loop would skip entries.
  for (int i = screen.childCount() - 1; i >= 0; --i) {
    engine::GameObject& child = screen.GetChild(i)->gameObject();
    if (child.tag == "Ignorable") continue;
    // Destruction waits for the frame's end, so the old panel is switched off and detached now; a
    // panel added in the same frame then never shares the screen with it.
    child.SetActive(false);
    child.transform().SetParent(nullptr, false);
    engine::Destroy(&child);
  }
}

void Overworld_InventoryManager::SelectItem(Overworld_InventoryItemButton& button) {
  // An item number of -1 means the button carries none, and its place among its siblings stands
  // in.
  chosenItemNumber = button.itemNumber != -1 ? button.itemNumber : button.GetSiblingIndex();
  chosenItem = button.item;
  // Closing leaves the pick alone but clears currentInventoryScreen, so the pick must be stored
  // before whoever waits on the panel goes on.
  HideInventory();
}

int Overworld_InventoryManager::ChosenIndex() const {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!chosenItem || !meta) return -1;
  const std::vector<std::string>& stored = meta->storedItems;
  const std::string name = chosenItem->DisplayName();
  // The remembered index keeps duplicates apart: with A, B, A stored and index 2 picked, the
  // result is 2. Had the list shrunk to A, B, index 2 would be out of range and the search below
  // would give 0.
  if (chosenItemNumber >= 0 && chosenItemNumber < int(stored.size()) && Item2::GetDisplayName(stored[size_t(chosenItemNumber)]) == name) {
    return chosenItemNumber;
  }
  const auto it = std::find_if(stored.begin(), stored.end(), [&](const std::string& entry) { return Item2::GetDisplayName(entry) == name; });
  return it != stored.end() ? int(it - stored.begin()) : -1;
}

void Overworld_InventoryManager::RemoveItem() {
  const int index = ChosenIndex();
  // An index of 0 or more proves that ChosenIndex found a save manager, so it isn't tested again.
  if (index >= 0) MetaProgressSaveManager::main->storedItems.erase(MetaProgressSaveManager::main->storedItems.begin() + index);
}

void Overworld_InventoryManager::DestroyItem() {
  const int index = ChosenIndex();
  if (index < 0) return;
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  meta->storedItems.erase(meta->storedItems.begin() + index);
  meta->DeleteOneOfAKindItem(chosenItem.get());
}

engine::GameObject* Overworld_InventoryManager::UnlockLore() {
  if (!chosenItem) return nullptr;
  const std::string wanted = chosenItem->DisplayName();
  for (engine::GameObject* entry : DebugItemManager::LoadTo("Items")) {
    if (Item2::GetDisplayName(entry->name) != wanted) continue;
    const auto* lore = entry->GetComponent<LoreUnlocker>();
    // The first entry of that name decides, even when it has no lore to tell.
    return lore ? AddLore(lore->loreNameKey) : nullptr;
  }
  return nullptr;
}

engine::GameObject* Overworld_InventoryManager::AddLore(const std::string& name) {
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  const std::string lore = Item2::GetDisplayName(name);
  if (!meta || std::find(meta->loresUnlocked.begin(), meta->loresUnlocked.end(), lore) != meta->loresUnlocked.end()) return nullptr;
  // Recorded before the window opens, so the lore stays unlocked even when there is no town
  // manager to show it.
  meta->loresUnlocked.push_back(lore);
  return Overworld_Manager::main ? Overworld_Manager::main->OpenNewLoreWindow(lore) : nullptr;
}

void Overworld_InventoryManager::ToggleSwapButtons(bool active) {
  if (inventoryLayoutGroup) {
    // The wide gap makes room for the swap buttons between two panels.
    inventoryLayoutGroup->spacing = active ? 220.f : 20.f;
    inventoryLayoutGroup->SetDirty();
  }
  if (swapButtons) swapButtons->SetActive(active);
}

void Overworld_InventoryManager::ToggleSwapButton1(bool active) {
  if (swapButton1) swapButton1->SetInteractable(active);
}

void Overworld_InventoryManager::ToggleSwapButton2(bool active) {
  if (swapButton2) swapButton2->SetInteractable(active);
}
