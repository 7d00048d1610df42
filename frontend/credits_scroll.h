#pragma once
// CreditsScroll: moves the credits of the scene "Credits" upward, twenty times as fast and
// faster still while the player holds a key, a mouse button or the pad's confirm or cancel, and
// has the credits rebuild their window of rows ten times a second.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

class Credits;

class CreditsScroll : public engine::Cloneable<CreditsScroll> {
 public:
  static constexpr float kRefreshSeconds = 0.1f;
  /// Holding jumps to this many times the speed, then gains seven times it a second.
  static constexpr float kHeldStart = 20;
  static constexpr float kHeldGain = 7;

  engine::Ref<engine::Transform> credits;
  float speed = 1;
  float exptendedSpeed = 1;
  engine::Ref<Credits> c;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine Refresh();
};
