#pragma once
// One thing a device did. Real devices (the SDL backend) and scripted tests both feed the input
// system these, so a test drives exactly the path the player's devices take.
#include "platform/core/math.h"
#include "platform/input/gamepad.h"
#include "platform/input/key_code.h"

namespace engine {

struct InputEvent {
  enum class Type {
    KeyDown, KeyUp,
    PointerMove, PointerDown, PointerUp, Wheel,
    TouchDown, TouchMove, TouchUp,
    PadAdded, PadRemoved, PadButtonDown, PadButtonUp, PadAxis,
    Focus, TextInput,
  };
  Type type = Type::KeyDown;
  KeyCode key = KeyCode::None;
  int button = 0;             // pointer button (0 left, 1 right, 2 middle) or pad button
  int id = 0;                 // touch finger or pad id
  Vector2 position;           // screen pixels, origin at the bottom left, y up
  Vector2 wheel;              // wheel notches, y up
  GamepadAxis axis = GamepadAxis::LeftX;
  float value = 0;            // axis value; focus: 1 focused, 0 not
  GamepadKind padKind = GamepadKind::Other;
  char32_t character = 0;     // TextInput
};

}  // namespace engine
