#pragma once
// JoystickInstance: the on-screen movement stick a touch player walks the town hero with. One
// lives across scenes; its visibility follows the map-joystick option, and a mask shows while
// the thumb is pushed off centre.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine {
class OnScreenJoystick;
class RectTransform;
}  // namespace engine

class JoystickInstance : public engine::Cloneable<JoystickInstance> {
 public:
  static inline JoystickInstance* instance = nullptr;

  engine::Ref<engine::OnScreenJoystick> joystick;
  /// Its anchored position is the stick's deflection in pixels.
  engine::Ref<engine::RectTransform> thumb;
  engine::Ref<engine::GameObject> JoystickMask;

  /// Shows or hides the stick by the option, when that differs from what shows now.
  void ShowJoystick();
  void HideJoystick();

 protected:
  void Awake() override;
  void Start() override { ShowJoystick(); }
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
};
