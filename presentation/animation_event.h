#pragma once
// AnimationEvent: the hooks animation clips call at their marked frames. On the hero's figure
// they time the battle's actions (the moment an action takes effect, its end); on visuals and
// markings they remove, hide or move their own object, play a state or a sound effect.
#include <string>

#include "platform/animation/animator.h"
#include "platform/core/component.h"

class GameFlowManager;

class AnimationEvent : public engine::Cloneable<AnimationEvent>, public engine::AnimationEventReceiver {
 public:
  /// Where `MoveAway` puts its object.
  static constexpr engine::Vector3 kAway{-999, -999, 0};

  /// The hero does not walk into the event of a visual marked so.
  bool dontFindMe = false;
  engine::Ref<GameFlowManager> gameFlowManager;

  void PerformActionEffect();
  void CompleteAction();
  void DestroyMe();
  void DestroyMyParent();
  void DisableAnimator();
  void Disable();
  void DontFindMe();
  void MoveAway();
  void DisableAndNestUnderDungeon();
  /// Switches the animator on and restarts `x` when it is the state playing on the first layer.
  void PlayAnimation(const std::string& x);
  void PlaySFX(const std::string& x);
  /// The cursor's hide and show, which this edition's cursor ignores.
  void HideCursor();
  void ShowCursor();

  void OnAnimationEvent(const engine::AnimationEventInfo& event) override;

 private:
  GameFlowManager* Flow();
};
