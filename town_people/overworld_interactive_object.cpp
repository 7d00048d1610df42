// Overworld_InteractiveObject: the interaction target and the pick at a point.
#include "town_people/overworld_interactive_object.h"

#include <limits>

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "town/overworld_manager.h"

// Interaction here is only a record: the call overwrites the manager's current target, and without
// a manager it does nothing. The point query below shares no state with it and hands back a game
// object, not the component.
void Overworld_InteractiveObject::Interact() {
  if (Overworld_Manager::main) Overworld_Manager::main->currentTargetForInteraction = this;
}

engine::GameObject* Overworld_InteractiveObject::GetInteractiveObject(float x, float y) {
  constexpr float kPickRadius = 0.25f;
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  // A zero direction and zero distance make the cast a plain overlap test.
  for (const auto& hit : engine::Physics2D::CircleCastAll({x, y}, kPickRadius, {0, 0}, 0)) {
    auto* object = hit.collider->GetComponent<Overworld_InteractiveObject>();
    if (!object) continue;
    const engine::Vector3 at = object->transform().position();
    // Measured to the object's position, not its collider's edge, so a wide building can lose to a
    // small neighbour.
    const float distance = engine::Vector2::Distance({x, y}, {at.x, at.y});
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &object->gameObject();
    }
  }
  return best;
}
