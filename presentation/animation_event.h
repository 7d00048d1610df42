#pragma once
// AnimationEvent: the relay on the hero's figure that hands the action animations' events to the
// battle: the moment an action takes effect, and the end of the action.
#include "platform/animation/animator.h"
#include "platform/core/component.h"

class AnimationEvent : public engine::Cloneable<AnimationEvent>, public engine::AnimationEventReceiver {
 public:
  /// The hero does not walk into the event of a visual marked so.
  bool dontFindMe = false;

  void PerformActionEffect();
  void CompleteAction();

  void OnAnimationEvent(const engine::AnimationEventInfo& event) override;
};
