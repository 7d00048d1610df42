#pragma once
// DragCollider: on a collider under a town structure, turns a press held longer than 0.3 s into
// picking the structure up, once per press.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/collider_pointer_input.h"

class Overworld_Structure;

class DragCollider : public engine::Cloneable<DragCollider>, public engine::ColliderPointerHandler {
 public:
  engine::Ref<Overworld_Structure> structure;
  float timer = 0;
  /// The press is held.
  bool isDragging = false;
  /// The pick-up has not fired yet for this press.
  bool isOnce = false;

  static constexpr float kHoldSeconds = 0.3f;

  void OnColliderPressed() override;
  void OnColliderClicked() override { ReleasePress(); }

 protected:
  void Update() override;

 private:
  void ReleasePress();
};
