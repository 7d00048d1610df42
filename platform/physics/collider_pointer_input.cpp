#include "platform/physics/collider_pointer_input.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

namespace engine {

namespace {

// Handlers are collected first: a callback may add or remove components.
template <class Call>
void Notify(Collider2D& collider, Call call) {
  std::vector<Ref<Component>> handlers;
  for (const auto& c : collider.gameObject().components()) {
    if (dynamic_cast<ColliderPointerHandler*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
  }
  for (const Ref<Component>& handler : handlers) {
    if (handler && handler->isActiveAndEnabled()) call(*dynamic_cast<ColliderPointerHandler*>(handler.get()));
  }
}

}  // namespace

Collider2D* ColliderPointerInput::TopmostAt(Vector2 worldPosition) {
  Collider2D* top = nullptr;
  float topZ = 0;
  for (Collider2D* c : Physics2D::OverlapPointAll(worldPosition)) {  // creation order: later wins ties
    float z = c->transform().position().z;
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
    if (pressed_) Notify(*pressed_, [](ColliderPointerHandler& h) { h.OnColliderPressed(); });
  }
  if (wentUp && pressed_) {
    Ref<Collider2D> pressed = pressed_;
    pressed_ = nullptr;
    if (TopmostAt(worldPosition) == pressed.get()) {
      Notify(*pressed, [](ColliderPointerHandler& h) { h.OnColliderClicked(); });
    }
  }
}

}  // namespace engine
