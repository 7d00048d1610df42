/*
 * Keeps a body registered with the physics world while it is enabled, so the world's step can move
 * it.
 */
#include "platform/physics/rigidbody_2d.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world_2d.h"

namespace engine {

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Get().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (auto* world = Engine::current().FindService<PhysicsWorld2D>()) world->RemoveBody(*this);
}

}  // namespace engine
