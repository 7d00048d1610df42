#pragma once
// Overworld_InventoryManager: the town's storage screen. So far the toggle the build bar's
// storage button calls, and the item the player picked when a conversation asked for one; the
// panels come with the town's storage.
#include "platform/core/component.h"
#include "platform/core/object.h"

class Item2;

class Overworld_InventoryManager : public engine::Cloneable<Overworld_InventoryManager> {
 public:
  /// What a click on an entry does.
  enum class ClickAction : int { NONE };

  static inline Overworld_InventoryManager* main = nullptr;

  /// Whether the storage screen is open.
  bool open = false;
  /// The item the player picked in the screen, or none.
  engine::Ref<Item2> chosenItem;

  void ToggleInventory(ClickAction action) {
    (void)action;
    open = !open;
  }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
