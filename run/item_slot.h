#pragma once
// ItemSlot: one item slot of a town building's window. The window itself makes and destroys the
// entries placed in it; the slot only finds its window and the entry it holds.
#include "platform/core/component.h"
#include "platform/core/object.h"

class Overworld_BuildingInterface;
class Overworld_InventoryItemButton;

class ItemSlot : public engine::Cloneable<ItemSlot> {
 public:
  /// The window among the slot's parents, found when the slot starts.
  engine::Ref<Overworld_BuildingInterface> overworld_BuildingInterface;

  /// The first direct child carrying an inventory entry, or none.
  [[nodiscard]] Overworld_InventoryItemButton* GetItemButton() const;
  /// The window adds and destroys the entry itself; the slot keeps no list of its own.
  void AddItemButton(Overworld_InventoryItemButton*) {}
  void RemoveItemButton(Overworld_InventoryItemButton*) {}

 protected:
  void Start() override;
};
