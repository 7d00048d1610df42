// Overworld_Interactable: the registry's nearest-interactable queries and the key actions.
#include "town_people/overworld_interactable.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "town/overworld_building_interface_launcher.h"
#include "town/overworld_chest.h"
#include "town/overworld_manager.h"
#include "town_people/overworld_shop_keeper.h"

// Measuring to the collider's edge lets a large building count as near when its centre is far off.
// Before Start has stored the collider, or when there is none, the object's position is used.
engine::Vector2 Overworld_Interactable::GetClosestPointOnCollider(float x, float y) const {
  if (collider) return collider->ClosestPoint({x, y});
  const engine::Vector3 at = transform().position();
  return {at.x, at.y};
}

float Overworld_Interactable::DistanceTo(engine::Vector2 point) const {
  return engine::Vector2::Distance(point, GetClosestPointOnCollider(point.x, point.y));
}

Overworld_Interactable* Overworld_Interactable::GetClosestInteractable(float x, float y) {
  return GetClosestInteractable(x, y, std::numeric_limits<float>::max());
}

Overworld_Interactable* Overworld_Interactable::GetClosestInteractable(float x, float y, float maxDistance) {
  Overworld_Interactable* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Overworld_Interactable* candidate : interactables) {
    const float distance = candidate->DistanceTo({x, y});
    if (distance < bestDistance && distance < maxDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}

// Finds the nearest interactable for each key, clearing all selections first. One interactable can
// appear under several keys.
std::vector<Overworld_Interactable::ClosestOfType> Overworld_Interactable::GetClosestInteractableOfEachType(
    float x, float y, float maxDistance) {
  SetAllAsNotSelected();
  std::vector<ClosestOfType> closest;
  for (Overworld_Interactable* candidate : interactables) {
    const float distance = candidate->DistanceTo({x, y});
    for (const interactable_Action& action : candidate->interactable_Actions) {
      auto entry = std::find_if(closest.begin(), closest.end(), [&](const ClosestOfType& c) { return c.key == action.key; });
      if (entry != closest.end()) {
        // No range test is needed here, since a nearer candidate than one already in range is in
        // range too. With a limit of 1 and the same key, 0.8 is added and then replaced by 0.3,
        // while 1.2 is never added.
        if (distance < entry->closestDistance) *entry = {candidate, distance, action.key};
      } else if (distance < maxDistance) {
        closest.push_back({candidate, distance, action.key});
      }
    }
  }
  return closest;
}

void Overworld_Interactable::SetAllAsNotSelected() {
  for (Overworld_Interactable* interactable : interactables) interactable->SetAsNotSelected();
}

void Overworld_Interactable::SetAsNotSelected() {
  isSelected = false;
  for (interactable_Action& action : interactable_Actions) action.isSelected = false;
}

// Only the first action with the pressed key runs, and nothing runs while the town is not free to
// move.
void Overworld_Interactable::Interact(Key pressed) {
  if (!Overworld_Manager::IsFreeToMove()) return;
  for (interactable_Action& action : interactable_Actions) {
    if (action.key != pressed) continue;
    if (action.keyEvent) action.keyEvent->Invoke();
    return;
  }
}

void Overworld_Interactable::Start() {
  collider = GetComponent<engine::Collider2D>();
  // An action left without an event uses what the object itself offers: its building window,
  // then its chest; a shop keeper's shop opens on every action.
  auto* launcher = GetComponent<Overworld_BuildingInterfaceLauncher>();
  auto* chest = GetComponent<Overworld_Chest>();
  auto* keeper = GetComponent<Overworld_ShopKeeper>();
  // This pass must come first. It gives each of a shop keeper's actions an event, so the next pass
  // skips them and adds no building or chest listener. An event that was already set keeps its
  // listeners and gains the shop.
  for (interactable_Action& action : interactable_Actions) {
    if (!keeper) break;
    if (!action.keyEvent) action.keyEvent.emplace();
    // The listener holds a Ref and tests it when called, because the component may be gone by
    // then.
    action.keyEvent->AddListener([ref = engine::Ref<Overworld_ShopKeeper>(keeper)] {
      if (ref) ref->OpenShopDirect();
    });
  }
  for (interactable_Action& action : interactable_Actions) {
    if (action.keyEvent) continue;
    action.keyEvent.emplace();
    // An object with both a launcher and a chest gets both listeners, the launcher's added first.
    if (launcher) action.keyEvent->AddListener([ref = engine::Ref<Overworld_BuildingInterfaceLauncher>(launcher)] {
        if (ref) ref->Interact();
      });
    if (chest) action.keyEvent->AddListener([ref = engine::Ref<Overworld_Chest>(chest)] {
        if (ref) ref->Interact();
      });
  }
}
