// Scripted device events for tests.
#include "platform/input/scripted_input.h"

namespace engine {

using T = InputEvent::Type;

namespace {
// Fields other than the type keep InputEvent's defaults, so each caller fills in just what its
// kind of event carries.
InputEvent Make(T type) {
  InputEvent e;
  e.type = type;
  return e;
}
}  // namespace

void ScriptedInput::MovePointer(Vector2 position) {
  // Kept for ReleasePointer and for the PressPointer overload without a position. It changes as
  // soon as the event is queued, not when a frame applies it.
  position_ = position;
  InputEvent e = Make(T::PointerMove);
  e.position = position;
  Queue(e);
}

void ScriptedInput::PressPointer(Vector2 position, int button) {
  // The move is queued ahead of the press, so the pointer is already in place when the press is
  // applied. It also updates position_, so a following ReleasePointer lets go at the same spot.
  MovePointer(position);
  InputEvent e = Make(T::PointerDown);
  e.button = button;
  e.position = position;
  Queue(e);
}

void ScriptedInput::ReleasePointer(int button) {
  InputEvent e = Make(T::PointerUp);
  e.button = button;
  e.position = position_;
  Queue(e);
}

void ScriptedInput::TurnWheel(float notchesUp) {
  InputEvent e = Make(T::Wheel);
  e.wheel = {0, notchesUp};
  Queue(e);
}

void ScriptedInput::BeginTouch(int fingerId, Vector2 position) {
  InputEvent e = Make(T::TouchDown);
  e.id = fingerId;
  e.position = position;
  Queue(e);
}

void ScriptedInput::MoveTouch(int fingerId, Vector2 position) {
  InputEvent e = Make(T::TouchMove);
  e.id = fingerId;
  e.position = position;
  Queue(e);
}

void ScriptedInput::EndTouch(int fingerId) {
  InputEvent e = Make(T::TouchUp);
  e.id = fingerId;
  Queue(e);
}

void ScriptedInput::PressKey(KeyCode key) {
  InputEvent e = Make(T::KeyDown);
  e.key = key;
  Queue(e);
}

void ScriptedInput::ReleaseKey(KeyCode key) {
  InputEvent e = Make(T::KeyUp);
  e.key = key;
  Queue(e);
}

void ScriptedInput::TypeText(std::u32string_view text) {
  // Queues one event per code point, in text order; empty text queues nothing. No key presses go
  // with the characters, so a test that needs both must call PressKey as well.
  for (char32_t c : text) {
    InputEvent e = Make(T::TextInput);
    e.character = c;
    Queue(e);
  }
}

void ScriptedInput::ConnectPad(GamepadKind kind, int padId) {
  InputEvent e = Make(T::PadAdded);
  e.id = padId;
  e.padKind = kind;
  Queue(e);
}

void ScriptedInput::DisconnectPad(int padId) {
  InputEvent e = Make(T::PadRemoved);
  e.id = padId;
  Queue(e);
}

void ScriptedInput::PressPadButton(GamepadButton button, int padId) {
  InputEvent e = Make(T::PadButtonDown);
  e.id = padId;
  // Pad events share the button field with the pointer events; here it holds the GamepadButton's
  // number instead of a mouse button.
  e.button = int(button);
  Queue(e);
}

void ScriptedInput::ReleasePadButton(GamepadButton button, int padId) {
  InputEvent e = Make(T::PadButtonUp);
  e.id = padId;
  e.button = int(button);
  Queue(e);
}

void ScriptedInput::SetPadAxis(GamepadAxis axis, float value, int padId) {
  InputEvent e = Make(T::PadAxis);
  e.id = padId;
  e.axis = axis;
  e.value = value;
  Queue(e);
}

void ScriptedInput::SetStick(bool left, Vector2 value, int padId) {
  // The stick travels as two events, x before y. As action maps are evaluated after each event,
  // going from (0, 0) to (1, 1) passes through (1, 0) within the frame.
  SetPadAxis(left ? GamepadAxis::LeftX : GamepadAxis::RightX, value.x, padId);
  SetPadAxis(left ? GamepadAxis::LeftY : GamepadAxis::RightY, value.y, padId);
}

void ScriptedInput::SetFocus(bool focused) {
  InputEvent e = Make(T::Focus);
  e.value = focused ? 1.0f : 0.0f;
  Queue(e);
}

}  // namespace engine
