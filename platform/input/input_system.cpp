// Applying device events to the frame's input state, and evaluating the action maps.
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/input/input_action.h"
#include "platform/input/world_pointer.h"

namespace engine {

// Keeps the input state of the current frame and drives the action maps from it. A hook in the
// engine's input phase first clears what lasts one frame, then takes queued device events one by
// one, applying each to keys, mouse, touches or pads and evaluating the enabled maps after it. The
// world pointer is fed last, from the finished state. Maps are held as plain pointers that
// register and unregister themselves, so each side has to let go of the other when it is
// destroyed.
InputSystem::InputSystem() : padButtonsDown_(size_t(GamepadButton::Count), 0) {
  hook_ = Engine::current().AddFrameHook(FramePhase::Input, [this] { ProcessFrame(); });
}

InputSystem::~InputSystem() {
  // Maps may outlive the system; without this their destructors would call RemoveMap on a
  // destroyed object.
  for (InputActionMap* map : maps_) map->DetachFromSystem();
  if (Engine::running()) Engine::current().RemoveFrameHook(hook_);
}

void InputSystem::ProcessFrame() {
  // Per-frame state is cleared before any event is applied, otherwise this frame's own presses
  // would be lost.
  for (auto& b : mouseButtons_) b.NewFrame();
  for (auto& k : keys_) k.NewFrame();
  std::fill(padButtonsDown_.begin(), padButtonsDown_.end(), 0);
  anyKeyDown_ = false;
  wheel_ = {};
  typed_.clear();
  BeginTouchFrame();
  while (!queue_.empty()) {
    InputEvent e = queue_.front();
    queue_.pop_front();
    Apply(e);
    // Evaluated after each event rather than once per frame, so a press and release that arrive in
    // the same frame both reach the actions.
    EvaluateMaps();
  }
  // Also after a frame without events: a map enabled since the last frame checks held controls.
  EvaluateMaps();
  FeedWorldPointer(*this);
}

// Touches that ended last frame were visible for that frame and are dropped now. The rest restart
// as Stationary with no movement until an event says otherwise.
void InputSystem::BeginTouchFrame() {
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.deltaPosition = {};
    t.phase = TouchPhase::Stationary;
  }
  // A finger that came and went within one frame was reported as Began; it ends now.
  for (int id : touchesEndingNextFrame_) {
    for (Touch& t : touches_) {
      // Runs after the reset above, which would otherwise turn Ended back into Stationary.
      if (t.fingerId == id) t.phase = TouchPhase::Ended;
    }
  }
  touchesEndingNextFrame_.clear();
}

void InputSystem::TouchDown(int id, Vector2 position, bool fromMouse) {
  for (Touch& t : touches_) {
    // A finger that is already tracked is not added twice.
    if (t.fingerId == id) return;
  }
  touches_.push_back({id, position, {}, TouchPhase::Began, fromMouse});
}

void InputSystem::TouchMove(int id, Vector2 position) {
  for (Touch& t : touches_) {
    if (t.fingerId != id || t.phase == TouchPhase::Ended) continue;
    // Adds up all moves of a frame: going from x 10 to 13 and then to 18 leaves a delta of 8.
    t.deltaPosition += position - t.position;
    t.position = position;
    // A new touch stays Began for its whole first frame, even if it moves, so that code polling
    // once per frame sees the start.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
  }
}

void InputSystem::TouchUp(int id) {
  for (Touch& t : touches_) {
    if (t.fingerId != id) continue;
    if (t.phase == TouchPhase::Began) {
      // Ending it now would hide Began, so the end is put off to the next frame.
      touchesEndingNextFrame_.push_back(id);
    } else {
      t.phase = TouchPhase::Ended;
    }
  }
}

// The pointer is good only until a pad is added or removed, as pads_ may then move its elements.
Gamepad* InputSystem::FindPad(int id) {
  for (Gamepad& p : pads_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

void InputSystem::Apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::KeyDown:
      // Checked before Press, so that repeated KeyDown events of a held key do not count as a new
      // press.
      if (!keys_[size_t(e.key)].held) anyKeyDown_ = true;
      keys_[size_t(e.key)].Press();
      break;
    case T::KeyUp:
      keys_[size_t(e.key)].Release();
      break;
    case T::PointerMove:
      mousePresent_ = true;
      mousePosition_ = e.position;
      // The mouse poses as finger 0, and only while its left button is held.
      if (mouseActsAsTouch && mouseButtons_[0].held) TouchMove(0, e.position);
      break;
    case T::PointerDown:
      mousePresent_ = true;
      mousePosition_ = e.position;
      if (e.button < 0 || e.button > 2) break;
      mouseButtons_[e.button].Press();
      anyKeyDown_ = true;
      if (mouseActsAsTouch && e.button == 0) TouchDown(0, e.position, true);
      break;
    case T::PointerUp:
      mousePosition_ = e.position;
      if (e.button < 0 || e.button > 2) break;
      mouseButtons_[e.button].Release();
      // Not tied to mouseActsAsTouch, so a touch begun by the mouse still ends if the setting is
      // switched off meanwhile.
      if (e.button == 0) TouchUp(0);
      break;
    case T::Wheel:
      wheel_ += e.wheel;
      break;
    case T::TouchDown:
      TouchDown(e.id, e.position, false);
      break;
    case T::TouchMove:
      TouchMove(e.id, e.position);
      break;
    case T::TouchUp:
      TouchUp(e.id);
      break;
    case T::PadAdded:
      // A pad reported twice keeps its existing state, but becomes the current one either way.
      if (!FindPad(e.id)) {
        Gamepad pad;
        pad.id = e.id;
        pad.kind = e.padKind;
        pads_.push_back(pad);
      }
      currentPad_ = e.id;
      break;
    case T::PadRemoved:
      std::erase_if(pads_, [&](const Gamepad& p) { return p.id == e.id; });
      // Falls back to the last pad in the list, or to -1 when none is left.
      if (currentPad_ == e.id) currentPad_ = pads_.empty() ? -1 : pads_.back().id;
      break;
    case T::PadButtonDown:
    case T::PadButtonUp:
      if (Gamepad* pad = FindPad(e.id); pad && e.button >= 0 && e.button < int(GamepadButton::Count)) {
        bool down = e.type == T::PadButtonDown;
        // Set only on the change from up to down, and kept for the rest of the frame even if the
        // button is released in it.
        if (down && !pad->buttons[size_t(e.button)]) padButtonsDown_[size_t(e.button)] = 1;
        pad->buttons[size_t(e.button)] = down;
        currentPad_ = e.id;
      }
      break;
    case T::PadAxis:
      if (Gamepad* pad = FindPad(e.id)) {
        pad->axes[size_t(e.axis)] = e.value;
        // Small stick drift must not make an idle pad the current one.
        if (std::fabs(e.value) > 0.5f) currentPad_ = e.id;
      }
      break;
    case T::Focus:
      focused_ = e.value != 0;
      break;
    case T::TextInput:
      typed_.push_back(e.character);
      break;
  }
}

bool InputSystem::GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseButtons_[b].held; }
bool InputSystem::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseButtons_[b].down; }
bool InputSystem::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseButtons_[b].up; }

float InputSystem::GetAxis(std::string_view name) const {
  // One wheel notch counts as 0.1, so three notches in a frame give 0.3.
  if (name == "Mouse ScrollWheel") return wheel_.y * 0.1f;
  return 0.0f;
}

const Gamepad* InputSystem::currentGamepad() const {
  for (const Gamepad& p : pads_) {
    if (p.id == currentPad_) return &p;
  }
  return nullptr;
}

// Answers for all pads together, not just the current one.
bool InputSystem::GetPadButtonDown(GamepadButton button) const { return padButtonsDown_[size_t(button)] != 0; }

void InputSystem::AddMap(InputActionMap* map) {
  // A map registered twice would be evaluated twice per event.
  if (std::find(maps_.begin(), maps_.end(), map) == maps_.end()) maps_.push_back(map);
}

void InputSystem::RemoveMap(InputActionMap* map) { std::erase(maps_, map); }

void InputSystem::EvaluateMaps() {
  // A callback may enable or disable maps: walk a copy, skipping maps gone meanwhile.
  auto maps = maps_;
  for (InputActionMap* map : maps) {
    // Only the pointer is compared before use, so a map destroyed by an earlier callback is not
    // touched. A map enabled during this walk waits for the next evaluation.
    if (std::find(maps_.begin(), maps_.end(), map) != maps_.end()) map->Evaluate(*this);
  }
}

namespace Input {
InputSystem& system() { return Engine::current().Service<InputSystem>(); }
}  // namespace Input

}  // namespace engine
