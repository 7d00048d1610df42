#pragma once
// PetItem: the link from a pet master's item to its pet master. It has no behaviour of its own;
// clicks and the item menu reach the pet master through it.
#include "platform/core/component.h"

class Item2;
class ItemMovement;
class PetMaster;

class PetItem : public engine::Cloneable<PetItem> {
 public:
  /// Set by the pet master that owns the item.
  engine::Ref<PetMaster> petMaster;
  engine::Ref<ItemMovement> itemMovement;
  engine::Ref<Item2> myItem;

 protected:
  void Start() override;
};
