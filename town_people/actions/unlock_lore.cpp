/*
 * Has the inventory manager tell the lore and keeps the window it returns for StillRuns; without a
 * manager window is null and nothing is waited for.
 */
#include "town_people/actions/unlock_lore.h"

#include "heroes/authored_fields.h"
#include "town/overworld_inventory_manager.h"

std::unique_ptr<UnlockLore> UnlockLore::Read(const engine::OrderedJson& json) {
  authored::Fields(json).Done();
  return std::make_unique<UnlockLore>();
}

void UnlockLore::Start(engine::DialogueController&) {
  window = Overworld_InventoryManager::main ? Overworld_InventoryManager::main->UnlockLore() : nullptr;
}
