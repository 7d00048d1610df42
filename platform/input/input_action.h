#pragma once
// Actions, action maps and the asset that describes them.
//
// An asset is built from a JSON description in the usual action-asset shape:
//   {"name": "Controller", "maps": [{"name": "Gameplay",
//     "actions": [{"name": "Confirm", "type": "Button", "initialStateCheck": false}, ...],
//     "bindings": [{"path": "*/{Submit}", "action": "Confirm", "groups": "", "processors": ""},
//                  {"name": "2D Vector", "path": "2DVector", "action": "Move", "isComposite": true},
//                  {"name": "up", "path": "<Gamepad>/dpad/up", "action": "Move", "isPartOfComposite": true},
//                  ...]}]}
// Button actions start when their control is actuated, perform at the press point (0.5) and
// cancel when released. Value actions start and perform when their value leaves zero, perform
// again on every change and cancel when it returns to zero.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_control_path.h"

namespace engine {

class InputAction;
class InputActionMap;
class InputSystem;

enum class InputActionType { Button, Value };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputActionCallbackContext {
  InputAction* action = nullptr;
  InputActionPhase phase = InputActionPhase::Waiting;
  Vector2 value;

  template <class T>
  T ReadValue() const;
  bool ReadValueAsButton() const { return value.magnitude() >= 0.5f; }
};
template <>
inline float InputActionCallbackContext::ReadValue<float>() const { return value.x; }
template <>
inline Vector2 InputActionCallbackContext::ReadValue<Vector2>() const { return value; }

/// Listeners of one phase of an action.
class InputActionCallbacks {
 public:
  using Callback = std::function<void(const InputActionCallbackContext&)>;
  int Add(Callback callback);
  void Remove(int id);
  void Clear() { callbacks_.clear(); }
  size_t size() const { return callbacks_.size(); }
  void Invoke(const InputActionCallbackContext& context) const;

 private:
  std::vector<std::pair<int, Callback>> callbacks_;
  int nextId_ = 1;
};

struct InputBinding {
  std::string name;
  std::string path;
  std::string overridePath;  // replaces `path` while not empty
  std::string groups;        // ';'-separated binding groups
  std::string processors;    // e.g. "StickDeadzone" or "StickDeadzone(min=0.2,max=0.9)"
  bool isComposite = false;
  bool isPartOfComposite = false;

  const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }
};

class InputAction {
 public:
  InputAction(std::string name, InputActionType type, bool initialStateCheck);

  const std::string& name() const { return name_; }
  InputActionType type() const { return type_; }
  InputActionPhase phase() const { return phase_; }
  bool enabled() const { return phase_ != InputActionPhase::Disabled; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  InputActionCallbacks started;
  InputActionCallbacks performed;
  InputActionCallbacks canceled;

  template <class T>
  T ReadValue() const {
    InputActionCallbackContext c{const_cast<InputAction*>(this), phase_, value_};
    return c.ReadValue<T>();
  }
  bool IsPressed() const { return phase_ == InputActionPhase::Performed && type_ == InputActionType::Button; }
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;

  void AddBinding(InputBinding binding);
  /// Points binding `index` (in this action's order) at another control path.
  void ApplyBindingOverride(size_t index, std::string path);
  /// Points every binding in binding group `group` (any binding when empty) whose path is
  /// `bindingPath` (any when empty) at `path`.
  void ApplyBindingOverride(std::string path, std::string_view group = {}, std::string_view bindingPath = {});
  void RemoveAllBindingOverrides();

 private:
  friend class InputActionMap;
  struct Resolved {
    InputControlPath control;  // a plain binding
    int compositeParts[4] = {-1, -1, -1, -1};  // up, down, left, right for a 2D composite
    bool composite = false;
    float deadzoneMin = -1, deadzoneMax = 0.925f;  // stick dead zone when min >= 0
  };
  void Resolve();
  Vector2 ReadBindings(const InputSystem& input) const;
  void Evaluate(const InputSystem& input);
  void SetEnabled(bool enabled, const InputSystem* input);
  void Fire(const InputActionCallbacks& callbacks, InputActionPhase phase);

  std::string name_;
  InputActionType type_;
  bool initialStateCheck_;
  InputActionPhase phase_ = InputActionPhase::Disabled;
  Vector2 value_;
  bool waitForRelease_ = false;  // held when enabled without an initial state check
  uint64_t pressedFrame_ = ~0ull, releasedFrame_ = ~0ull;
  std::vector<InputBinding> bindings_;
  std::vector<Resolved> resolved_;
  std::vector<InputControlPath> parts_;  // composite parts, indexed by Resolved::compositeParts
};

class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : name_(std::move(name)) {}
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  InputAction& AddAction(std::string name, InputActionType type, bool initialStateCheck = false);
  /// By name (case-insensitive), or null.
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

  /// Starts reading the devices (actions wait for input); the running engine's input system.
  void Enable();
  /// Stops; active actions are cancelled.
  void Disable();
  bool enabled() const { return system_ != nullptr; }

  /// Called by the input system after each device event.
  void Evaluate(const InputSystem& input);
  void DetachFromSystem() { system_ = nullptr; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputAction>> actions_;
  InputSystem* system_ = nullptr;
};

class InputActionAsset {
 public:
  /// Builds an asset from its JSON description; null (and a log line) when it is malformed.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

  std::string name;
  std::vector<std::unique_ptr<InputActionMap>> maps;
  InputActionMap* FindActionMap(std::string_view mapName) const;
  void Enable();
  void Disable();
};

}  // namespace engine
