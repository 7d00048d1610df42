// Translating SDL events into input events.
#include "platform/backend/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/text/utf8.h"

namespace engine {
namespace {

// Letters, digits and F1 to F12 are mapped by offset, which holds only while each of those runs is
// consecutive in both enums: SDLK_c lies 2 past SDLK_a and gives KeyCode::A + 2. The rest go
// through the switch. A key missing there gives None, which Translate drops, so a new key must be
// added here before the game can receive it.
KeyCode KeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_QUOTE: return KeyCode::Quote;
    default: return KeyCode::None;
  }
}

// Face buttons are named by position, so A becomes South whatever is printed on the pad. -1 marks
// a button with no counterpart, and Translate queues only numbers from 0 up.
int PadButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return int(GamepadButton::South);
    case SDL_CONTROLLER_BUTTON_B: return int(GamepadButton::East);
    case SDL_CONTROLLER_BUTTON_X: return int(GamepadButton::West);
    case SDL_CONTROLLER_BUTTON_Y: return int(GamepadButton::North);
    case SDL_CONTROLLER_BUTTON_BACK: return int(GamepadButton::Select);
    case SDL_CONTROLLER_BUTTON_START: return int(GamepadButton::Start);
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return int(GamepadButton::LeftStickPress);
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return int(GamepadButton::RightStickPress);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return int(GamepadButton::LeftShoulder);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return int(GamepadButton::RightShoulder);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return int(GamepadButton::DpadUp);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return int(GamepadButton::DpadDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return int(GamepadButton::DpadLeft);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return int(GamepadButton::DpadRight);
    case SDL_CONTROLLER_BUTTON_TOUCHPAD: return int(GamepadButton::Touchpad);
    default: return -1;
  }
}

// Read once, when the pad is added, and sent along with its PadAdded event. Controller types not
// listed, and those SDL cannot identify, count as Other.
GamepadKind KindOf(SDL_GameController* controller) {
  switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5: return GamepadKind::DualShock;
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return GamepadKind::XInput;
    default: return GamepadKind::Other;
  }
}

/// The state the translation keeps between events: open controllers, finger ids, the pointer
/// settings last applied.
class SdlInput {
 public:
  // Data flows two ways: SDL events pass through Translate into the input system's queue, while
  // ApplyPointerSettings carries the wanted cursor state back to SDL. Both callbacks capture this,
  // so the object must stay at its address and unregister them before it goes.
  explicit SdlInput(SdlBackend& backend) : backend_(backend) {
    // A failure here costs only the controllers. The listener and the hook are still set up, so
    // keys, mouse and fingers are translated as usual.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Debug::LogWarning(std::string("Game controllers unavailable: ") + SDL_GetError());
    listener_ = backend.AddEventListener([this](const SDL_Event& e) { Translate(e); });
    hook_ = Engine::current().AddFrameHook(FramePhase::Input, [this] { ApplyPointerSettings(); });
  }
  // The backend must still exist at this point, as the listener is removed through the stored
  // reference. The hook belongs to the engine, so it is removed only while one is running. The
  // controllers are closed after the listener is gone.
  ~SdlInput() {
    backend_.RemoveEventListener(listener_);
    if (Engine::running()) Engine::current().RemoveFrameHook(hook_);
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  }

 private:
  InputSystem& input() { return Input::system(); }

  /// Window points to frame pixels, y up from the bottom.
  Vector2 ToScreen(float x, float y) {
    int w = 1, h = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(backend_.window(), &w, &h);
    if (SDL_Renderer* r = SDL_GetRenderer(backend_.window())) SDL_GetRendererOutputSize(r, &pw, &ph);
    else pw = w, ph = h;
    // With a 1280x720 window and a 2560x1440 output both scales are 2, so the point (100, 50)
    // becomes (200, 1440 - 100) = (200, 1340). The max avoids a division by zero when the window
    // reports no size.
    float sx = float(pw) / float(std::max(w, 1)), sy = float(ph) / float(std::max(h, 1));
    return {x * sx, float(ph) - y * sy};
  }

  // Only a finger going down may take a new id. A motion or lift of a finger not in the map gives
  // -1, and Translate then queues nothing.
  int FingerId(SDL_FingerID finger, bool allocate) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // Small ids from 1 up; 0 is the mouse standing in for a finger.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    // The loop above has found the lowest free id: with 1 and 2 held, lifting 1 and touching again
    // gives 1, not 3.
    fingers_[finger] = id;
    return id;
  }

  void Queue(InputEvent e) { input().Queue(e); }

  // Runs for each raw event the backend hands to its listeners. A case fills one InputEvent and
  // queues it, or returns early when the game has no use for the input; typed text instead queues
  // one event per code point.
  void Translate(const SDL_Event& sdl) {
    InputEvent e;
    switch (sdl.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // SDL sends further key-downs while a key is held. Dropping them leaves one KeyDown per
        // press, while held keys still repeat in typed text, which arrives as SDL_TEXTINPUT.
        if (sdl.key.repeat) return;
        e.type = sdl.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.key = KeyFromSdl(sdl.key.keysym.sym);
        if (e.key != KeyCode::None) Queue(e);
        return;
      case SDL_TEXTINPUT:
        // One SDL event can carry several characters as UTF-8. Two Greek letters, for example,
        // fill four bytes but queue two events.
        Text::ForEachCodePoint(sdl.text.text, [&](char32_t c, size_t, size_t) {
          InputEvent t;
          t.type = InputEvent::Type::TextInput;
          t.character = c;
          Queue(t);
        });
        return;
      case SDL_MOUSEMOTION:
        if (sdl.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers come as fingers
        e.type = InputEvent::Type::PointerMove;
        e.position = ToScreen(float(sdl.motion.x), float(sdl.motion.y));
        Queue(e);
        return;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL can also make mouse events out of touches. Without this check a tap would arrive
        // both as a pointer press and as a finger.
        if (sdl.button.which == SDL_TOUCH_MOUSEID) return;
        e.type = sdl.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
        // SDL numbers the middle button 2 and the right one 3, so its numbers cannot be passed
        // through: here right is 1 and middle is 2. Side buttons give -1 and are dropped below.
        e.button = sdl.button.button == SDL_BUTTON_LEFT ? 0 : sdl.button.button == SDL_BUTTON_RIGHT ? 1 : sdl.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        e.position = ToScreen(float(sdl.button.x), float(sdl.button.y));
        if (e.button >= 0) Queue(e);
        return;
      case SDL_MOUSEWHEEL: {
        if (sdl.wheel.which == SDL_TOUCH_MOUSEID) return;
        // With a flipped ("natural") wheel SDL reports the opposite sign. Multiplying by -1 undoes
        // that, so a y of 1 becomes -1 and the game sees one convention.
        float flip = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        e.type = InputEvent::Type::Wheel;
        e.wheel = {float(sdl.wheel.x) * flip, float(sdl.wheel.y) * flip};
        Queue(e);
        return;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int id = FingerId(sdl.tfinger.fingerId, sdl.type == SDL_FINGERDOWN);
        if (id < 0) return;
        int w = 1, h = 1;
        if (SDL_Renderer* r = SDL_GetRenderer(backend_.window())) SDL_GetRendererOutputSize(r, &w, &h);
        e.type = sdl.type == SDL_FINGERDOWN ? InputEvent::Type::TouchDown
                 : sdl.type == SDL_FINGERUP ? InputEvent::Type::TouchUp
                                            : InputEvent::Type::TouchMove;
        e.id = id;
        e.position = {sdl.tfinger.x * float(w), (1.0f - sdl.tfinger.y) * float(h)};
        Queue(e);
        // Frees the small id for the next finger. Without this, lifted fingers would stay in the
        // map and the ids would keep climbing.
        if (sdl.type == SDL_FINGERUP) fingers_.erase(sdl.tfinger.fingerId);
        return;
      }
      case SDL_CONTROLLERDEVICEADDED: {
        // In this event, which is a device index, good for opening the controller. Later
        // controller events carry the instance id instead, so that is what the map is keyed by.
        SDL_GameController* controller = SDL_GameControllerOpen(sdl.cdevice.which);
        if (!controller) {
          Debug::LogWarning(std::string("A game controller could not be opened: ") + SDL_GetError());
          return;
        }
        int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // SDL counts how often a controller is opened. If this one is already in the map, the
        // close gives back just the extra open, the stored pointer stays usable, and no second
        // PadAdded is queued.
        if (controllers_.count(id)) {
          SDL_GameControllerClose(controller);
          return;
        }
        controllers_[id] = controller;
        e.type = InputEvent::Type::PadAdded;
        e.id = id;
        e.padKind = KindOf(controller);
        Queue(e);
        return;
      }
      case SDL_CONTROLLERDEVICEREMOVED: {
        // Here which is already the instance id. A device that was never opened successfully is
        // not in the map, so no PadRemoved is queued without an earlier PadAdded.
        auto it = controllers_.find(sdl.cdevice.which);
        if (it == controllers_.end()) return;
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        e.type = InputEvent::Type::PadRemoved;
        e.id = sdl.cdevice.which;
        Queue(e);
        return;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        e.type = sdl.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp;
        e.id = sdl.cbutton.which;
        e.button = PadButtonFromSdl(sdl.cbutton.button);
        if (e.button >= 0) Queue(e);
        return;
      case SDL_CONTROLLERAXISMOTION: {
        // SDL's range is -32768 to 32767, so the lowest value divides to slightly less than -1 and
        // the clamp brings it back. Triggers rest at 0 and reach 1.
        float v = std::clamp(float(sdl.caxis.value) / 32767.0f, -1.0f, 1.0f);
        e.type = InputEvent::Type::PadAxis;
        e.id = sdl.caxis.which;
        switch (sdl.caxis.axis) {
          case SDL_CONTROLLER_AXIS_LEFTX: e.axis = GamepadAxis::LeftX; break;
          // A stick pushed fully up reads -32768, which is -1 after the clamp and 1 after the sign
          // change, matching the upward y of pointer positions.
          case SDL_CONTROLLER_AXIS_LEFTY: e.axis = GamepadAxis::LeftY, v = -v; break;  // SDL's y points down
          case SDL_CONTROLLER_AXIS_RIGHTX: e.axis = GamepadAxis::RightX; break;
          case SDL_CONTROLLER_AXIS_RIGHTY: e.axis = GamepadAxis::RightY, v = -v; break;
          case SDL_CONTROLLER_AXIS_TRIGGERLEFT: e.axis = GamepadAxis::LeftTrigger; break;
          case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: e.axis = GamepadAxis::RightTrigger; break;
          default: return;
        }
        e.value = v;
        Queue(e);
        return;
      }
      case SDL_WINDOWEVENT:
        // Only focus changes are passed on from the window events, as 1 for gained and 0 for lost.
        if (sdl.window.event != SDL_WINDOWEVENT_FOCUS_GAINED && sdl.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        e.type = InputEvent::Type::Focus;
        e.value = sdl.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1.0f : 0.0f;
        Queue(e);
        return;
      default:
        return;
    }
  }

  // Called by the frame hook. SDL is called only when the wanted value differs from the one last
  // applied, so several changes between two runs reach SDL as the final value alone.
  void ApplyPointerSettings() {
    const InputSystem& in = input();
    if (in.cursorVisible != appliedVisible_) {
      SDL_ShowCursor(in.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
      appliedVisible_ = in.cursorVisible;
    }
    if (in.cursorLockState != appliedLock_) {
      SDL_SetRelativeMouseMode(in.cursorLockState == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
      // Locked uses relative mode and the grab together. Any other value except None keeps the
      // pointer in the window through the grab alone, and None lifts both.
      SDL_SetWindowGrab(backend_.window(), in.cursorLockState == CursorLockMode::None ? SDL_FALSE : SDL_TRUE);
      appliedLock_ = in.cursorLockState;
    }
  }

  SdlBackend& backend_;
  int listener_ = 0;
  Engine::HookId hook_ = 0;
  // Open controllers by instance id. Each entry owns one SDL open, closed on removal or in the
  // destructor.
  std::map<int, SDL_GameController*> controllers_;
  std::map<SDL_FingerID, int> fingers_;
  // These starting values must match SDL's own initial state, a visible and free pointer, because
  // an equal value leads to no SDL call.
  bool appliedVisible_ = true;
  CursorLockMode appliedLock_ = CursorLockMode::None;
};

}  // namespace

// Needs a running engine, which keeps the holder and the frame hook.
void AttachSdlInput(SdlBackend& backend) {
  // Made once per engine, alongside the input system it feeds; ends with the engine.
  struct Holder {
    std::unique_ptr<SdlInput> input;
  };
  auto& holder = Engine::current().Service<Holder>();
  // A repeated call keeps the first translator and ignores the backend passed. A second one would
  // queue every event twice.
  if (!holder.input) holder.input = std::make_unique<SdlInput>(backend);
}

}  // namespace engine
