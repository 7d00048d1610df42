#pragma once
// The input system: the state of every device for the current frame, and the action maps.
//
// Devices do not write state directly: the backend (or a test's ScriptedInput) queues
// InputEvents, and at the start of every frame (the engine's Input hook) the system applies
// them in order. Enabled action maps are evaluated after each event, so their started,
// performed and cancelled callbacks run on the main thread before the frame's Update calls, and
// a press and release within one frame still gives all three.
//
// Engine::current().Service<InputSystem>() is the one instance; `Input` below reads it.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_event.h"
#include "platform/input/key_code.h"
#include "platform/input/touch.h"

namespace engine {

class InputActionMap;

enum class CursorLockMode { None, Locked, Confined };

class InputSystem {
 public:
  InputSystem();
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  /// Takes a device event; it is applied at the start of the next frame.
  void Queue(const InputEvent& event) { queue_.push_back(event); }
  /// Applies the queued events; the engine's Input hook calls this once a frame.
  void ProcessFrame();

  // Pointer. Positions are screen pixels with the origin at the bottom left.
  Vector2 mousePosition() const { return mousePosition_; }
  bool mousePresent() const { return mousePresent_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  /// Wheel notches turned this frame (y up).
  Vector2 mouseScrollDelta() const { return wheel_; }
  /// A named axis: "Mouse ScrollWheel" gives 0.1 per wheel notch this frame; unknown names 0.
  float GetAxis(std::string_view name) const;

  // Touches. On a desktop the mouse acts as touch 0 while its left button is held, unless
  // `mouseActsAsTouch` is off.
  bool mouseActsAsTouch = true;
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }

  // Keys.
  bool GetKey(KeyCode key) const { return keys_[size_t(key)].held; }
  bool GetKeyDown(KeyCode key) const { return keys_[size_t(key)].down; }
  bool GetKeyUp(KeyCode key) const { return keys_[size_t(key)].up; }
  bool anyKeyDown() const { return anyKeyDown_; }
  /// Characters typed this frame (input fields read these).
  const std::u32string& inputString() const { return typed_; }

  // Game pads: the current one is the pad used last (or connected last).
  const Gamepad* currentGamepad() const;
  const std::vector<Gamepad>& gamepads() const { return pads_; }
  bool GetPadButtonDown(GamepadButton button) const;

  // The system pointer and the window.
  bool cursorVisible = true;
  CursorLockMode cursorLockState = CursorLockMode::None;
  bool applicationFocused() const { return focused_; }

  // Action maps register themselves while enabled.
  void AddMap(InputActionMap* map);
  void RemoveMap(InputActionMap* map);

 private:
  struct Button {
    bool held = false, down = false, up = false;
    void Press() { down = !held || down; held = true; }
    void Release() { if (held) up = true; held = false; }
    void NewFrame() { down = up = false; }
  };
  void Apply(const InputEvent& e);
  void BeginTouchFrame();
  void TouchDown(int id, Vector2 position, bool fromMouse);
  void TouchMove(int id, Vector2 position);
  void TouchUp(int id);
  Gamepad* FindPad(int id);
  void EvaluateMaps();

  Engine::HookId hook_ = 0;
  std::deque<InputEvent> queue_;
  Vector2 mousePosition_;
  bool mousePresent_ = false;
  Button mouseButtons_[3];
  Vector2 wheel_;
  std::vector<Touch> touches_;
  std::vector<int> touchesEndingNextFrame_;
  Button keys_[size_t(KeyCode::Count)];
  bool anyKeyDown_ = false;
  std::u32string typed_;
  std::vector<Gamepad> pads_;
  int currentPad_ = -1;
  std::vector<uint8_t> padButtonsDown_;  // per pad button: went down this frame on any pad
  bool focused_ = true;
  std::vector<InputActionMap*> maps_;
};

/// Shorthands for the running engine's input system.
namespace Input {
InputSystem& system();
inline Vector2 mousePosition() { return system().mousePosition(); }
inline bool GetMouseButton(int b) { return system().GetMouseButton(b); }
inline bool GetMouseButtonDown(int b) { return system().GetMouseButtonDown(b); }
inline bool GetMouseButtonUp(int b) { return system().GetMouseButtonUp(b); }
inline float GetAxis(std::string_view name) { return system().GetAxis(name); }
inline int touchCount() { return system().touchCount(); }
inline const Touch& GetTouch(int i) { return system().GetTouch(i); }
inline bool GetKey(KeyCode k) { return system().GetKey(k); }
inline bool GetKeyDown(KeyCode k) { return system().GetKeyDown(k); }
inline bool GetKeyUp(KeyCode k) { return system().GetKeyUp(k); }
}  // namespace Input

}  // namespace engine
