#pragma once
// Parcel: a travelling character met in the dungeon who carries a pouch; whatever the player
// leaves in it when the character goes is brought home. Only one is ever about.
#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

class ChestPouch;
class CustomInputHandler;
class DungeonEvent;

class Parcel : public engine::Cloneable<Parcel>, public engine::AnimationEventReceiver {
 public:
  static inline Parcel* main = nullptr;

  engine::Ref<CustomInputHandler> inputHandler;
  /// The label over the character.
  engine::Ref<engine::GameObject> text;
  engine::Ref<engine::Animator> positionAnimator;
  engine::Ref<engine::Animator> spriteAnimator;
  engine::Ref<ChestPouch> chestPouch;
  engine::Ref<DungeonEvent> dungeonEvent;
  engine::CoroutineHandle sfxCoroutine;

  /// The footsteps stop; the character dodges aside (from its animation).
  void StopFootsteps();
  /// The pouch front and the press target come alive and the label shows (from its animation).
  void ParcelActivate();
  /// The pouch front toggled its pouch: the label goes, whatever `hide` says.
  void HideText(bool hide);
  /// The hero sets out for another room: the character leaves, finishing its event when the
  /// pouch holds something.
  void Goodbye();
  /// The character's authored animation calls `StopFootsteps` and `ParcelActivate` by name.
  void OnAnimationEvent(const engine::AnimationEventInfo& event) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Coroutine Footsteps();
  void StartFootsteps();
  [[nodiscard]] bool PouchHoldsSomething() const;
};
