#pragma once
// Overworld_InventoryManager: the town's storage screen. So far the toggle that shows and hides
// it with what a click on an entry does, the item the player picked when a conversation asked
// for one, and what a conversation does with that item; the panels come with the town's storage.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

class Item2;

class Overworld_InventoryManager : public engine::Cloneable<Overworld_InventoryManager> {
 public:
  /// What a click on an entry does.
  enum class ClickAction : int { SELECTITEM, USEITEM, GIVEITEM, NONE, SELECTITEMtoTake };

  static inline Overworld_InventoryManager* main = nullptr;

  /// The storage screen's object.
  engine::Ref<engine::GameObject> inventoryInterface;
  /// The storage screen while it is shown, else none.
  engine::Ref<engine::GameObject> currentInventoryScreen;
  ClickAction clickAction = ClickAction::NONE;
  /// The item the player picked in the screen, or none.
  engine::Ref<Item2> chosenItem;

  /// Hides the screen when it is shown, else shows it with that click action.
  void ToggleInventory(ClickAction action);
  /// Takes the picked item's entry out of the storage.
  void RemoveItem();
  /// Takes the picked item's entry out of the storage and out of the one-of-a-kind record.
  void DestroyItem();
  /// The lore window of the picked item when its catalogue entry tells a lore not yet unlocked;
  /// none otherwise.
  engine::GameObject* UnlockLore();
  /// Unlocks the lore of that name and opens its window; none when it was unlocked already.
  engine::GameObject* AddLore(const std::string& name);

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
