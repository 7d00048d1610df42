// Action phases, bindings with composites and processors, overrides, and the JSON asset.
#include "platform/input/input_action.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"

namespace engine {
namespace {

// Turns input state into action values, and value changes into started, performed and canceled
// callbacks. Bindings are stored as text and resolved into parsed control paths whenever a binding
// or override changes, so evaluation does no parsing. An enabled map is evaluated by the input
// system and passes the call to its actions in order; an action takes its strongest binding and
// moves its phase from there. Callbacks run inside that evaluation and may change maps, actions or
// listeners, which is why phases and values are stored before a callback fires.
constexpr float kPressPoint = 0.5f;
// 0.375, below the press point, so that a trigger hovering around 0.5 does not press and release
// over and over.
constexpr float kReleasePoint = kPressPoint * 0.75f;

// The casts to unsigned char matter: tolower is undefined for negative char values, which
// non-ASCII bytes can be.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Compares whole names between semicolons: "Pad" is found in "Keys;Pad" but not in "Keys;Pads". An
// empty list contains no group.
bool InGroup(std::string_view groups, std::string_view group) {
  while (!groups.empty()) {
    auto semi = groups.find(';');
    if (groups.substr(0, semi) == group) return true;
    if (semi == std::string_view::npos) break;
    groups.remove_prefix(semi + 1);
  }
  return false;
}

/// A named parameter of a processor text such as "StickDeadzone(min=0.2,max=0.9)".
float ProcessorParameter(std::string_view text, std::string_view key, float fallback) {
  auto at = text.find(std::string(key) + "=");
  if (at == std::string_view::npos) return fallback;
  try {
    // stof stops at the first character that is not part of the number, so "0.2,max=0.9)" gives
    // 0.2. Text without a number throws and yields the fallback.
    return std::stof(std::string(text.substr(at + key.size() + 1)));
  } catch (...) {
    return fallback;
  }
}

// Rescales the length so that it grows from 0 at min to 1 at max without a jump, keeping the
// direction. With min 0.2 and max 0.9, a length of 0.55 becomes 0.35 / 0.7 = 0.5. The two limits
// must differ, since their difference is the divisor.
Vector2 StickDeadzone(Vector2 v, float min, float max) {
  float m = v.magnitude();
  if (m < min) return {};
  float scaled = std::clamp((m - min) / (max - min), 0.0f, 1.0f);
  return v.normalized() * scaled;
}

uint64_t Frame() { return static_cast<uint64_t>(Time::frameCount()); }

}  // namespace

// Ids count up and are not reused after a removal, so an old id cannot remove a newer listener.
int InputActionCallbacks::Add(Callback callback) {
  callbacks_.emplace_back(nextId_, std::move(callback));
  return nextId_++;
}

void InputActionCallbacks::Remove(int id) {
  std::erase_if(callbacks_, [id](const auto& c) { return c.first == id; });
}

void InputActionCallbacks::Invoke(const InputActionCallbackContext& context) const {
  // A callback removed during this call therefore still runs once more, and one added now first
  // runs at the next Invoke.
  auto copy = callbacks_;  // a callback may add or remove callbacks
  for (const auto& [id, callback] : copy) callback(context);
}

InputAction::InputAction(std::string name, InputActionType type, bool initialStateCheck)
    : name_(std::move(name)), type_(type), initialStateCheck_(initialStateCheck) {}

// Compares frame numbers, so the answer stays true for the whole frame even if the control is let
// go again within it.
bool InputAction::WasPressedThisFrame() const { return pressedFrame_ == Frame(); }
bool InputAction::WasReleasedThisFrame() const { return releasedFrame_ == Frame(); }

// Order matters: a composite must be added before its parts, because Resolve attaches a part to
// the entry just before it.
void InputAction::AddBinding(InputBinding binding) {
  bindings_.push_back(std::move(binding));
  Resolve();
}

void InputAction::ApplyBindingOverride(size_t index, std::string path) {
  if (index >= bindings_.size()) {
    Debug::LogWarning("Input action \"" + name_ + "\" has no binding " + std::to_string(index) + " to override");
    return;
  }
  // An empty path takes the override away, as effectivePath then returns the original path.
  bindings_[index].overridePath = std::move(path);
  Resolve();
}

void InputAction::ApplyBindingOverride(std::string path, std::string_view group, std::string_view bindingPath) {
  for (InputBinding& b : bindings_) {
    // The path of a composite entry names its type, not a control, so it must not be replaced by
    // one.
    if (b.isComposite) continue;
    if (!group.empty() && !InGroup(b.groups, group)) continue;
    // Compares the original path, not the override, so the same call can redirect a binding again
    // later.
    if (!bindingPath.empty() && b.path != bindingPath) continue;
    b.overridePath = path;
  }
  Resolve();
}

void InputAction::RemoveAllBindingOverrides() {
  for (InputBinding& b : bindings_) b.overridePath.clear();
  Resolve();
}

// Rebuilds both lists from scratch, since compositeParts holds positions in parts_ that would be
// wrong if only one list changed.
void InputAction::Resolve() {
  resolved_.clear();
  parts_.clear();
  for (const InputBinding& b : bindings_) {
    if (b.isPartOfComposite) {
      // Parts belong to the latest resolved entry. A plain binding between a composite and its
      // part breaks the link, and the part is skipped with a warning.
      if (resolved_.empty() || !resolved_.back().composite) {
        Debug::LogWarning("Input binding \"" + b.effectivePath() + "\" is a composite part without a composite");
        continue;
      }
      // This order fixes the indices 0 to 3 that ReadBindings uses to build the vector.
      static constexpr const char* kParts[] = {"up", "down", "left", "right"};
      for (int i = 0; i < 4; ++i) {
        if (EqualsIgnoringCase(b.name, kParts[i])) {
          // Stored as an index rather than a pointer because parts_ may reallocate as it grows.
          resolved_.back().compositeParts[i] = static_cast<int>(parts_.size());
          parts_.push_back(InputControlPath::Parse(b.effectivePath()));
        }
      }
      continue;
    }
    Resolved r;
    if (b.isComposite) {
      r.composite = true;
      if (!EqualsIgnoringCase(b.effectivePath(), "2DVector") && !EqualsIgnoringCase(b.effectivePath(), "Dpad")) {
        Debug::LogWarning("Input composite \"" + b.effectivePath() + "\" is not known; it reads as zero");
      }
    } else {
      r.control = InputControlPath::Parse(b.effectivePath());
      if (!r.control.valid()) Debug::LogWarning("Input binding path \"" + b.effectivePath() + "\" matches no control");
    }
    // Parts have left the loop by now, so only processors on a plain binding or on the composite
    // itself take effect. Without this processor deadzoneMin stays negative, which means no dead
    // zone.
    if (b.processors.find("StickDeadzone") != std::string::npos) {
      r.deadzoneMin = ProcessorParameter(b.processors, "min", 0.125f);
      r.deadzoneMax = ProcessorParameter(b.processors, "max", 0.925f);
    }
    resolved_.push_back(r);
  }
}

// The binding with the longest vector wins; values are not added up. On a tie the earlier binding
// stays, and with nothing actuated the result is zero.
Vector2 InputAction::ReadBindings(const InputSystem& input) const {
  Vector2 best;
  for (const Resolved& r : resolved_) {
    Vector2 v;
    if (r.composite) {
      auto part = [&](int i) { return r.compositeParts[i] >= 0 ? parts_[size_t(r.compositeParts[i])].Read(input).x : 0.0f; };
      // Right minus left and up minus down, so opposite keys cancel out. Up with right gives (1,
      // 1), which is shortened to about (0.71, 0.71) so that diagonals are not stronger than
      // straight directions.
      v = Vector2{part(3) - part(2), part(0) - part(1)};
      if (v.sqrMagnitude() > 1.0f) v = v.normalized();
    } else {
      v = r.control.Read(input);
    }
    // Applied before the comparison, so a drifting stick inside its dead zone cannot win over
    // another binding.
    if (r.deadzoneMin >= 0) v = StickDeadzone(v, r.deadzoneMin, r.deadzoneMax);
    if (v.sqrMagnitude() > best.sqrMagnitude()) best = v;
  }
  return best;
}

// Listeners receive value_ as it is now, so callers set it first.
void InputAction::Fire(const InputActionCallbacks& callbacks, InputActionPhase phase) {
  callbacks.Invoke({this, phase, value_});
}

void InputAction::SetEnabled(bool on, const InputSystem* input) {
  if (on == enabled()) return;
  if (!on) {
    bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    // Phase and value are reset before canceled fires, so a listener already sees the action
    // disabled and reads zero.
    phase_ = InputActionPhase::Disabled;
    value_ = {};
    if (active) Fire(canceled, InputActionPhase::Canceled);
    return;
  }
  phase_ = InputActionPhase::Waiting;
  value_ = {};
  // Without an initial state check a control already held when the action is enabled must
  // be let go before it counts; with one, the next evaluation reports it.
  waitForRelease_ = !initialStateCheck_ && input && ReadBindings(*input).sqrMagnitude() > 0;
}

void InputAction::Evaluate(const InputSystem& input) {
  if (!enabled()) return;
  Vector2 now = ReadBindings(input);
  float magnitude = now.magnitude();
  if (waitForRelease_) {
    // Only a reading of exactly zero ends the wait; until then the action stays in Waiting and
    // fires nothing.
    if (magnitude > 0) return;
    waitForRelease_ = false;
  }
  bool active = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  if (type_ == InputActionType::Button) {
    value_ = now;
    // A trigger moving through 0.3, 0.6, 0.4 and 0.3 starts, performs, stays performed (0.4 is
    // above 0.375) and cancels. A digital button jumps to 1 and fires started and performed in one
    // evaluation.
    if (!active && magnitude > 0) {
      phase_ = InputActionPhase::Started;
      Fire(started, phase_);
      active = true;
    }
    // phase_ is read again here because a started callback may have disabled the action, in which
    // case it must not perform.
    if (phase_ == InputActionPhase::Started && magnitude >= kPressPoint) {
      phase_ = InputActionPhase::Performed;
      pressedFrame_ = Frame();
      Fire(performed, phase_);
    } else if (active && (magnitude == 0 || (phase_ == InputActionPhase::Performed && magnitude < kReleasePoint))) {
      // A light pull that started but never reached the press point is cancelled without counting
      // as a release.
      if (phase_ == InputActionPhase::Performed) releasedFrame_ = Frame();
      phase_ = InputActionPhase::Waiting;
      value_ = {};
      Fire(canceled, InputActionPhase::Canceled);
    }
    return;
  }
  // Evaluation happens after every device event, so an unchanged value has to stay silent or
  // performed would repeat for unrelated events.
  if (now == value_ && !(magnitude > 0 && !active)) return;
  value_ = now;
  if (magnitude == 0) {
    if (active) {
      phase_ = InputActionPhase::Waiting;
      releasedFrame_ = Frame();
      Fire(canceled, InputActionPhase::Canceled);
    }
    return;
  }
  // Unlike a button, a value action counts as pressed as soon as it leaves zero, without waiting
  // for 0.5.
  if (!active) {
    phase_ = InputActionPhase::Started;
    pressedFrame_ = Frame();
    Fire(started, phase_);
  }
  phase_ = InputActionPhase::Performed;
  Fire(performed, phase_);
}

// Unregisters so that the input system keeps no pointer to a destroyed map. No canceled callbacks
// fire on this path.
InputActionMap::~InputActionMap() {
  if (system_) system_->RemoveMap(this);
}

// The returned reference stays valid when more actions are added, because each action has its own
// allocation. In an enabled map the new action is enabled at once.
InputAction& InputActionMap::AddAction(std::string name, InputActionType type, bool initialStateCheck) {
  actions_.push_back(std::make_unique<InputAction>(std::move(name), type, initialStateCheck));
  if (system_) actions_.back()->SetEnabled(true, system_);
  return *actions_.back();
}

// With duplicate names the action added first is found.
InputAction* InputActionMap::FindAction(std::string_view actionName) const {
  for (const auto& a : actions_) {
    if (EqualsIgnoringCase(a->name(), actionName)) return a.get();
  }
  return nullptr;
}

void InputActionMap::Enable() {
  if (system_) return;
  system_ = &Input::system();
  system_->AddMap(this);
  for (auto& a : actions_) a->SetEnabled(true, system_);
}

void InputActionMap::Disable() {
  if (!system_) return;
  // The map leaves the system and clears system_ before its actions are cancelled, so canceled
  // callbacks see it as disabled and a running Evaluate stops.
  system_->RemoveMap(this);
  system_ = nullptr;
  for (auto& a : actions_) a->SetEnabled(false, nullptr);
}

void InputActionMap::Evaluate(const InputSystem& input) {
  // Loops by index and tests system_ each time, because a callback may add actions, which can move
  // the vector, or disable this map.
  for (size_t i = 0; i < actions_.size() && system_; ++i) actions_[i]->Evaluate(input);
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName) const {
  for (const auto& m : maps) {
    if (EqualsIgnoringCase(m->name(), mapName)) return m.get();
  }
  return nullptr;
}

void InputActionAsset::Enable() {
  for (auto& m : maps) m->Enable();
}

void InputActionAsset::Disable() {
  for (auto& m : maps) m->Disable();
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
  using nlohmann::json;
  // With exceptions off, a syntax error gives a discarded value, which is tested next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Debug::LogError("Input action description is not valid JSON");
    return nullptr;
  }
  auto asset = std::make_unique<InputActionAsset>();
  asset->name = doc.value("name", "");
  for (const json& m : doc.value("maps", json::array())) {
    auto map = std::make_unique<InputActionMap>(m.value("name", ""));
    // Actions are created before the bindings are read, since each binding looks up its action by
    // name.
    for (const json& a : m.value("actions", json::array())) {
      std::string type = a.value("type", "Button");
      // Any type other than "Value", in any letter case, becomes a button.
      map->AddAction(a.value("name", ""), EqualsIgnoringCase(type, "Value") ? InputActionType::Value : InputActionType::Button,
                     a.value("initialStateCheck", false));
    }
    // Bindings keep their order within each action, so parts must follow their composite there;
    // bindings of other actions in between do no harm.
    for (const json& b : m.value("bindings", json::array())) {
      std::string actionName = b.value("action", "");
      InputAction* action = map->FindAction(actionName);
      if (!action) {
        Debug::LogWarning("Input binding names the unknown action \"" + actionName + "\" in map \"" + map->name() + "\"");
        continue;
      }
      InputBinding binding;
      binding.name = b.value("name", "");
      binding.path = b.value("path", "");
      binding.groups = b.value("groups", "");
      binding.processors = b.value("processors", "");
      binding.isComposite = b.value("isComposite", false);
      binding.isPartOfComposite = b.value("isPartOfComposite", false);
      action->AddBinding(std::move(binding));
    }
    // Maps are handed over disabled; nothing is read from devices until Enable is called.
    asset->maps.push_back(std::move(map));
  }
  return asset;
}

}  // namespace engine
