#include "combat/draggable_combat.h"

#include "platform/core/transform.h"

DraggableCombat* DraggableCombat::GetDragging() {
  for (DraggableCombat* handle : all) {
    if (handle->isDragging) return handle;
  }
  return nullptr;
}

DraggableCombat* DraggableCombat::GetClosestNonDragging(engine::Vector2 start, engine::Vector2 direction) {
  DraggableCombat* best = nullptr;
  float bestDistance = 999;
  for (DraggableCombat* handle : all) {
    if (handle->isDragging) continue;
    engine::Vector3 p = handle->transform().position();
    engine::Vector2 offset{p.x - start.x, p.y - start.y};
    if (direction.x * offset.x + direction.y * offset.y < 0) continue;
    float distance = offset.magnitude();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = handle;
    }
  }
  return best;
}
