// Orders of items by their place: left to right, top to bottom, and rows from the top. Every
// order is stable and answers a new list.
#include <algorithm>
#include <cmath>

#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/core/log.h"

namespace {

template <class T>
struct Keyed {
  float primary;
  float secondary;
  T* value;
};

/// A stable sort of `values` by (primary, secondary).
template <class T, class KeyOf>
std::vector<T*> StableSortBy(const std::vector<T*>& values, KeyOf keyOf) {
  std::vector<Keyed<T>> keyed;
  keyed.reserve(values.size());
  for (T* value : values) {
    auto [primary, secondary] = keyOf(*value);
    keyed.push_back({primary, secondary, value});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed<T>& a, const Keyed<T>& b) {
    return a.primary != b.primary ? a.primary < b.primary : a.secondary < b.secondary;
  });
  std::vector<T*> sorted;
  sorted.reserve(keyed.size());
  for (const Keyed<T>& entry : keyed) sorted.push_back(entry.value);
  return sorted;
}

/// Gives every item its placement component; false (and a log line) when one has none, for
/// then the items cannot be ordered by their shapes.
bool AllHavePlacement(const Item2::Items& items) {
  bool all = true;
  for (Item2* item : items) {
    if (!item->itemMovement) item->itemMovement = item->GetComponent<ItemMovement>();
    if (!item->itemMovement) {
      engine::Debug::LogError("null  " + item->gameObject().name);
      all = false;
    }
  }
  return all;
}

float CentreX(const Item2& item) { return item.transform().position().x + item.itemMovement->size.x / 2; }
float CentreYDown(const Item2& item) { return -(item.transform().position().y + item.itemMovement->size.y / 2); }

}  // namespace

Item2::Items Item2::SortByDistance(const Items& objects) {
  if (!AllHavePlacement(objects)) return objects;
  return StableSortBy(objects, [](const Item2& item) { return std::pair{CentreX(item), 0.0f}; });
}

Item2::Items Item2::SortByDistanceY(const Items& objects) {
  if (!AllHavePlacement(objects)) return objects;
  return StableSortBy(objects, [](const Item2& item) { return std::pair{CentreYDown(item), 0.0f}; });
}

// Sorting by x and then, stably, by row equals one stable sort by (row, x).
Item2::Items Item2::SortItemsByPosition(const Items& items) {
  if (!AllHavePlacement(items)) return items;
  return StableSortBy(items, [](const Item2& item) { return std::pair{CentreYDown(item), CentreX(item)}; });
}

namespace {
std::pair<float, float> RoundedRowThenColumn(engine::Vector3 position) {
  return {-std::ceil(position.y), std::ceil(position.x)};
}
}  // namespace

std::vector<engine::Transform*> Item2::SortTransformsByPosition(const std::vector<engine::Transform*>& transforms) {
  return StableSortBy(transforms, [](const engine::Transform& t) { return RoundedRowThenColumn(t.position()); });
}

Item2::Items Item2::SortItemsByPositionSimple(const Items& items) {
  return StableSortBy(items, [](const Item2& item) { return RoundedRowThenColumn(item.transform().position()); });
}
