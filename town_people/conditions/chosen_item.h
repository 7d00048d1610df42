#pragma once
// The item the player picked in the town storage when a conversation asked for one.
#include "items/item2.h"
#include "town/overworld_inventory_manager.h"

/// The chosen item, or none (also outside the town).
inline Item2* ChosenItem() {
  return Overworld_InventoryManager::main ? Overworld_InventoryManager::main->chosenItem.get() : nullptr;
}
