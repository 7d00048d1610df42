// Overworld_Chest: opening, closing and emptying a town chest.
#include "town/overworld_chest.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "run/item_storage.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory_manager.h"
#include "town_people/overworld_conversation_manager.h"

// Returns a reference to the live list, so edits made through it change the chest itself.
std::vector<std::string>& Overworld_Chest::Contents() {
  auto* storage = GetComponent<ItemStorage>();
  return storage ? storage->storedItems : storedItems;
}

void Overworld_Chest::Start() { spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(); }

void Overworld_Chest::Interact() {
  if (spriteRenderer && openSprite) spriteRenderer->sprite = openSprite;
  // Opening and closing share one handle, so starting one stops the other: a close still waiting
  // cannot put the closed sprite over an opened chest.
  StopCoroutine(animateChestRoutine);
  animateChestRoutine = StartCoroutine(OpenChest());
}

engine::Coroutine Overworld_Chest::OpenChest() {
  co_await engine::WaitForSeconds(kLidTime);
  // The base interaction and the storage screen wait for the lid. If EndInteraction comes within
  // those 0.25 seconds, this routine is stopped and neither happens.
  Overworld_InteractiveObject::Interact();
  if (Overworld_ConversationManager::main) Overworld_ConversationManager::main->interactiveObject = &transform();
  if (Overworld_InventoryManager::main) {
    Overworld_InventoryManager::main->OpenChest(Contents(), spriteRenderer ? spriteRenderer->sprite : nullptr);
  }
}

void Overworld_Chest::EndInteraction() {
  Overworld_InteractiveObject::EndInteraction();
  StopCoroutine(animateChestRoutine);
  animateChestRoutine = StartCoroutine(CloseChest());
}

// The open sprite stays up during the delay, and reopening before it ends cancels the swap.
engine::Coroutine Overworld_Chest::CloseChest() {
  co_await engine::WaitForSeconds(kLidTime);
  if (spriteRenderer && closedSprite) spriteRenderer->sprite = closedSprite;
}

void Overworld_Chest::AddAllItemsToInventory() {
  std::vector<std::string>& contents = Contents();
  if (MetaProgressSaveManager* meta = MetaProgressSaveManager::main) {
    meta->storedItems.insert(meta->storedItems.end(), contents.begin(), contents.end());
  }
  contents.clear();
}
