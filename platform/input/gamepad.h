#pragma once
// A game pad as the input system keeps it: buttons, sticks, triggers and its kind.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace engine {

enum class GamepadButton {
  South, East, West, North,
  LeftShoulder, RightShoulder,
  Select, Start, LeftStickPress, RightStickPress,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Touchpad,
  Count
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// Which family a pad belongs to; button icons and a few bindings depend on it.
enum class GamepadKind { Other, DualShock, XInput };

struct Gamepad {
  int id = 0;
  GamepadKind kind = GamepadKind::Other;
  std::string name;
  std::array<bool, size_t(GamepadButton::Count)> buttons{};
  std::array<float, size_t(GamepadAxis::Count)> axes{};  // sticks -1..1 with y up, triggers 0..1

  bool pressed(GamepadButton b) const { return buttons[size_t(b)]; }
  float axis(GamepadAxis a) const { return axes[size_t(a)]; }
  Vector2 leftStick() const { return {axis(GamepadAxis::LeftX), axis(GamepadAxis::LeftY)}; }
  Vector2 rightStick() const { return {axis(GamepadAxis::RightX), axis(GamepadAxis::RightY)}; }
};

/// The control name a binding path uses ("buttonSouth", "dpad/up", "leftTrigger", ...).
std::string_view GamepadButtonControlName(GamepadButton button);

}  // namespace engine
