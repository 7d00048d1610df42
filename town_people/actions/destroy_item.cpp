/*
 * Accepts a record without fields and on Start leaves the destruction to the inventory manager,
 * doing nothing when there is none.
 */
#include "town_people/actions/destroy_item.h"

#include "heroes/authored_fields.h"
#include "town/overworld_inventory_manager.h"

std::unique_ptr<DestroyItem> DestroyItem::Read(const engine::OrderedJson& json) {
  authored::Fields(json).Done();
  return std::make_unique<DestroyItem>();
}

void DestroyItem::Start(engine::DialogueController&) {
  if (Overworld_InventoryManager::main) Overworld_InventoryManager::main->DestroyItem();
}
