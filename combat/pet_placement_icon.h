#pragma once
// PetPlacementIcon: the clickable marker shown between the combatants while the player chooses
// where a pet stands in the line. It sits on a spacer (through its Follow component); a click
// with the pointer chooses that spacer's place.
#include "platform/core/component.h"
#include "platform/physics/collider_pointer_input.h"

class PetPlacementIcon : public engine::Cloneable<PetPlacementIcon>, public engine::ColliderPointerHandler {
 public:
  void OnColliderClicked() override;
};
