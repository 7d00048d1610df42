// The cursor's logical buttons: the actions of "Gameplay" queue press, hold and release
// listeners by logical name; anyone asks the queue what happened to a button this frame.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/controller.h"
#include "core/digital_cursor.h"
#include "core/singleton.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/ui/ui_input_module.h"

namespace {
using Type = DigitalCursor::InputListener::Type;

// Folds ASCII case so that button names compare regardless of spelling. The lambda takes unsigned
// char because std::tolower is undefined for negative char values.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

const char* TypeName(Type type) {
  switch (type) {
    case Type::press: return "press";
    case Type::release: return "release";
    case Type::hold: return "hold";
  }
  return "";
}

// The asked name is folded here, but queue entries are compared as stored, which works because
// NewButton stores them in lower case. The name "any" matches every button of the given type, so a
// queue holding only a "left" hold answers true for "any" with hold and false for "any" with
// press.
bool Queued(const std::vector<DigitalCursor::InputListener>& queue, std::string_view name, Type type) {
  std::string lower = Lower(name);
  bool any = lower == "any";
  return std::any_of(queue.begin(), queue.end(), [&](const auto& l) {
    return l.type == type && (any || l.name == lower);
  });
}

/// Replaces every callback of the action's three phases with listeners of `names`.
void Assign(engine::InputAction& action, DigitalCursor& cursor, std::vector<std::string> names, bool pressOnly = false) {
  // Clearing first lets ResetButtons run again after an option change: without it the old names
  // would keep firing beside the new ones.
  action.started.Clear();
  action.performed.Clear();
  action.canceled.Clear();
  auto queue = [&cursor, names](Type type) {
    // The names are copied into the callback because it outlives this call. The cursor is held by
    // reference, so it must live as long as the action can fire.
    return [&cursor, names, type](const engine::InputActionCallbackContext&) {
      for (const auto& name : names) cursor.NewButton(name, type);
    };
  };
  action.started.Add(queue(Type::press));
  // A press-only button queues no hold, so NewButton never refuses its next press as a repeat, and
  // TrimListeners needs no release to clear it.
  if (pressOnly) return;
  action.performed.Add(queue(Type::hold));
  action.canceled.Add(queue(Type::release));
}

/// The interface's own submit and cancel follow the A/B swap too.
void SwapInterfaceSubmit(bool reversed) {
  auto* module = engine::FindObjectOfType<engine::UiInputModule>();
  if (!module) return;
  auto* ui = module->defaultActions().FindActionMap("UI");
  if (!ui) return;
  engine::InputAction* submit = ui->FindAction("Submit");
  engine::InputAction* cancel = ui->FindAction("Cancel");
  // Both actions are taken afresh from the default map instead of exchanging the module's current
  // pair, so repeated calls with the same option give the same result.
  module->submitAction = reversed ? cancel : submit;
  module->cancelAction = reversed ? submit : cancel;
}
}  // namespace

bool DigitalCursor::GetInputDown(std::string_view inputName) const { return Queued(inputListeners, inputName, Type::press); }
bool DigitalCursor::GetInputHold(std::string_view inputName) const { return Queued(inputListeners, inputName, Type::hold); }
bool DigitalCursor::GetInputRelease(std::string_view inputName) const {
  return Queued(inputListeners, inputName, Type::release);
}

void DigitalCursor::NewButton(std::string_view keyName, InputListener::Type type) {
  std::string lower = Lower(keyName);
  // A press while the button is still held is a repeat of the platform's, not a new press.
  if (type == Type::press && Queued(inputListeners, lower, Type::hold)) return;
  // This test uses the name as passed and comes before the duplicate check. Holds and releases of
  // these two buttons therefore also switch to the controller style, even when the same listener
  // is already queued.
  if (keyName == "confirm" || keyName == "pause") {
    engine::Debug::Log("NewButton " + std::string(keyName) + " " + TypeName(type));
    SwitchToController();
  }
  // Keeps at most one entry per name and type, so a handler hears each at most once per dispatch.
  if (Queued(inputListeners, lower, type)) return;
  inputListeners.push_back({std::move(lower), type});
}

// Removes press, hold and release together. The name is compared exactly, so it must be in the
// lower-case form that the queue stores.
void DigitalCursor::RemoveListenersForButton(std::string_view name) {
  std::erase_if(inputListeners, [&](const InputListener& l) { return l.name == name; });
}

// Holds stay queued from frame to frame until a release of the same name arrives. With confirm
// hold, confirm release and left hold queued, the release removes both confirm entries and only
// the left hold remains.
void DigitalCursor::TrimListeners() {
  for (size_t i = 0; i < inputListeners.size();) {
    const InputListener& l = inputListeners[i];
    if (l.type == Type::press) {
      inputListeners.erase(inputListeners.begin() + std::ptrdiff_t(i));
    } else if (l.type == Type::release) {
      // The name is copied because l refers to an element that the removal destroys.
      std::string name = l.name;
      RemoveListenersForButton(name);
      // The removal may have taken entries before i as well, so the scan starts over. It ends
      // because each restart has shortened the queue.
      i = 0;
    } else {
      ++i;
    }
  }
}

void DigitalCursor::SetUpActions() {
  controller = Controller::Load();
  if (!controller) return;
  controller->Gameplay.Enable();
  // The Enter key confirms too; no binding of the map is in this group, so the platform's
  // matching decides which it reaches (Enter already carries the Submit usage).
  controller->Confirm.ApplyBindingOverride("*/<Keyboard>/enter", "Keyboard&Mouse");
  ResetButtons();
}

// With reverseAandB set, the Confirm action queues "cancel" and the Cancel action "confirm", so
// code asking for logical names needs no knowledge of the swap. Listeners already queued keep
// their old names.
void DigitalCursor::ResetButtons() {
  if (!controller) return;
  Controller& c = *controller;
  c.Gameplay.Enable();
  Singleton* options = Singleton::Instance;
  bool reverseAB = options && options->reverseAandB;
  bool reverseXY = options && options->reverseXandY;
  std::string confirmName = reverseAB ? "cancel" : "confirm";
  std::string cancelName = reverseAB ? "confirm" : "cancel";
  std::string menuName = reverseXY ? "contextualAction" : "contextMenu";
  std::string actionName = reverseXY ? "contextMenu" : "contextualAction";

  auto vector = [](engine::InputAction& action, engine::Vector2& target) {
    action.started.Clear();
    action.performed.Clear();
    action.canceled.Clear();
    action.performed.Add([&target](const engine::InputActionCallbackContext& ctx) { target = ctx.ReadValue<engine::Vector2>(); });
    // Zeroing on cancel matters because the vector otherwise keeps its last value, and
    // DirectionListeners would go on seeing a deflected stick.
    action.canceled.Add([&target](const engine::InputActionCallbackContext&) { target = {}; });
  };
  vector(c.MoveCursorLock, moveLockVector_);
  vector(c.MoveCursorFree, moveFreeVector_);
  Assign(c.ContextMenu, *this, {menuName});
  Assign(c.RotateRight, *this, {"rotateRight"});
  Assign(c.RotateLeft, *this, {"rotateLeft"});
  Assign(c.PauseMenu, *this, {"start", "pause"});
  Assign(c.Select, *this, {"select"});
  Assign(c.CenterOnBackpack, *this, {"centerOnBackpack"}, true);
  Assign(c.ActionButtons, *this, {"ActionButtons"}, true);
  Assign(c.Confirm, *this, {confirmName});
  Assign(c.Cancel, *this, {cancelName});
  Assign(c.leftBumper, *this, {"leftBumper"});
  Assign(c.rightBumper, *this, {"rightBumper"});
  Assign(c.ContextualAction, *this, {actionName});
  SwapInterfaceSubmit(reverseAB);
}

// Turns the locked vector into direction buttons. Each axis is tested alone and strictly: with
// senstivity 0.1, a vector of (0.5, -0.3) holds "right" and "down", while exactly 0.1 counts as
// centred.
void DigitalCursor::DirectionListeners() {
  if (currentTimeOut > 0) currentTimeOut -= engine::Time::deltaTime();
  engine::Vector2 d = moveLockVector_;
  struct Direction {
    const char* name;
    bool on;
  };
  for (Direction dir : {Direction{"right", d.x > senstivity}, Direction{"left", d.x < -senstivity},
                        Direction{"up", d.y > senstivity}, Direction{"down", d.y < -senstivity}}) {
    if (dir.on) {
      NewButton(dir.name, Type::hold);
    } else if (GetInputHold(dir.name)) {
      NewButton(dir.name, Type::release);
    }
  }
  if (currentTimeOut <= 0) {
    // Each restart also asks for a press of the direction; the hold queued above refuses it,
    // as the queue refuses any press of a held button.
    if (std::abs(d.x) > senstivity) {
      currentTimeOut = timeOut;
      NewButton(d.x > 0 ? "right" : "left", Type::press);
    }
    if (std::abs(d.y) > senstivity) {
      currentTimeOut = timeOut;
      NewButton(d.y > 0 ? "up" : "down", Type::press);
    }
  }
}

// For either, the longer vector wins and a tie keeps the free one: free (0.3, 0) against locked
// (0.5, 0) gives (0.5, 0). A sensitivity of 0 stands for the member senstivity, and a result
// shorter than the threshold becomes zero.
engine::Vector2 DigitalCursor::GetHighestVector(VectorType vectorType, float sensitivity) const {
  engine::Vector2 result;
  if (vectorType == VectorType::free || (vectorType == VectorType::either && moveFreeVector_.magnitude() > 0)) {
    result = moveFreeVector_;
  }
  if (vectorType == VectorType::locked ||
      (vectorType == VectorType::either && moveLockVector_.magnitude() > result.magnitude())) {
    result = moveLockVector_;
  }
  float threshold = sensitivity == 0 ? senstivity : sensitivity;
  return result.magnitude() < threshold ? engine::Vector2{} : result;
}
