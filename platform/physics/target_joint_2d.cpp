/*
 * Steers the connected body by overwriting its velocity each fixed step; moving it is left to the
 * physics world.
 */
#include "platform/physics/target_joint_2d.h"

#include "platform/core/transform.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {

void TargetJoint2D::FixedUpdate() {
  if (!connectedBody || !connectedBody->isActiveAndEnabled()) return;
  const Vector3 anchor = connectedBody->transform().TransformPoint({connectedAnchor.x, connectedAnchor.y, 0});
  const Vector3 target = transform().position();
  // A gap of 0.5 units at frequency 12 gives 6 units per second.
  connectedBody->velocity = Vector2{target.x - anchor.x, target.y - anchor.y} * frequency;
}

}  // namespace engine
