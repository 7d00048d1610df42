#pragma once
// A joint that drags a body: on every fixed step it sets the connected body's velocity so that
// the body's anchor point (in the body's own coordinates) closes on the joint's own position,
// the gap shrinking by `frequency` of itself per second. A released body keeps the velocity it
// had, so a drag ends in a throw. Without a connected body the joint does nothing.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Rigidbody2D;

class TargetJoint2D : public Cloneable<TargetJoint2D> {
 public:
  Ref<Rigidbody2D> connectedBody;
  /// The point of the connected body that is dragged, in the body's own coordinates.
  Vector2 connectedAnchor;
  /// Per second: how much of the gap the body's velocity closes.
  float frequency = 12;

 protected:
  void FixedUpdate() override;
};

}  // namespace engine
