#pragma once
// Overworld_InventoryManager: the town's storage screen. It shows the stored items in one panel
// and beside it at most one other list (a chest's, a building's), with two swap buttons between
// them; it keeps the item the player picked on a selecting screen and what becomes of it.
#include <string>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Button;
class HorizontalLayoutGroup;
}  // namespace engine
class OverworldInventory;
class Overworld_InventoryItemButton;

class Overworld_InventoryManager : public engine::Cloneable<Overworld_InventoryManager> {
 public:
  /// What a click on an entry does: SELECTITEM picks it and closes the screen; NONE nothing of
  /// its own (a click moves it to the other panel).
  enum class ClickAction : int { SELECTITEM, USEITEM, GIVEITEM, NONE, SELECTITEMtoTake };

  static inline Overworld_InventoryManager* main = nullptr;
  /// Enabled panels; the cursor's hints show the swap hint from two.
  static inline int currentInventories = 0;

  engine::Ref<engine::HorizontalLayoutGroup> inventoryLayoutGroup;
  /// The screen, a modal window: its children are the panels and decoration tagged "Ignorable".
  engine::Ref<engine::GameObject> inventoryInterface;
  /// The template of one panel.
  engine::Ref<engine::GameObject> inventoryPrefab;
  /// The catalogue item last picked on a selecting screen, or none.
  engine::Ref<Item2> chosenItem;
  /// The stored list's index of the picked entry.
  int chosenItemNumber = 0;
  engine::Ref<engine::GameObject> swapButtons;
  engine::Ref<engine::Button> swapButton1, swapButton2;
  /// The panel made last; a conversation that asks for an item waits while it exists.
  engine::Ref<OverworldInventory> currentInventoryScreen;

  /// The storage screen with the stored items.
  OverworldInventory* ShowInventory(ClickAction action);
  /// A panel over the list, added to the screen; its title takes `titleKey` unless "".
  OverworldInventory* SetupItems(std::vector<std::string>& items, const engine::SpritePtr& sprite, ClickAction action,
                                 const std::string& titleKey);
  /// The stored items beside a chest's.
  void OpenChest(std::vector<std::string>& items, const engine::SpritePtr& sprite);
  /// The stored items of those types from the lowest of those rarities up, to pick one.
  void ShowPlayerInventoryWithType(const std::vector<Item2::ItemType>& types, const std::vector<Item2::Rarity>& rarities);
  /// The stored entries of that item, to pick one.
  void ShowPlayerInventoryWithItem(const std::string& name);
  /// Hides the screen when it is shown, else shows it with that click action.
  void ToggleInventory(ClickAction action);
  void HideInventory();
  void RemoveAllInventories();
  void SelectItem(Overworld_InventoryItemButton& button);
  void ClearItem() { chosenItem = nullptr; }
  /// Takes the picked entry out of the storage.
  void RemoveItem();
  /// Takes the picked entry out of the storage and out of the one-of-a-kind record.
  void DestroyItem();
  /// The lore window of the picked item when its catalogue entry tells a lore not yet unlocked;
  /// none otherwise.
  engine::GameObject* UnlockLore();
  /// Unlocks the lore of that name and opens its window; none when it was unlocked already.
  engine::GameObject* AddLore(const std::string& name);
  void ToggleSwapButtons(bool active);
  void ToggleSwapButton1(bool active);
  void ToggleSwapButton2(bool active);

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }

 private:
  /// The stored list's index of the picked entry, when it still holds the picked item there,
  /// else of the first entry of its name; -1 when there is none.
  [[nodiscard]] int ChosenIndex() const;
};
