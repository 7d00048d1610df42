// ItemMovement: the top-left order of items, their outlines and the animation of a changed item.
#include <algorithm>

#include "backpack/item_movement.h"
#include "items/item2.h"
#include "platform/animation/animator.h"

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

// The outline pieces are drawn with the item highlights; until they exist nothing is outlined.
void ItemMovement::CreateHighlight(engine::Color color, const std::vector<engine::Vector2>* vecs) {
  (void)color;
  (void)vecs;
}

void ItemMovement::ResetHighlights() {}

engine::Coroutine ItemMovement::ModifiedAnimation() {
  if (isDragging || isStoppingDrag || !myItem || myItem->destroyed) co_return;
  if (animator) {
    animator->SetEnabled(true);
    animator->gameObject().SetActive(true);
    animator->Play("itemModified", 0, 0);
  }
  co_return;
}
