/*
 * Keeps the touch stick, its mask and its thumb in step with the option and with the object's life
 * cycle.
 */
#include "core/joystick_instance.h"

#include "core/singleton.h"
#include "platform/core/transform.h"
#include "platform/ui/on_screen_joystick.h"
#include "platform/ui/rect_transform.h"

void JoystickInstance::Awake() {
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void JoystickInstance::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void JoystickInstance::ShowJoystick() {
  // Without a Singleton the stick counts as wanted.
  const bool wanted = Singleton::Instance ? Singleton::Instance->mapjoystickButton : true;
  if (joystick && joystick->isVisible() != wanted) joystick->SetVisible(wanted);
}

void JoystickInstance::HideJoystick() {
  if (joystick) joystick->SetVisible(false);
}

void JoystickInstance::Update() {
  if (!thumb || !JoystickMask) return;
  JoystickMask->SetActive(thumb->transform().localPosition().sqrMagnitude() >= 1e-10f);
}

void JoystickInstance::OnDisable() {
  // Centres the thumb, so a push cut short does not linger when the stick comes back.
  if (thumb) thumb->transform().SetLocalPosition({0, 0, 0});
}
