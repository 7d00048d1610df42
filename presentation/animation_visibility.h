#pragma once
// AnimationVisibility: the clip events that end an object's showing. "Hide" rewinds the
// object's animator to its first layer's default state and switches the object off, so the next
// showing starts afresh; "Remove" destroys the object. The run screen's buttons, banner and
// pop-ups end their "Out" states with them.
#include "platform/animation/animator.h"
#include "platform/core/component.h"

class AnimationVisibility : public engine::Cloneable<AnimationVisibility>, public engine::AnimationEventReceiver {
 public:
  void OnAnimationEvent(const engine::AnimationEventInfo& event) override;
};
