#pragma once
// Pointer presses and clicks delivered to the objects under the pointer, through their 2D
// colliders.
//
// One engine service (Engine::current().Service<ColliderPointerInput>()); the input system
// feeds it the frame's primary pointer (the mouse's primary button, or a touch) in world
// coordinates, once a frame. A press goes to the topmost collider under the pointer: the one nearest the viewer (smallest world z), and among equal z the one created
// last. Its object's enabled ColliderPointerHandler components hear OnColliderPressed; when the
// button is later released over that same collider they hear OnColliderClicked. A collider
// without handlers still takes the press, so what lies below it hears nothing. Whether UI
// above the collider should stop the press is the game's call.
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class Collider2D;

/// Mixed into a component that wants pointer callbacks from its object's collider.
class ColliderPointerHandler {
 public:
  virtual ~ColliderPointerHandler() = default;
  /// The primary button went down over the collider.
  virtual void OnColliderPressed() {}
  /// The primary button came up over the collider it went down on.
  virtual void OnColliderClicked() {}
};

class ColliderPointerInput {
 public:
  /// One frame of the primary pointer: where it is, whether its button went down or up this
  /// frame (both, for a tap that began and ended within the frame).
  void Dispatch(Vector2 worldPosition, bool wentDown, bool wentUp);

  /// The topmost collider at a world point, as presses pick it.
  [[nodiscard]] static Collider2D* TopmostAt(Vector2 worldPosition);

 private:
  Ref<Collider2D> pressed_;
};

}  // namespace engine
