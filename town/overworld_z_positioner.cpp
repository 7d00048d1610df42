/*
 * Sets z to the foot's height after each frame's updates, leaving x and y as they are.
 */
#include "town/overworld_z_positioner.h"

#include "platform/core/transform.h"

engine::Vector3 Overworld_Z_Positioner::GetZPosition(engine::Vector3 position) const {
  return {position.x, position.y, baseOfObject ? baseOfObject->position().y : position.y};
}

void Overworld_Z_Positioner::LateUpdate() { transform().SetPosition(GetZPosition(transform().position())); }
