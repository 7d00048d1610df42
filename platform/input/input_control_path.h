#pragma once
// A binding's control path, parsed once and read from the input system's state.
//
// Paths name a device layout and a control: "<Gamepad>/buttonSouth", "<Gamepad>/leftStick",
// "<Gamepad>/dpad/up", "<DualShockGamepad>/touchpadButton", "<XInputController>/start",
// "<Keyboard>/enter", "<Mouse>/leftButton", or any device by usage: "*/{Submit}", "*/{Cancel}".
// A leading "*/" before a layout ("*/<Keyboard>/enter") means the same as the layout alone.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class InputSystem;

class InputControlPath {
 public:
  static InputControlPath Parse(std::string_view path);

  bool valid() const { return !controls_.empty(); }
  /// The value of the most actuated matching control: a stick gives its vector, a button or
  /// trigger its amount in x.
  Vector2 Read(const InputSystem& input) const;
  /// True when the controls are two-dimensional (a stick or the whole d-pad).
  bool isVector() const { return vector_; }

 private:
  enum class Device { Keyboard, Mouse, Gamepad };
  enum class Source { Key, MouseButton, PadButton, PadAxis, PadStick, PadDpad };
  struct Control {
    Device device;
    Source source;
    int index = 0;
    int padKind = -1;  // only pads of this GamepadKind, or any
  };
  std::vector<Control> controls_;
  bool vector_ = false;
};

}  // namespace engine
