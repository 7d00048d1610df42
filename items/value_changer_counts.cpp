/*
 * Gathers and counts the things a live item number can depend on, and walks the scene to put such
 * numbers back before a save. An area search yields the raw items and squares, and the filters and
 * counters then narrow those lists or turn them into a number. The lists hold plain pointers that
 * own nothing, so they are meant for use at once and not for keeping. The reset half knows nothing
 * of what it resets: it finds the objects, makes sure each is active and calls the function it was
 * given.
 */
#include "items/value_changer_counts.h"

#include <algorithm>
#include <cctype>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "backpack/pocket_manager.h"
#include "platform/core/log.h"

namespace ValueChangerCounts {

Found Search(Item2& item, const std::vector<Item2::Area>& areas, Item2::AreaDistance areaDistance) {
  Found found;
  item.FindItemsAndGridsinArea(found.items, found.grids, areas, areaDistance, nullptr, nullptr, nullptr, true, false,
                               true);
  return found;
}

std::vector<Item2*> Copies(const std::vector<engine::Ref<engine::GameObject>>& itemPrefabs,
                           const std::vector<Item2*>& found) {
  std::vector<Item2*> copies;
  for (const engine::Ref<engine::GameObject>& prefab : itemPrefabs) {
    // Empty slots in the authored list are skipped. The matches of each prefab are appended
    // without removing duplicates, so a prefab listed twice adds its copies twice.
    if (!prefab) continue;
    const std::vector<Item2*> ofThis = Item2::GetAllItemsCopies(Item2::Objects{prefab.get()}, found);
    copies.insert(copies.end(), ofThis.begin(), ofThis.end());
  }
  return copies;
}

std::vector<Item2*> OfTypes(const Item2::ItemTypes& types, const std::vector<Item2*>& found) {
  return Item2::FilterByTypes(types, found);
}

int SizeOfOthers(const Item2& item, const std::vector<Item2*>& found) {
  int size = 0;
  for (Item2* other : found) {
    // The area search may return the item itself, whose own size must not count. Others without an
    // ItemMovement add nothing, and a negative size is taken as 0.
    if (other == &item) continue;
    if (auto* movement = other->gameObject().GetComponent<ItemMovement>()) size += std::max(0, movement->GetSpacesNeeded());
  }
  return size;
}

int NumOfPockets() { return PocketManager::main ? std::max(0, PocketManager::main->GetNumOfPockets()) : 0; }

int SpacesInThisPocket(Item2& item) {
  if (!PocketManager::main) return 0;
  int spaces = 0;
  // An item can lie in more than one pocket, so the spaces of each are added: pockets of 4 and 6
  // spaces give 10.
  for (const PocketManager::Pocket* pocket : PocketManager::GetPocketsFromItem(item)) {
    spaces += PocketManager::GetSpacesInPocket(*pocket);
  }
  return spaces;
}

int SpacesInAllOtherPockets(Item2& item) {
  // Counts the active squares and takes off those of the item's own pockets: 20 active squares
  // with 6 in its pocket leave 14. Without a pocket manager nothing is taken off.
  const auto active = std::count_if(GridSquare::allGrids.begin(), GridSquare::allGrids.end(),
                                    [](const GridSquare* square) { return square && square->gameObject().activeInHierarchy(); });
  return int(active) - SpacesInThisPocket(item);
}

int PocketsInArea(const std::vector<GridSquare*>& grids) {
  if (!PocketManager::main) return 0;
  std::vector<const PocketManager::Pocket*> pockets;
  for (const GridSquare* square : grids) {
    const PocketManager::Pocket* pocket = PocketManager::GetPocket(square);
    // Several squares usually share a pocket, so each pocket is noted once by its address: five
    // squares spread over two pockets give 2. Squares without a pocket are ignored.
    if (pocket && std::find(pockets.begin(), pockets.end(), pocket) == pockets.end()) pockets.push_back(pocket);
  }
  return int(pockets.size());
}

int ItemsInThisPouch(const engine::GameObject& object) {
  const ItemPouch* pouch = object.GetComponent<ItemPouch>();
  return pouch ? int(pouch->itemsInside.size()) : 0;
}

int CursesOnItem(const Item2& item) {
  // The name is taken by value, so lowering it leaves the modifier's own name untouched. The
  // unsigned char parameter matters because std::tolower is undefined for negative values.
  auto isCurseName = [](std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name == "curse";
  };
  const auto modifiers = std::count_if(item.appliedModifiers.begin(), item.appliedModifiers.end(),
                                       [&](const auto& modifier) { return modifier && isCurseName(modifier->name); });
  const auto statuses = std::count_if(item.activeItemStatusEffects.begin(), item.activeItemStatusEffects.end(),
                                      [](const auto& status) { return status && status->source == "curse"; });
  // Both kinds add up: two modifiers named "Curse" and one status whose source is "curse" give 3.
  // Null entries in either list are not counted.
  return int(modifiers + statuses);
}

void Highlight(const std::vector<Item2*>& items) {
  static constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
  // The pointers are not tested, so the list must hold no null; items without an ItemMovement are
  // skipped.
  for (Item2* item : items) {
    if (auto* movement = item->gameObject().GetComponent<ItemMovement>()) movement->CreateHighlight(kYellow);
  }
}

void ResetOn(engine::Transform* t, void (*reset)(engine::GameObject&)) {
  if (!t) return;
  engine::GameObject& object = t->gameObject();
  if (object.activeSelf()) {
    reset(object);
    return;
  }
  // The object has to be active while reset runs and goes back to inactive afterwards, so the save
  // finds it in the state it had before.
  object.SetActive(true);
  reset(object);
  object.SetActive(false);
}

void ResetForSaving(void (*reset)(engine::GameObject&)) {
  engine::GameObject* itemParent = engine::GameObject::FindWithTag("ItemParent");
  if (!itemParent) {
    engine::Debug::Log("The itemParent transform couldn't be found at all");
    // Without the item parent the walk ends here, before the dungeon events are reached.
    return;
  }
  // Copies: switching an object on may let its components change the hierarchy.
  for (engine::Transform* child : std::vector<engine::Transform*>(itemParent->transform().children())) {
    ResetOn(child, reset);
    // The walk goes two levels below the item parent, children and grandchildren. A changer nested
    // deeper is not reached.
    for (engine::Transform* grandchild : std::vector<engine::Transform*>(child->children())) ResetOn(grandchild, reset);
  }
  for (engine::GameObject* event : engine::GameObject::FindGameObjectsWithTag("Dungeon Event")) {
    // For events only the direct children are visited, not the event object itself.
    for (engine::Transform* child : std::vector<engine::Transform*>(event->transform().children())) ResetOn(child, reset);
  }
}

}  // namespace ValueChangerCounts
