// The questions the game asks about items: which are live, in the grid or outside it; filters
// of a given list by type, rarity, status or grid; the same item by name; and copies.
#include <algorithm>

#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "cards/context_menu_button_and_cost.h"
#include "heroes/debug_item_manager.h"
#include "items/value_changer.h"
#include "items/value_changer_ex.h"
#include "mods/modded_item.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

// An item without a movement component does not count as live, so code that takes its items from a
// live sweep, such as DestroyAllItemsOutsideGrid, may follow itemMovement without testing it.
bool IsLive(const Item2& item) { return item.itemMovement && !item.destroyed; }
// Tests the movement component itself, because GetAllItemsCopies calls it on lists that never went
// through IsLive.
bool InGrid(const Item2& item) { return item.itemMovement && item.itemMovement->inGrid; }
bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

// The result is a new list in the source's order with duplicates kept, so a caller may loop over
// it while allItems changes. Most filters of Items dereference each element, so those lists must
// hold no null; filters of Objects test for it in WhereItem.
template <class List, class Keep>
List Where(const List& list, Keep keep) {
  List out;
  std::copy_if(list.begin(), list.end(), std::back_inserter(out), keep);
  return out;
}

/// The objects whose item passes; objects without an item never do.
template <class Keep>
Item2::Objects WhereItem(const Item2::Objects& objects, Keep keep) {
  return Where(objects, [&keep](engine::GameObject* object) {
    const Item2* item = object ? object->GetComponent<Item2>() : nullptr;
    return item && keep(*item);
  });
}

bool Contains(const std::vector<Item2::Rarity>& rarities, Item2::Rarity rarity) {
  return std::find(rarities.begin(), rarities.end(), rarity) != rarities.end();
}

// The grid's items in position order, kept until the set of items or their places change, so
// that the many sweeps of one effect consideration sort once. Carvings count wherever they lie
// and move without any change of the grid, which is why places are compared, not grid events.
class GridOrder {
 public:
  // Works in two stages: an unchanged epoch answers at once, and otherwise the places are gathered
  // and compared before anything is sorted. The reference returned points into the cache and
  // changes with the next call. Items must have a movement component, as PlaceOf reads its size.
  const Item2::Items& Update(Item2::Items current) {
    const uint64_t epoch = engine::Transform::ChangeEpoch();
    // The lists are compared in order, so the same items listed differently also count as a
    // change; ties in the sort follow the list and could come out otherwise.
    if (current == members_ && epoch == epoch_) return sorted_;
    // Stored before the places are compared, so a transform change that left these items where
    // they were costs one comparison, and the next call at this epoch returns at the first test.
    epoch_ = epoch;
    std::vector<Place> places;
    places.reserve(current.size());
    for (Item2* item : current) places.push_back(PlaceOf(*item));
    if (current == members_ && places == places_) return sorted_;
    // The places were read from `current` above, so it can be given away now. Resort reads both
    // lists by the same index, so both must be in place before it runs.
    members_ = std::move(current);
    places_ = std::move(places);
    Resort();
    return sorted_;
  }

 private:
  struct Place {
    engine::Vector2 position;
    engine::Vector2 size;
    bool operator==(const Place& o) const {
      return position.x == o.position.x && position.y == o.position.y && size.x == o.size.x && size.y == o.size.y;
    }
  };
  static Place PlaceOf(Item2& item) { return {item.transform().position(), item.itemMovement->size}; }

  // Rows from the top, then left to right, by centre; equal keys keep the list's order.
  void Resort() {
    // Indices are sorted instead of the items, so that members_ and places_ stay parallel and in
    // the incoming order, which the next Update compares against.
    order_.resize(members_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // The row key is negated so that a greater y sorts first. With 1x1 items at (0,2), (1,1) and
    // (0,1) the row keys are -2.5, -1.5 and -1.5 and the column keys 0.5, 1.5 and 0.5, which gives
    // (0,2), (0,1), (1,1).
    auto rowKey = [this](size_t i) { return -(places_[i].position.y + places_[i].size.y / 2); };
    auto columnKey = [this](size_t i) { return places_[i].position.x + places_[i].size.x / 2; };
    std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
      const float rowA = rowKey(a), rowB = rowKey(b);
      return rowA != rowB ? rowA < rowB : columnKey(a) < columnKey(b);
    });
    sorted_.clear();
    for (size_t i : order_) sorted_.push_back(members_[i]);
  }

  Item2::Items members_;
  std::vector<Place> places_;
  std::vector<size_t> order_;
  Item2::Items sorted_;
  uint64_t epoch_ = 0;
};

}  // namespace

Item2::Items Item2::GetAllItems() {
  return Where(allItems, [](const Item2* item) { return IsLive(*item); });
}

// One cache serves all callers for the whole run. The list is returned by value, so a later call
// that sorts again does not change a list someone is still looping over.
Item2::Items Item2::GetAllItemsInGrid() {
  static GridOrder order;
  return order.Update(Where(allItems, [](const Item2* item) {
    return IsLive(*item) && (InGrid(*item) || HasType(*item, ItemType::Carving));
  }));
}

// The exact complement of GetAllItemsInGrid among the live items: each live item is in one of the
// two lists, and a carving is never in this one. It is sorted anew on each call.
Item2::Items Item2::GetAllItemsOutsideGrid() {
  return SortItemsByPosition(Where(allItems, [](const Item2* item) {
    return IsLive(*item) && !InGrid(*item) && !HasType(*item, ItemType::Carving);
  }));
}

// Carvings are spared, since the list leaves them out. The loop runs over a list of its own, so
// changes to allItems during it do no harm.
void Item2::DestroyAllItemsOutsideGrid() {
  for (Item2* item : GetAllItemsOutsideGrid()) item->itemMovement->DelayDestroy();
}

// Pouch items are appended after the live ones without a check for duplicates, so an item found by
// both sources is listed twice.
Item2::Items Item2::GetAllItemsIncludingPouches() {
  Items items = GetAllItems();
  Items inPouches = ItemPouch::GetAllItem2sFromPouches();
  items.insert(items.end(), inPouches.begin(), inPouches.end());
  return items;
}

bool Item2::HazardsExist() {
  const ItemTypes hazards{ItemType::Hazard, ItemType::Blessing};
  const Items items = GetAllItems();
  return std::any_of(items.begin(), items.end(), [&](const Item2* item) { return ShareItemTypes(item->itemType, hazards); });
}

// Drops more than the items in the grid: also those being dragged, destroyed, without a
// moveToItemTransform, or currently held as the game manager's reorgnizeItem. Without a game
// manager that last pointer is null, which equals no object's address, so the test excludes
// nothing.
Item2::Items Item2::RemoveItemsInGrid(const Items& items) {
  const engine::GameObject* reorganised = GameManager::main ? GameManager::main->reorgnizeItem.get() : nullptr;
  return Where(items, [reorganised](Item2* item) {
    const ItemMovement* movement = item->itemMovement;
    return movement && !movement->inGrid && !movement->isDragging && !item->destroyed &&
           &item->gameObject() != reorganised && movement->moveToItemTransform;
  });
}

// ---- filters ----

Item2::Items Item2::GetItemsOfTypes(const ItemTypes& itemTypes, const Items& items) {
  return Where(items, [&](const Item2* item) { return ShareItemTypes(itemTypes, item->itemType); });
}

Item2::Items Item2::GetItemsOfTypes(ItemType itemType, const Items& items) {
  return GetItemsOfTypes(ItemTypes{itemType}, items);
}

Item2::Objects Item2::GetItemsOfTypes(const ItemTypes& itemTypes, const Objects& objects) {
  return WhereItem(objects, [&](const Item2& item) { return ShareItemTypes(itemTypes, item.itemType); });
}

Item2::Items Item2::FilterByTypes(const ItemTypes& types, const Items& items) { return GetItemsOfTypes(types, items); }

Item2::Items Item2::RemoveItemsOfTypes(const ItemTypes& itemTypes, const Items& items) {
  return Where(items, [&](const Item2* item) { return !ShareItemTypes(itemTypes, item->itemType); });
}

// Any must be handled before the search, because HasType looks for the literal entry and an item
// listing only Weapon would fail it.
Item2::Items Item2::GetItemOfType(ItemType itemType, const Items& items) {
  if (itemType == ItemType::Any) return items;
  return Where(items, [itemType](const Item2* item) { return HasType(*item, itemType); });
}

// Unlike the overload for items, Any does not return the list unchanged here: objects without an
// item still drop out.
Item2::Objects Item2::GetItemOfType(ItemType itemType, const Objects& objects) {
  return WhereItem(objects, [itemType](const Item2& item) { return itemType == ItemType::Any || HasType(item, itemType); });
}

Item2::Items Item2::GetItemsOfRarities(const std::vector<Rarity>& rarities, const Items& items) {
  return Where(items, [&](const Item2* item) { return Contains(rarities, item->rarity); });
}

Item2::Objects Item2::GetItemsOfRarities(const std::vector<Rarity>& rarities, const Objects& objects) {
  return WhereItem(objects, [&](const Item2& item) { return Contains(rarities, item.rarity); });
}

Item2::Objects Item2::GetItemOfRarity(Rarity rarity, const Objects& objects) {
  return WhereItem(objects, [rarity](const Item2& item) { return item.rarity == rarity; });
}

Item2::Items Item2::GetItemsWithStatusEffectInThisList(const Items& items, ItemStatusEffect::Type itemStatusEffect) {
  return Where(items, [itemStatusEffect](const Item2* item) { return item->CheckForStatusEffect(itemStatusEffect); });
}

// A null grid means no restriction. The last parent grid counts as well as the current one, so an
// item whose two differ is found under either.
Item2::Items Item2::FilterItemsByInventory(const Items& items, const engine::Transform* parentGrid) {
  if (!parentGrid) return items;
  return Where(items, [parentGrid](const Item2* item) {
    return item->parentInventoryGrid == parentGrid || item->lastParentInventoryGrid == parentGrid;
  });
}

// Null objects and objects without an item are skipped, so the result can be shorter than the
// input and its indices need not correspond.
Item2::Items Item2::GetItemsFromGameObjects(const Objects& objects) {
  Items items;
  for (engine::GameObject* object : objects) {
    if (Item2* item = object ? object->GetComponent<Item2>() : nullptr) items.push_back(item);
  }
  return items;
}

Item2::Objects Item2::GetGameObjectsFromItems(const Items& items) {
  Objects objects;
  objects.reserve(items.size());
  for (Item2* item : items) objects.push_back(&item->gameObject());
  return objects;
}

// ---- single items and tests ----

bool Item2::IsLocked() const { return CheckForStatusEffect(ItemStatusEffect::Type::locked); }

bool Item2::CanBeManuallyTransformed() const {
  return std::any_of(contextMenuOptions.begin(), contextMenuOptions.end(),
                     [](const auto& option) { return option->type == ContextMenuButton::Type::transform; });
}

// The component lookup is a fallback whose result is not stored. An item can therefore have a
// movement here and still fail IsLive, which reads only the field.
ItemMovement* Item2::GetItemMovement() { return itemMovement ? itemMovement.get() : GetComponent<ItemMovement>(); }

// Collects each type once, in order of first appearance: modifiers for {Bow, Arrow} and {Arrow,
// Dart} give Bow, Arrow, Dart. Modifiers without a trigger contribute nothing.
Item2::ItemTypes Item2::GetComboTypes() const {
  ItemTypes types;
  for (const auto& modifier : modifiers) {
    if (!modifier->trigger || modifier->trigger->trigger != Trigger::ActionTrigger::onComboUse) continue;
    for (ItemType type : modifier->typesToModify) {
      if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
  }
  return types;
}

bool Item2::ShareItemTypes(const ItemTypes& itemsA, const ItemTypes& itemsB) {
  return ShareItemTypes(itemsA, itemsB, {});
}

// Walks the numeric values between Any, which is left out, and Sunshine, which is included. A type
// added after Sunshine is missed until this bound moves with it. A null `excluding` excludes
// nothing.
Item2::ItemTypes Item2::GetAllItemTypesExcluding(const ItemTypes* excluding) {
  ItemTypes types;
  for (int value = static_cast<int>(ItemType::Any) + 1; value <= static_cast<int>(ItemType::Sunshine); ++value) {
    const auto type = static_cast<ItemType>(value);
    if (!excluding || std::find(excluding->begin(), excluding->end(), type) == excluding->end()) types.push_back(type);
  }
  return types;
}

// Takes the first match in the order of allItems without asking whether it is live or in the grid;
// a caller that cares must check.
Item2* Item2::FindSingleObjectOfType(ItemType type) {
  auto it = std::find_if(allItems.begin(), allItems.end(), [type](const Item2* item) { return HasType(*item, type); });
  return it == allItems.end() ? nullptr : *it;
}

Item2* Item2::GetItemByName(std::string_view name) {
  const std::string wanted = GetDisplayName(name);
  auto it = std::find_if(allItems.begin(), allItems.end(), [&wanted](Item2* item) { return item->DisplayName() == wanted; });
  return it == allItems.end() ? nullptr : *it;
}

// A match needs the same item from the same origin: both without a ModdedItem, or both from
// modpacks with equal internal names. A mismatch does not end the search, since a later item may
// still match.
bool Item2::CheckForItemOfName(Item2& itemToCheck) {
  const ModdedItem* checkedMod = itemToCheck.GetComponent<ModdedItem>();
  for (Item2* held : GetAllItemsIncludingPouches()) {
    if (!held->IsSameItem(itemToCheck)) continue;
    const ModdedItem* heldMod = held->GetComponent<ModdedItem>();
    if (!heldMod && !checkedMod) return true;
    if (heldMod && checkedMod && heldMod->fromModpack && checkedMod->fromModpack &&
        heldMod->fromModpack->internalName == checkedMod->fromModpack->internalName) {
      return true;
    }
  }
  return false;
}

// The empty test must come before the draw, as an empty list has no index to pick. The draw is
// uniform over what remains after the grid filter.
Item2* Item2::GetItemWithStatusEffect(ItemStatusEffect::Type itemStatusEffect, const engine::Transform* parentGrid,
                                      bool allowOutside) {
  Items items = GetItemsWithStatusEffect(itemStatusEffect, parentGrid, allowOutside);
  if (parentGrid) items = FilterItemsByInventory(items, parentGrid);
  if (items.empty()) return nullptr;
  return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

// Every ValueChanger runs before the first ValueChangerEx, so where both write the same value the
// latter's result stands.
void Item2::ApplyValueChangers() {
  for (ValueChanger* changer : gameObject().GetComponents<ValueChanger>()) changer->ChangeValue();
  for (ValueChangerEx* changer : gameObject().GetComponents<ValueChangerEx>()) changer->ChangeValue();
}

// ---- copies ----

Item2::Items Item2::GetAllItemsCopies(Item2& item, const Items& itemsToSearch) {
  return Where(itemsToSearch, [&item](Item2* candidate) { return InGrid(*candidate) && candidate->IsSameItem(item); });
}

// Results are joined without removing duplicates. If both lists hold the same two matching swords
// in the grid, each sword finds both and the result has four entries.
Item2::Items Item2::GetAllItemsCopies(const Items& itemsToFindCopiesOf, const Items& itemsToSearch) {
  Items copies;
  for (Item2* item : itemsToFindCopiesOf) {
    Items found = GetAllItemsCopies(*item, itemsToSearch);
    copies.insert(copies.end(), found.begin(), found.end());
  }
  return copies;
}

Item2::Items Item2::GetAllItemsCopies(const Objects& itemsToFindCopiesOf, const Items& items) {
  return GetAllItemsCopies(GetItemsFromGameObjects(itemsToFindCopiesOf), items);
}

// Does not duplicate the object passed in: it creates a fresh instance of the first catalogue
// template with the same display name, so changes made to the original are not carried over.
// Answers null without a catalogue or a match.
engine::GameObject* Item2::CopyItem(const engine::GameObject& item, engine::Vector3 pos) {
  if (!DebugItemManager::main) return nullptr;
  const std::string wanted = GetDisplayName(item.name);
  for (const auto& catalogueTemplate : DebugItemManager::main->items) {
    if (!catalogueTemplate) continue;
    Item2* catalogued = catalogueTemplate->GetComponent<Item2>();
    // A template without an Item2 is compared by its object name instead.
    const std::string& name = catalogued ? catalogued->DisplayName() : GetDisplayName(catalogueTemplate->name);
    if (name == wanted) return engine::Instantiate(*catalogueTemplate, pos, 0);
  }
  return nullptr;
}
