#pragma once
// CreditsParadeMember: a hero figure walking across the credits, wrapping round at the edge in a
// new costume. Members share the costumes they wear, so no two wear the same one at once.
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/component.h"

namespace engine {
class Animator;
}

class CreditsParadeMember : public engine::Cloneable<CreditsParadeMember> {
 public:
  using Costume = engine::AnimatorControllerPtr;

  /// The costumes worn now by every member.
  static inline std::vector<Costume> usedControllers;

  std::vector<Costume> controllers;
  /// World units a second.
  float speed = 1;
  /// The local x at which it wraps back.
  float rightSide = 11;
  engine::Ref<engine::Animator> animator;

  /// Changes into a costume of its list no other member wears, from a random start; keeps its
  /// look when it has no costumes or all are worn.
  void SetController();

 protected:
  void Awake() override { usedControllers.clear(); }
  void Start() override;
  void Update() override;
};
