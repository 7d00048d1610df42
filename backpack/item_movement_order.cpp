// ItemMovement: the top-left order of items and their size in cells.
#include <algorithm>

#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/core/numbers.h"
#include "platform/physics/collider_2d.h"

std::vector<ItemMovement*> ItemMovement::SortByHighestLeftGridPosition(const std::vector<ItemMovement*>& itemMovements) {
  std::vector<ItemMovement*> sorted = itemMovements;
  // The tile position is local to each item: compare it in world space.
  auto corner = [](const ItemMovement* im) {
    return engine::Vector2(im->transform().TransformPoint(
        engine::Vector3{im->highestLeftGridPosition.x, im->highestLeftGridPosition.y, 0}));
  };
  std::stable_sort(sorted.begin(), sorted.end(), [&](const ItemMovement* a, const ItemMovement* b) {
    const engine::Vector2 pa = corner(a), pb = corner(b);
    return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
  });
  return sorted;
}

int ItemMovement::GetSpacesNeeded() {
  if (boxCollider2Ds.empty()) {
    for (engine::BoxCollider2D* box : gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) {
      boxCollider2Ds.emplace_back(box);
    }
  }
  int spaces = 0;
  for (const engine::Ref<engine::BoxCollider2D>& box : boxCollider2Ds) {
    if (box) spaces += engine::Numbers::RoundToInt(box->size().x * box->size().y);
  }
  return spaces;
}
