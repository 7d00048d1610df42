#pragma once
// OverworldInventory: one paged panel of the storage screen. It shows and edits its caller's
// list of item names in place (the stored items, a chest's, a building's), fifty to a page, and
// takes, gives and sorts entries. A name the catalogue does not know (an item of a mod that is
// not loaded) stays in the list, unshown and unmovable; every entry button carries its real
// list index, so moves and removals hit the right entry with hidden ones between.
#include <functional>
#include <string>
#include <vector>

#include "frontend/item_atlas.h"
#include "items/item2.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "town/overworld_inventory_manager.h"

namespace engine {
class Dropdown;
class GameObject;
class Image;
class Transform;
}  // namespace engine
class InputHandler;
class Overworld_BuildingInterface;
class Overworld_InventoryItemButton;

class OverworldInventory : public engine::Cloneable<OverworldInventory> {
 public:
  using ClickAction = Overworld_InventoryManager::ClickAction;
  static constexpr int ITEMS_PER_PAGE = 50;

  bool isFilteredInventory = false;
  /// The pad button that opens the sort menu; the chest panel's is the right bumper.
  engine::Ref<InputHandler> inputHandlerForSortingMenu;
  bool canAcceptOneOfAKindItems = false;
  engine::Ref<engine::GameObject> previousPageButton, nextPageButton;
  /// The authored close button, bound to `Close`.
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::Image> topSprite;
  engine::Ref<engine::Transform> itemsParent;
  engine::Ref<engine::GameObject> inventoryItemPrefab;
  /// Empty accepts every type.
  std::vector<Item2::ItemType> itemTypesAllowed;
  engine::Ref<Overworld_BuildingInterface> buildingInterface;
  ClickAction clickAction = ClickAction::NONE;
  /// The list shown, owned by the caller; it outlives the panel, which dies with the screen.
  std::vector<std::string>* originOfItems = nullptr;
  /// 0 name, 1 type, 2 rarity.
  engine::Ref<engine::Dropdown> sortDropdown;
  int currentPage = 0;
  int maxPage = 1;
  /// Capacity; below 1 is unlimited.
  int totalMax = 0;

  void Setup(std::vector<std::string>& items, const engine::SpritePtr& sprite, ClickAction action);
  /// Every known entry takes its display form (and its brought-home marker).
  void SetupItemNamesProperly();
  void SetupItemsForInventory(int start, int end);
  void UpdatePages();
  void ConsiderPageButtonsToShow();
  void PreviousPage();
  void NextPage();
  void SortBy();

  [[nodiscard]] std::string GetFirstItemString() const;
  [[nodiscard]] int GetItemNumber() const { return currentPage * ITEMS_PER_PAGE; }
  [[nodiscard]] bool UsesItemList(const std::vector<std::string>* list) const { return list && list == originOfItems; }
  [[nodiscard]] bool CanAcceptItem(Item2* item) const;
  [[nodiscard]] bool CanAcceptItem(std::string_view name) const;
  [[nodiscard]] bool CanAcceptItem(const Overworld_InventoryItemButton& button) const;
  [[nodiscard]] bool HasItemsThatAreValid(const OverworldInventory& validFor) const;
  [[nodiscard]] bool HasItemsThatAreValidAndDontHaveResarch(const OverworldInventory& validFor) const;

  void AddItem(int index, std::string_view name);
  void RemoveItem(int index, std::string_view name);
  void RemoveAll();
  [[nodiscard]] std::vector<Overworld_InventoryItemButton*> GetAllItemButtons() const;
  /// Takes a button in where it was dropped, its name into the list there.
  void AddItemButton(Overworld_InventoryItemButton& button);
  void RemoveItemButton(Overworld_InventoryItemButton& button, int oldSiblingIndex = -1);
  void TakeAll();
  void TakeAllResearch(bool onlyResearch);
  void SetupItemsOfTypeOrRarity(std::vector<Item2::ItemType> types, std::vector<Item2::Rarity> rarities);
  void SetupItemsOfSpecificItemType(std::string_view name);
  void UpdateBuildingInterface();
  void Close();

  /// The refresh after every change: swap buttons, pages and building windows of every open panel.
  static void UpdateAllPages();
  /// The open panels, in the engine's order.
  [[nodiscard]] static std::vector<OverworldInventory*> OpenPanels();
  /// The researches still open, found once for a whole pass over a list.
  [[nodiscard]] static ItemAtlas::Researches OpenResearch();
  /// The item is asked for by none of `open`, by name or by type and rarity.
  [[nodiscard]] static bool AskedForByNoResearch(const Item2& item, const ItemAtlas::Researches& open);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void DestroyButtons();
  Overworld_InventoryItemButton* MakeButton(Item2& item, int index);
  /// Moves every entry of the other open panels that `wanted` lets through to the front.
  /// Moves every entry of the other panels' lists that this panel accepts and `wanted` holds
  /// to the front of this list, each in front of the one taken before it, in one pass.
  void TakeFromOthers(const std::function<bool(const std::string&)>& wanted);
  /// The item's kind is accepted here, whatever room is left.
  [[nodiscard]] bool AcceptsKind(const Item2* item) const;
  [[nodiscard]] int ListCount() const { return originOfItems ? int(originOfItems->size()) : 0; }
};
