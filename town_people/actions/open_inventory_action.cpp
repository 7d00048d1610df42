/*
 * Opens the storage screen in item-picking mode and holds the conversation for as long as the
 * inventory manager has a current screen.
 */
#include "town_people/actions/open_inventory_action.h"

#include "heroes/authored_fields.h"
#include "town/overworld_inventory_manager.h"

std::unique_ptr<OpenInventoryAction> OpenInventoryAction::Read(const engine::OrderedJson& json) {
  authored::Fields(json).Done();
  return std::make_unique<OpenInventoryAction>();
}

void OpenInventoryAction::Start(engine::DialogueController&) {
  Overworld_InventoryManager* storage = Overworld_InventoryManager::main;
  if (!storage) return;
  inventoryInterface = storage->inventoryInterface;
  storage->ToggleInventory(Overworld_InventoryManager::ClickAction::SELECTITEM);
}

bool OpenInventoryAction::StillRuns(engine::DialogueController&) {
  // Asks the manager afresh instead of testing inventoryInterface, so having no manager or no
  // current screen ends the wait.
  return Overworld_InventoryManager::main && Overworld_InventoryManager::main->currentInventoryScreen;
}
