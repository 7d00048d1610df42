// ItemMovement: the cells an item's shapes cover, as world points.
#include <algorithm>

#include "backpack/item_movement.h"
#include "platform/physics/collider_2d.h"

std::vector<engine::Vector2> ItemMovement::FindAllColliders() const { return FindAllCollidersFromColliders(); }

std::vector<engine::Vector2> ItemMovement::FindAllCollidersFromColliders() const {
  std::vector<engine::Vector2> cells;
  for (engine::BoxCollider2D* box : gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) {
    const engine::Vector2 size = box->size(), offset = box->offset();
    for (int i = 0; i < size.x; ++i) {
      for (int j = 0; j < size.y; ++j) {
        const engine::Vector3 local{offset.x + i - size.x / 2 + 0.5f, offset.y + j - size.y / 2 + 0.5f, 0};
        cells.push_back(transform().TransformPoint(local));
      }
    }
  }
  // Top row first, left to right; ties keep their order.
  std::stable_sort(cells.begin(), cells.end(), [](engine::Vector2 a, engine::Vector2 b) {
    return a.y != b.y ? a.y > b.y : a.x < b.x;
  });
  return cells;
}
