#pragma once
// Input for tests: presses, moves and releases go into the input system's event queue exactly
// as the backend's device events do, and take effect in the next frame.
//
//   ScriptedInput input;
//   input.PressPointer({640, 360});
//   engine.RunFrames(1);            // the press is seen this frame
//   input.ReleasePointer();
#include "platform/input/input_system.h"

namespace engine {

class ScriptedInput {
 public:
  ScriptedInput() : system_(Input::system()) {}

  void MovePointer(Vector2 position);
  /// Moves the pointer there first, then presses `button` (0 left, 1 right, 2 middle).
  void PressPointer(Vector2 position, int button = 0);
  void PressPointer(int button = 0) { PressPointer(position_, button); }
  void ReleasePointer(int button = 0);
  void TurnWheel(float notchesUp);

  void BeginTouch(int fingerId, Vector2 position);
  void MoveTouch(int fingerId, Vector2 position);
  void EndTouch(int fingerId);

  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void TypeText(std::u32string_view text);

  /// Connects a pad (id 0 unless given) of the given kind.
  void ConnectPad(GamepadKind kind = GamepadKind::XInput, int padId = 0);
  void DisconnectPad(int padId = 0);
  void PressPadButton(GamepadButton button, int padId = 0);
  void ReleasePadButton(GamepadButton button, int padId = 0);
  void SetPadAxis(GamepadAxis axis, float value, int padId = 0);
  void SetStick(bool left, Vector2 value, int padId = 0);

  void SetFocus(bool focused);

 private:
  void Queue(InputEvent e) { system_.Queue(e); }
  InputSystem& system_;
  Vector2 position_;
};

}  // namespace engine
