// Overworld_Podium: the item on display and the pick of another.
#include "town/overworld_podium.h"

#include "heroes/debug_item_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "run/item_storage.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory_manager.h"
#include "town/overworld_manager.h"

// Shows what the storage already holds when the town starts. The storage keeps names, so the item
// is looked up by name to reach its sprite; the stored list is only read here.
void Overworld_Podium::Start() {
  auto* storage = GetComponent<ItemStorage>();
  if (!storage || storage->storedItems.empty() || !DebugItemManager::main) return;
  if (engine::GameObject* shown = DebugItemManager::main->GetItemByName(storage->storedItems.front())) {
    if (auto* item = shown->GetComponent<Item2>()) Show(*item);
  }
}

void Overworld_Podium::Show(const Item2& item) {
  const auto* renderer = item.GetComponent<engine::SpriteRenderer>();
  if (!itemSprite || !renderer) return;
  itemSprite->sprite = renderer->sprite;
  itemSprite->SetEnabled(true);
  itemSprite->transform().SetLocalScale({kShownScale, kShownScale, 1});
}

void Overworld_Podium::Interact() {
  // The old item goes back before the inventory opens, which also leaves the podium's list empty
  // for the next pick.
  AddItemBackToInv();
  if (Overworld_Manager::main) Overworld_Manager::main->currentTargetForInteraction = this;
  if (Overworld_InventoryManager::main) Overworld_InventoryManager::main->ToggleInventory(Overworld_InventoryManager::ClickAction::SELECTITEM);
}

void Overworld_Podium::EndInteraction() {
  Overworld_InventoryManager* manager = Overworld_InventoryManager::main;
  if (!manager || !manager->chosenItem) return;
  // The item's name and sprite are read before RemoveItem takes the item out of the inventory.
  GetItem(manager->chosenItem.get());
  manager->RemoveItem();
}

void Overworld_Podium::GetItem(Item2* item) {
  if (!item || !item->GetComponent<engine::SpriteRenderer>()) return;
  // Interact has emptied the list, so the name added here becomes its front, the one Start reads.
  if (auto* storage = GetComponent<ItemStorage>()) storage->storedItems.push_back(item->gameObject().name);
  Show(*item);
}

void Overworld_Podium::AddItemBackToInv() {
  auto* storage = GetComponent<ItemStorage>();
  // An empty list or an empty first name means nothing is on display, so a second call in a row
  // adds no duplicate.
  if (!storage || storage->storedItems.empty() || storage->storedItems.front().empty()) return;
  // Copied out before the next step clears the list it comes from.
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->storedItems.push_back(storage->storedItems.front());
  storage->storedItems = {};
  if (itemSprite) {
    itemSprite->sprite = nullptr;
    itemSprite->SetEnabled(false);
  }
}
