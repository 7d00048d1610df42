/*
 * Each Update copies the target's local position, so a moving target is followed; without a target
 * the object stays put.
 */
#include "frontend/nothing_building.h"

#include "platform/core/transform.h"

void NothingBuilding::Update() {
  if (target) transform().SetLocalPosition(target->localPosition());
}
