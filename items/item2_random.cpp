// Random choice of items: uniform, and weighted by the luck of the player's build. When neither
// the given list nor the run's loot list holds an item valid to spawn, there is nothing to
// choose and the choice answers none; callers handle that.
#include <algorithm>

#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/util/random.h"
#include "run/game_manager.h"

namespace {

// Twenty items of one grouping give the full luck of 6; further ones add nothing.
constexpr float kMostItemsCounted = 20;
constexpr float kMostLuck = 6;

// Null items fail, and without a game manager everything does, so every checked choice then ends
// with none.
bool ValidToSpawn(const Item2* item) {
  return item && GameManager::main && GameManager::main->ItemValidToSpawn(*item, false, false);
}

Item2::Items LootList() {
  Item2::Items loot;
  if (!GameManager::main) return loot;
  for (const auto& item : GameManager::main->itemsToSpawn) {
    if (item) loot.push_back(item.get());
  }
  return loot;
}

// `count` must be at least 1. The result is used as an index, which relies on the upper bound
// being left out: a count of 3 gives 0, 1 or 2.
size_t DrawIndex(size_t count) { return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count))); }

template <class T>
T* DrawFrom(const std::vector<T*>& list) {
  return list[DrawIndex(list.size())];
}

// Duplicates are kept, so an item listed twice is twice as likely to be drawn.
Item2::Items ValidItems(const Item2::Items& items) {
  Item2::Items valid;
  std::copy_if(items.begin(), items.end(), std::back_inserter(valid), ValidToSpawn);
  return valid;
}

/// A uniformly random valid item of the run's loot list, or none.
Item2* FromLootList() {
  const Item2::Items valid = ValidItems(LootList());
  return valid.empty() ? nullptr : DrawFrom(valid);
}

engine::GameObject* ObjectOf(Item2* item) { return item ? &item->gameObject() : nullptr; }

}  // namespace

// Without the check, null entries stay in the pool and can be the answer. An empty pool falls back
// to the loot list, whose items are checked whatever `checkForValid` says.
engine::GameObject* Item2::ChooseRandomFromList(const Objects& objects, bool checkForValid) {
  Objects pool;
  for (engine::GameObject* object : objects) {
    if (!checkForValid || (object && ValidToSpawn(object->GetComponent<Item2>()))) pool.push_back(object);
  }
  if (pool.empty()) return ObjectOf(FromLootList());
  return DrawFrom(pool);
}

Item2* Item2::ChooseRandomFromList(const Items& objects, bool checkForValid) {
  const Items pool = checkForValid ? ValidItems(objects) : objects;
  if (pool.empty()) return FromLootList();
  return DrawFrom(pool);
}

// The fallbacks step in only when `objects` is empty as passed. If it has entries but none is
// valid, the choice goes on to the loot list and skips the fallbacks.
engine::GameObject* Item2::ChooseRandomFromList(const Objects& objects, const Objects& fallbacks) {
  return ChooseRandomFromList(objects.empty() ? fallbacks : objects, true);
}

Item2* Item2::ChooseRandomFromList(const Items& objects, const Items& fallbacks) {
  return ChooseRandomFromList(objects.empty() ? fallbacks : objects, true);
}

// The drawn entry is removed even when it has no item and the answer is null, so null does not
// mean that the list is unchanged. A choice from the loot list removes nothing.
engine::GameObject* Item2::ChooseRandomAndRemoveFromList(Objects& objects) {
  if (objects.empty()) return ObjectOf(FromLootList());
  const size_t index = DrawIndex(objects.size());
  engine::GameObject* chosen = objects[index];
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
  return chosen && chosen->GetComponent<Item2>() ? chosen : nullptr;
}

// Runs at most two rounds. An unchecked draw that hits null removes it from the caller's list and
// then repeats as a checked one, which cannot yield null because ValidToSpawn rejects it.
Item2* Item2::ChooseRandomAndRemoveFromList(Items& objects, bool checkForValid) {
  Items filtered;
  Items* list = &objects;
  while (true) {
    // A checked choice draws from its own copy and leaves the caller's list alone.
    if (checkForValid) {
      filtered = ValidItems(*list);
      list = &filtered;
    }
    // Tested after the filtering, which may have emptied the list.
    if (list->empty()) return FromLootList();
    const size_t index = DrawIndex(list->size());
    Item2* chosen = (*list)[index];
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
    if (chosen) return chosen;
    checkForValid = true;
  }
}

// Uses `luck` first as a counter of items and rescales it only at the end. An item with several
// groupings counts towards each of them.
std::vector<Item2::CategoryClass> Item2::BuildCategoryClassesFromItemsInBag() {
  std::vector<CategoryClass> classes;
  for (const Item2* item : allItems) {
    if (!item->itemMovement || !item->itemMovement->inGrid) continue;
    for (ItemGrouping grouping : item->itemGroupings) {
      auto entry = std::find_if(classes.begin(), classes.end(),
                                [grouping](const CategoryClass& c) { return c.itemGrouping == grouping; });
      // Inserting may move the vector's storage, so `entry` is taken again from the insertion's
      // result.
      if (entry == classes.end()) entry = classes.insert(classes.end(), CategoryClass{0, grouping});
      entry->luck = std::clamp(entry->luck + 1, 0.0f, kMostItemsCounted);
    }
  }
  // Five items give 5 / 20 * 6 = 1.5.
  for (CategoryClass& entry : classes) entry.luck = std::clamp(entry.luck / kMostItemsCounted, 0.0f, 1.0f) * kMostLuck;
  return classes;
}

// A grouping without an entry reads as luck 0, so callers need not treat it apart.
Item2::CategoryClass Item2::GetCategoryClass(ItemGrouping itemGrouping, const std::vector<CategoryClass>& categoryClasses) {
  auto entry = std::find_if(categoryClasses.begin(), categoryClasses.end(),
                            [itemGrouping](const CategoryClass& c) { return c.itemGrouping == itemGrouping; });
  return entry == categoryClasses.end() ? CategoryClass{0, itemGrouping} : *entry;
}

// With weights 1 and 2.5 the line is 3.5 long and the second item holds 1 to 3.5; r = 2 passes
// over the first and picks the second.
Item2* Item2::ChooseRandomFromListConsideringLuckGroup(const Items& objects,
                                                       const std::vector<CategoryClass>& categoryClasses) {
  const Items valid = ValidItems(objects);
  if (valid.empty()) return FromLootList();

  // Each item takes a stretch of the weight line: 1, plus the luck of each of its groupings.
  std::vector<ItemClass> line;
  line.reserve(valid.size());
  float total = 0;
  for (Item2* item : valid) {
    float weight = 1;
    for (const CategoryClass& entry : categoryClasses) {
      if (std::find(item->itemGroupings.begin(), item->itemGroupings.end(), entry.itemGrouping) !=
          item->itemGroupings.end()) {
        weight += entry.luck;
      }
    }
    line.push_back({{total, total + weight}, item});
    total += weight;
  }
  const float r = engine::Random::Range(0.0f, total);
  for (const ItemClass& entry : line) {
    // The comparison is strict, so an r on a boundary belongs to the next item: r = 1 above picks
    // the second.
    if (entry.range.y > r) return entry.item2;
  }
  return line.back().item2;  // r fell on the very end of the line
}
