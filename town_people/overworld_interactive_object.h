#pragma once
// Overworld_InteractiveObject: the base of every town object the hero's avatar walks up to and
// uses (townspeople, building launchers, chests, podiums, generic interactables).
#include "core/custom_input_handler.h"

class Overworld_InteractiveObject : public engine::Cloneable<Overworld_InteractiveObject, CustomInputHandler> {
 public:
  /// How near the avatar's feet must come for the walk to end here.
  float interactionRadius = 0.5f;

  /// The hero has chosen this object and is walking to it.
  virtual void WaitForInteraction() {}
  /// The hero has reached it: it becomes the town's current interaction target.
  virtual void Interact();
  /// The interaction is over.
  virtual void EndInteraction() {}

  /// The object of the interactive object nearest to (x, y) among those whose colliders touch a
  /// circle of radius 0.25 there; on equal distances the first hit stays; none when none does.
  [[nodiscard]] static engine::GameObject* GetInteractiveObject(float x, float y);
};
