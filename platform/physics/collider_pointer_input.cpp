/*
 * Picks the collider under the pointer and remembers it from press to release, so that a click is
 * reported only when both land on the same one. Going down is handled before going up, which lets
 * a tap within one frame give both callbacks.
 */
#include "platform/physics/collider_pointer_input.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/handlers.h"
#include "platform/physics/physics_2d.h"

namespace engine {

Collider2D* ColliderPointerInput::TopmostAt(Vector2 worldPosition) {
  Collider2D* top = nullptr;
  float topZ = 0;
  for (Collider2D* c : Physics2D::OverlapPointAll(worldPosition)) {  // creation order: later wins ties
    float z = c->transform().position().z;
    // Accepting an equal z is what lets the later collider win.
    if (!top || z <= topZ) {
      top = c;
      topZ = z;
    }
  }
  return top;
}

void ColliderPointerInput::Dispatch(Vector2 worldPosition, bool wentDown, bool wentUp) {
  if (wentDown) {
    pressed_ = TopmostAt(worldPosition);
    if (pressed_) {
      NotifyHandlers<ColliderPointerHandler>(pressed_->gameObject(),
                                             [](ColliderPointerHandler& h) { h.OnColliderPressed(); });
    }
  }
  if (wentUp && pressed_) {
    Ref<Collider2D> pressed = pressed_;
    // Forgotten before the handlers run, and even when the release lands elsewhere.
    pressed_ = nullptr;
    if (TopmostAt(worldPosition) == pressed.get()) {
      NotifyHandlers<ColliderPointerHandler>(pressed->gameObject(),
                                             [](ColliderPointerHandler& h) { h.OnColliderClicked(); });
    }
  }
}

}  // namespace engine
