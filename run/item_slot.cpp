/*
 * Looks up the building window above the slot once, at Start, but searches the children afresh on
 * each GetItemButton call, so the answer follows entries as they change.
 */
#include "run/item_slot.h"

#include "platform/core/game_object.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_inventory_item_button.h"

void ItemSlot::Start() { overworld_BuildingInterface = GetComponentInParent<Overworld_BuildingInterface>(); }

Overworld_InventoryItemButton* ItemSlot::GetItemButton() const {
  const engine::Transform& slot = transform();
  for (int i = 0; i < slot.childCount(); ++i) {
    if (auto* button = slot.GetChild(i)->gameObject().GetComponent<Overworld_InventoryItemButton>()) return button;
  }
  return nullptr;
}
