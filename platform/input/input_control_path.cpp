// Parsing binding paths and reading the controls they name.
#include "platform/input/input_control_path.h"

#include <cmath>

#include "platform/input/gamepad.h"
#include "platform/input/input_system.h"

namespace engine {

// Translates binding paths into lists of concrete controls and reads their strongest current
// value. Parse splits a path into layout and control and adds an entry for each key, mouse button
// or pad control it stands for; the button names returned here are the ones it matches against.
// Read then walks those entries against the input system's state, so the text is not looked at
// again. A path that matches nothing gives an empty list, which is invalid and reads as zero.
std::string_view GamepadButtonControlName(GamepadButton button) {
  switch (button) {
    case GamepadButton::South: return "buttonSouth";
    case GamepadButton::East: return "buttonEast";
    case GamepadButton::West: return "buttonWest";
    case GamepadButton::North: return "buttonNorth";
    case GamepadButton::LeftShoulder: return "leftShoulder";
    case GamepadButton::RightShoulder: return "rightShoulder";
    case GamepadButton::Select: return "select";
    case GamepadButton::Start: return "start";
    case GamepadButton::LeftStickPress: return "leftStickPress";
    case GamepadButton::RightStickPress: return "rightStickPress";
    case GamepadButton::DpadUp: return "dpad/up";
    case GamepadButton::DpadDown: return "dpad/down";
    case GamepadButton::DpadLeft: return "dpad/left";
    case GamepadButton::DpadRight: return "dpad/right";
    case GamepadButton::Touchpad: return "touchpadButton";
    case GamepadButton::Count: break;
  }
  return "";
}

InputControlPath InputControlPath::Parse(std::string_view path) {
  InputControlPath out;
  if (path.starts_with("*/<")) path.remove_prefix(2);
  // Splits at the first slash only: "<Gamepad>/dpad/up" gives the control "dpad/up", which is how
  // the button names spell it.
  auto slash = path.find('/');
  if (slash == std::string_view::npos) return out;
  std::string_view layout = path.substr(0, slash);
  std::string_view control = path.substr(slash + 1);

  auto addPadButton = [&](GamepadButton b, int kind) {
    out.controls_.push_back({Device::Gamepad, Source::PadButton, int(b), kind});
  };
  if (layout == "*") {
    // Usages: the controls that carry the meaning on every device.
    if (control == "{Submit}") {
      out.controls_.push_back({Device::Keyboard, Source::Key, int(KeyCode::Return)});
      out.controls_.push_back({Device::Keyboard, Source::Key, int(KeyCode::KeypadEnter)});
      // A kind of -1 accepts every pad.
      addPadButton(GamepadButton::South, -1);
    } else if (control == "{Cancel}") {
      out.controls_.push_back({Device::Keyboard, Source::Key, int(KeyCode::Escape)});
      addPadButton(GamepadButton::East, -1);
    }
    return out;
  }
  if (layout == "<Keyboard>") {
    // A name that matches no key adds nothing, which leaves the path invalid.
    if (KeyCode key = KeyFromControlName(control); key != KeyCode::None) {
      out.controls_.push_back({Device::Keyboard, Source::Key, int(key)});
    }
    return out;
  }
  if (layout == "<Mouse>" || layout == "<Pointer>") {
    // The numbers are those GetMouseButton takes; -1 marks an unknown name.
    int button = control == "leftButton" ? 0 : control == "rightButton" ? 1 : control == "middleButton" ? 2 : -1;
    if (layout == "<Pointer>" && control == "press") button = 0;
    if (button >= 0) out.controls_.push_back({Device::Mouse, Source::MouseButton, button});
    return out;
  }
  // -2 marks an unknown layout, because -1 already means a pad of any kind.
  int kind = layout == "<Gamepad>"           ? -1
             : layout == "<DualShockGamepad>" ? int(GamepadKind::DualShock)
             : layout == "<XInputController>" ? int(GamepadKind::XInput)
                                              : -2;
  if (kind == -2) return out;
  for (int b = 0; b < int(GamepadButton::Count); ++b) {
    // The whole name must match, so plain "dpad" passes this loop and is handled as a vector
    // below.
    if (GamepadButtonControlName(GamepadButton(b)) == control) {
      addPadButton(GamepadButton(b), kind);
      return out;
    }
  }
  if (control == "leftTrigger" || control == "rightTrigger") {
    auto axis = control == "leftTrigger" ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger;
    out.controls_.push_back({Device::Gamepad, Source::PadAxis, int(axis), kind});
  } else if (control == "leftStick" || control == "rightStick") {
    // Index 0 is the left stick and 1 the right; Read relies on the same numbering.
    out.controls_.push_back({Device::Gamepad, Source::PadStick, control == "leftStick" ? 0 : 1, kind});
    out.vector_ = true;
  } else if (control == "dpad") {
    out.controls_.push_back({Device::Gamepad, Source::PadDpad, 0, kind});
    out.vector_ = true;
  }
  return out;
}

Vector2 InputControlPath::Read(const InputSystem& input) const {
  Vector2 best;
  auto consider = [&](Vector2 v) {
    // Compares squared lengths, so a stick pushed to -0.8 beats a trigger at 0.5. Equal values
    // keep the one found first.
    if (v.sqrMagnitude() > best.sqrMagnitude()) best = v;
  };
  for (const Control& c : controls_) {
    switch (c.source) {
      case Source::Key:
        consider({input.GetKey(KeyCode(c.index)) ? 1.0f : 0.0f, 0});
        break;
      case Source::MouseButton:
        consider({input.GetMouseButton(c.index) ? 1.0f : 0.0f, 0});
        break;
      default:
        // Looks at all connected pads, not only the one used last, so any pad of the right kind
        // can drive the action.
        for (const Gamepad& pad : input.gamepads()) {
          if (c.padKind >= 0 && int(pad.kind) != c.padKind) continue;
          switch (c.source) {
            case Source::PadButton: consider({pad.buttons[size_t(c.index)] ? 1.0f : 0.0f, 0}); break;
            case Source::PadAxis: consider({pad.axes[size_t(c.index)], 0}); break;
            case Source::PadStick: consider(c.index == 0 ? pad.leftStick() : pad.rightStick()); break;
            case Source::PadDpad: {
              // Opposite directions cancel to zero. Up with right gives (1, 1), a length of about
              // 1.41, since the vector is not normalized here.
              auto on = [&](GamepadButton b) { return pad.pressed(b) ? 1.0f : 0.0f; };
              consider({on(GamepadButton::DpadRight) - on(GamepadButton::DpadLeft),
                        on(GamepadButton::DpadUp) - on(GamepadButton::DpadDown)});
              break;
            }
            default: break;
          }
        }
    }
  }
  return best;
}

}  // namespace engine
