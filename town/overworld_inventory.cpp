// OverworldInventory: paging, acceptance, moves and the refresh of the storage panels.
#include "town/overworld_inventory.h"

#include <algorithm>

#include "core/input_handler.h"
#include "core/langauge_manager.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item2_enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/text/culture.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "presentation/sound_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_building_interface.h"
#include "town/overworld_inventory_item_button.h"
#include "town/storage_catalogue.h"

namespace {

// Rounds up: no items give 0 pages, one item or exactly ITEMS_PER_PAGE give 1, and one more gives
// 2. Callers raise the 0 to 1 for maxPage.
int Pages(int count) { return (count + OverworldInventory::ITEMS_PER_PAGE - 1) / OverworldInventory::ITEMS_PER_PAGE; }

void PlaySfx(const char* name) {
  if (SoundManager::main) SoundManager::main->PlaySFX(name);
}

}  // namespace

void OverworldInventory::Awake() {
  // Buttons are optional: a missing object, or one without a Button, is skipped. The listeners
  // hold a bare this, so they must not fire after the panel is gone.
  auto bind = [](const engine::Ref<engine::GameObject>& object, std::function<void()> action) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) button->onClick.AddListener(std::move(action));
  };
  bind(previousPageButton, [this] { PreviousPage(); });
  bind(nextPageButton, [this] { NextPage(); });
  bind(closeButton, [this] { Close(); });
  if (sortDropdown) {
    // Options set beforehand are kept. Their order matters, because SortBy reads the position: 0
    // is name, 1 type, 2 rarity.
    if (sortDropdown->options.empty()) {
      const auto text = [](const char* key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : std::string(key); };
      sortDropdown->AddOptions({text("sortName"), text("sortType"), text("sortRarity")});
    }
    sortDropdown->onValueChanged.AddListener([this](int) { SortBy(); });
  }
}

void OverworldInventory::OnEnable() { ++Overworld_InventoryManager::currentInventories; }

void OverworldInventory::OnDisable() { --Overworld_InventoryManager::currentInventories; }

void OverworldInventory::Start() {
  buildingInterface = GetComponentInParent<Overworld_BuildingInterface>();
  if (isFilteredInventory) return;
  UpdateBuildingInterface();
  UpdateAllPages();
}

// The panel keeps a pointer to the caller's list, not a copy: moves, sorting and renaming act on
// that list directly, and it must live as long as the panel uses it. The pointer is set before
// names and pages are worked out, since both read through it.
void OverworldInventory::Setup(std::vector<std::string>& items, const engine::SpritePtr& sprite, ClickAction action) {
  isFilteredInventory = false;
  if (sprite) {
    if (topSprite) topSprite->sprite = sprite;
    if (inputHandlerForSortingMenu) inputHandlerForSortingMenu->key = InputHandler::Key::RightBumper;
  }
  originOfItems = &items;
  clickAction = action;
  SetupItemNamesProperly();
  currentPage = 0;
  maxPage = std::max(1, Pages(ListCount()));
  ConsiderPageButtonsToShow();
  SetupItemsForInventory(0, ITEMS_PER_PAGE);
}

void OverworldInventory::SetupItemNamesProperly() {
  if (!originOfItems) return;
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  for (std::string& entry : *originOfItems) {
    Item2* item = town::CatalogueItem(entry);
    if (!item) continue;  // kept as it is: it may be an item of a mod that is not loaded now
    // Later steps rely on this form: SetupItemsForInventory looks entries up by display name, and
    // RemoveItem with index -1 compares the plain text.
    entry = item->DisplayName();
    if (meta && item->markerIfBroughtHome != MetaProgressSaveManager::MetaProgressMarker::none) {
      meta->AddMetaProgressMarker(item->markerIfBroughtHome);
    }
  }
}

void OverworldInventory::DestroyButtons() {
  for (Overworld_InventoryItemButton* button : GetAllItemButtons()) {
    // Destruction takes effect later, so the button is hidden first; GetAllItemButtons skips
    // inactive children and would otherwise mix the old page with the new.
    button->gameObject().SetActive(false);
    engine::Destroy(&button->gameObject());
  }
}

// The index is the place in the whole list, not on the page; drops and removals use it later to
// find the entry.
Overworld_InventoryItemButton* OverworldInventory::MakeButton(Item2& item, int index) {
  if (!inventoryItemPrefab || !itemsParent) return nullptr;
  engine::GameObject* made = engine::Instantiate(*inventoryItemPrefab, itemsParent.get());
  auto* button = made->GetComponentInChildren<Overworld_InventoryItemButton>(true);
  if (!button) return nullptr;
  button->startingInventory = this;
  button->Setup(item.gameObject(), index);
  button->SetupAction(clickAction);
  return button;
}

void OverworldInventory::SetupItemsForInventory(int start, int end) {
  DestroyButtons();
  if (start < 0 || !originOfItems) return;
  // Entries the catalogue does not know get no button but still take up their index, so a page can
  // show fewer items than it covers.
  for (int i = start; i < end && i < ListCount(); ++i) {
    if (Item2* item = town::CatalogueItemByDisplayName((*originOfItems)[size_t(i)])) MakeButton(*item, i);
  }
}

void OverworldInventory::UpdatePages() {
  const int pages = Pages(ListCount());
  maxPage = std::max(1, pages);
  // Keeps the page in range after items have left: page 2 drops to 1 when two pages remain. Fewer
  // than two pages are handled apart, because clamp must not get an upper bound below 0.
  currentPage = pages < 2 ? 0 : std::clamp(currentPage, 0, pages - 1);
  SetupItemsForInventory(GetItemNumber(), GetItemNumber() + ITEMS_PER_PAGE);
  ConsiderPageButtonsToShow();
}

void OverworldInventory::ConsiderPageButtonsToShow() {
  if (previousPageButton) previousPageButton->SetActive(currentPage > 0);
  if (nextPageButton) nextPageButton->SetActive(maxPage > 1 && currentPage < maxPage - 1);
}

void OverworldInventory::PreviousPage() {
  if (currentPage > 0) --currentPage;
  SetupItemsForInventory(GetItemNumber(), GetItemNumber() + ITEMS_PER_PAGE);
  ConsiderPageButtonsToShow();
}

void OverworldInventory::NextPage() {
  if (currentPage < maxPage - 1) ++currentPage;
  SetupItemsForInventory(GetItemNumber(), GetItemNumber() + ITEMS_PER_PAGE);
  ConsiderPageButtonsToShow();
}

void OverworldInventory::SortBy() {
  if (!originOfItems || !sortDropdown) return;
  const int option = sortDropdown->value();
  // Stable, in the engine's one fixed culture: equal entries keep their order on every machine.
  // Names the catalogue does not know sort as the text they are, after the known ones.
  auto typeName = [](const Item2* item) {
    return item && !item->itemType.empty() ? std::string(EnumName(item->itemType.front())) : std::string();
  };
  // The sort reorders the shared list itself, not just the view, so the page is rebuilt below to
  // give the buttons their new indices.
  std::vector<std::string>& list = *originOfItems;
  if (option == 0) {
    std::stable_sort(list.begin(), list.end(), engine::Text::CultureLess{});
  } else if (option == 1) {
    std::stable_sort(list.begin(), list.end(), [&](const std::string& a, const std::string& b) {
      return engine::Text::CompareCulture(typeName(town::CatalogueItem(a)), typeName(town::CatalogueItem(b))) < 0;
    });
  } else if (option == 2) {
    auto rarity = [](const std::string& name) {
      const Item2* item = town::CatalogueItem(name);
      return item ? int(item->rarity) : -1;
    };
    std::stable_sort(list.begin(), list.end(), [&](const std::string& a, const std::string& b) { return rarity(a) < rarity(b); });
  }
  SetupItemsForInventory(GetItemNumber(), GetItemNumber() + ITEMS_PER_PAGE);
}

std::string OverworldInventory::GetFirstItemString() const {
  return originOfItems && !originOfItems->empty() ? originOfItems->front() : std::string();
}

// A totalMax below 1 means no limit; with a limit of 5, the fifth item is accepted and the sixth
// refused.
bool OverworldInventory::CanAcceptItem(Item2* item) const {
  if (!originOfItems || !item) return false;
  if (totalMax >= 1 && ListCount() >= totalMax) return false;
  return AcceptsKind(item);
}

// Leaves the count out, so that TakeFromOthers can apply the limit itself while it gathers. An
// empty list of allowed types allows them all.
bool OverworldInventory::AcceptsKind(const Item2* item) const {
  if (!item) return false;
  if (!itemTypesAllowed.empty() && !Item2::ShareItemTypes(itemTypesAllowed, item->itemType)) return false;
  return canAcceptOneOfAKindItems || item->oneOfAKindType != Item2::OneOfAKindType::OneTotal;
}

bool OverworldInventory::CanAcceptItem(std::string_view name) const { return CanAcceptItem(town::CatalogueItem(name)); }

bool OverworldInventory::CanAcceptItem(const Overworld_InventoryItemButton& button) const { return CanAcceptItem(button.item.get()); }

bool OverworldInventory::HasItemsThatAreValid(const OverworldInventory& validFor) const {
  if (!originOfItems) return false;
  return std::any_of(originOfItems->begin(), originOfItems->end(), [&](const std::string& name) { return validFor.CanAcceptItem(name); });
}

ItemAtlas::Researches OverworldInventory::OpenResearch() {
  ItemAtlas* atlas = DebugItemManager::main ? DebugItemManager::main->itemAtlas.get() : nullptr;
  return atlas ? atlas->OpenResearches() : ItemAtlas::Researches{};
}

bool OverworldInventory::AskedForByNoResearch(const Item2& item, const ItemAtlas::Researches& open) {
  ItemAtlas::Researches specific, general;
  ItemAtlas::MatchResearch(item, open, specific, general);
  return specific.empty() && general.empty();
}

bool OverworldInventory::HasItemsThatAreValidAndDontHaveResarch(const OverworldInventory& validFor) const {
  if (!originOfItems) return false;
  const ItemAtlas::Researches open = OpenResearch();
  return std::any_of(originOfItems->begin(), originOfItems->end(), [&](const std::string& name) {
    Item2* item = town::CatalogueItem(name);
    // CanAcceptItem refuses null, so it has to stay first: the tests after it dereference the
    // item.
    return validFor.CanAcceptItem(item) && item->oneOfAKindType != Item2::OneOfAKindType::OneTotal && AskedForByNoResearch(*item, open);
  });
}

void OverworldInventory::AddItem(int index, std::string_view name) {
  if (!originOfItems) return;
  // With 4 entries, index 9 appends and -2 puts the item first.
  const int at = std::clamp(index, 0, ListCount());
  originOfItems->insert(originOfItems->begin() + at, Item2::GetDisplayName(name));
}

void OverworldInventory::RemoveItem(int index, std::string_view name) {
  engine::Debug::Log("Removing item " + std::string(name) + " from inventoryat " + std::to_string(index));
  if (!originOfItems || index >= ListCount()) return;
  // Here -1 means the place is unknown: the first entry with exactly this text goes, if there is
  // one. Lower values remove nothing.
  if (index == -1) {
    if (auto it = std::find(originOfItems->begin(), originOfItems->end(), name); it != originOfItems->end()) originOfItems->erase(it);
    return;
  }
  // The name guards against an outdated index: if a different item now stands there, nothing is
  // removed. Both sides go through GetDisplayName to be compared in the same form.
  if (index >= 0 && Item2::GetDisplayName((*originOfItems)[size_t(index)]) == Item2::GetDisplayName(name)) {
    originOfItems->erase(originOfItems->begin() + index);
  }
}

void OverworldInventory::RemoveAll() {
  if (originOfItems) originOfItems->clear();
  DestroyButtons();
}

std::vector<Overworld_InventoryItemButton*> OverworldInventory::GetAllItemButtons() const {
  std::vector<Overworld_InventoryItemButton*> buttons;
  if (!itemsParent) return buttons;
  for (int i = 0; i < itemsParent->childCount(); ++i) {
    engine::GameObject& child = itemsParent->GetChild(i)->gameObject();
    if (!child.activeSelf()) continue;  // on its way out
    if (auto* button = child.GetComponentInChildren<Overworld_InventoryItemButton>(true)) buttons.push_back(button);
  }
  return buttons;
}

void OverworldInventory::AddItemButton(Overworld_InventoryItemButton& button) {
  if (!button.item || !itemsParent) return;
  const std::vector<Overworld_InventoryItemButton*> buttons = GetAllItemButtons();
  // The drop position is read before SetParent, which is told not to keep the button's world
  // position.
  const engine::Vector3 dropped = button.transform().position();
  size_t sibling = buttons.size();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const engine::Vector3 at = buttons[i]->transform().position();
    // Picks the first button level with or right of the drop whose height is at most 1.5 above it.
    // With buttons at x 1, 2 and 3, all at y 4, a drop at (2.5, 3) passes the height test (3 >=
    // 2.5) and stops at the third, so sibling is 2.
    if (dropped.y >= at.y - 1.5f && dropped.x <= at.x) {
      sibling = i;
      break;
    }
  }
  // The list index of that place: before the entry shown there, or after the page's last one.
  int index = GetItemNumber();
  if (sibling < buttons.size()) {
    index = buttons[sibling]->itemNumber;
  } else if (!buttons.empty()) {
    index = buttons.back()->itemNumber + 1;
  }
  button.transform().SetParent(itemsParent.get(), false);
  button.transform().SetSiblingIndex(int(sibling));
  button.startingInventory = this;
  AddItem(index, button.item->DisplayName());
}

void OverworldInventory::RemoveItemButton(Overworld_InventoryItemButton& button, int oldSiblingIndex) {
  if (!button.item) return;
  // Every button carries its list index, so a filtered panel removes that very entry too rather
  // than the first of its name and then another at the index.
  const int index = oldSiblingIndex != -1 ? oldSiblingIndex : button.itemNumber;
  RemoveItem(index, button.item->DisplayName());
}

void OverworldInventory::TakeFromOthers(const std::function<bool(const std::string&)>& wanted) {
  if (!originOfItems) return;
  for (OverworldInventory* other : OpenPanels()) {
    // Another panel on the same list is skipped too, otherwise the list would be moved into
    // itself.
    if (other == this || !other->originOfItems || other->originOfItems == originOfItems) continue;
    std::vector<std::string>& from = *other->originOfItems;
    std::vector<std::string> taken, kept;
    for (std::string& name : from) {
      // Items already taken count against the limit: with totalMax 5 and 3 entries, two are taken
      // and the rest kept. ListCount grows only at the insert, once per panel.
      const bool room = totalMax < 1 || ListCount() + int(taken.size()) < totalMax;
      // AcceptsKind turns away names the catalogue does not know, so those stay in their own list.
      if (room && AcceptsKind(town::CatalogueItem(name)) && wanted(name)) {
        taken.push_back(Item2::GetDisplayName(name));
      } else {
        kept.push_back(std::move(name));
      }
    }
    from = std::move(kept);
    // Reversed, as if each were put in front in turn: taking A, B, C gives C, B, A ahead of the
    // old entries.
    originOfItems->insert(originOfItems->begin(), std::make_move_iterator(taken.rbegin()), std::make_move_iterator(taken.rend()));
  }
}

void OverworldInventory::TakeAll() {
  PlaySfx("putdown");
  TakeFromOthers([](const std::string&) { return true; });
  UpdateAllPages();
}

void OverworldInventory::TakeAllResearch(bool) {
  // Returns before the sound, since TakeAll plays it itself.
  if (!buildingInterface) {
    TakeAll();
    return;
  }
  PlaySfx("putdown");
  const ItemAtlas::Researches open = OpenResearch();
  TakeFromOthers([&open](const std::string& name) {
    Item2* item = town::CatalogueItem(name);
    return item && item->oneOfAKindType != Item2::OneOfAKindType::OneTotal && AskedForByNoResearch(*item, open);
  });
  UpdateAllPages();
}

void OverworldInventory::SetupItemsOfTypeOrRarity(std::vector<Item2::ItemType> types, std::vector<Item2::Rarity> rarities) {
  // The flag keeps UpdateAllPages from replacing this selection with a normal page, until Setup
  // clears it. Matches are not paged; they all go on show together.
  isFilteredInventory = true;
  DestroyButtons();
  if (types.empty()) types = {Item2::ItemType::Any};
  if (rarities.empty()) rarities = {Item2::Rarity::Common, Item2::Rarity::Uncommon, Item2::Rarity::Rare, Item2::Rarity::Legendary};
  // Only the lowest rarity asked for counts, as a floor; a higher one passes even if it was not
  // named. The default above also ensures min_element has something to point at.
  const Item2::Rarity lowest = *std::min_element(rarities.begin(), rarities.end());
  if (!originOfItems) return;
  for (int i = 0; i < ListCount(); ++i) {
    Item2* item = town::CatalogueItem((*originOfItems)[size_t(i)]);
    if (item && Item2::ShareItemTypes(types, item->itemType) && item->rarity >= lowest && CanAcceptItem(item)) MakeButton(*item, i);
  }
}

// Each copy gets its own button: in a list of sword, ring, sword, asking for the sword gives
// indices 0 and 2. An unknown name leaves the panel blank, as the old buttons are already gone.
void OverworldInventory::SetupItemsOfSpecificItemType(std::string_view name) {
  isFilteredInventory = true;
  DestroyButtons();
  Item2* wanted = town::CatalogueItem(name);
  if (!wanted || !originOfItems) return;
  for (int i = 0; i < ListCount(); ++i) {
    if (Item2::GetDisplayName((*originOfItems)[size_t(i)]) == wanted->DisplayName()) MakeButton(*wanted, i);
  }
}

void OverworldInventory::UpdateBuildingInterface() {
  if (buildingInterface) buildingInterface->UpdateGrindingValue();
}

void OverworldInventory::Close() {
  if (Overworld_InventoryManager::main) Overworld_InventoryManager::main->ToggleInventory(ClickAction::NONE);
}

// The order matters to UpdateAllPages, which treats the first two entries as the two sides of a
// swap.
std::vector<OverworldInventory*> OverworldInventory::OpenPanels() {
  std::vector<OverworldInventory*> open;
  for (OverworldInventory* panel : engine::FindObjectsOfType<OverworldInventory>()) {
    if (panel->enabled()) open.push_back(panel);
  }
  return open;
}

// Refreshes the enabled panels together, not just this one, because a move between panels changes
// two lists.
void OverworldInventory::UpdateAllPages() {
  const std::vector<OverworldInventory*> open = OpenPanels();
  if (open.empty()) return;
  if (Overworld_InventoryManager* manager = Overworld_InventoryManager::main) {
    if (open.size() == 1) {
      manager->ToggleSwapButtons(false);
    } else {
      manager->ToggleSwapButtons(true);
      // Button 2 needs only something in the first panel, while button 1 needs an item in the
      // second that the first would accept, its limit included. Both read the lists, so they need
      // not wait for the rebuild below.
      manager->ToggleSwapButton2(open[0]->ListCount() > 0);
      manager->ToggleSwapButton1(open[1]->HasItemsThatAreValid(*open[0]));
    }
  }
  for (OverworldInventory* panel : open) {
    if (!panel->isFilteredInventory) panel->UpdatePages();
    panel->UpdateBuildingInterface();
  }
}
