/*
 * Runs a controller's states on an object. Each step adds time to a layer, writes the clip's pose,
 * calls the events that came due and then looks for a transition; entering a state binds its
 * clip's tracks to objects and components first. Parameter values and layer states are lists that
 * run parallel to the controller's parameters and layers, so they are rebuilt together when the
 * controller is set. Event receivers may destroy the animator or change its state, so stepping
 * checks for that after each call. The library at the end loads controllers and clips by name and
 * keeps them.
 */
#include "platform/animation/animator.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/sprite_cache.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace engine {

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  // Cleared before the null check, so that no values or layers of the old controller remain when
  // there is no new one.
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  // Pushed in the controller's order, because an index from FindParameter is used on both lists.
  for (const auto& parameter : controller_->parameters) values_.push_back(parameter.defaultValue);
  layers_.resize(controller_->layers.size());
  for (size_t i = 0; i < layers_.size(); ++i) Enter(i, controller_->layers[i].defaultState, 0);
}

// Starts a state, even the one already playing, and poses the object at once instead of waiting
// for the next step. The state must be a valid index; callers check the result of FindState first
// or pass an index checked at load.
void Animator::Enter(size_t layer, int state, float normalizedTime) {
  LayerState& ls = layers_[layer];
  ls.state = state;
  const AnimatorState& s = controller_->layers[layer].states[size_t(state)];
  // Turns the share of the clip into seconds: 0.5 of a 2 second clip starts at 1 second.
  ls.time = s.clip ? normalizedTime * s.clip->length : 0;
  // Event ranges leave out their start, so without this flag an event at time 0 would never fire.
  ls.eventsFromStart = true;
  // Must come before the pose, which pairs tracks and bindings by index.
  Bind(layer);
  ApplyPose(layer);
}

namespace {

// The type's own name, without its namespaces ("Image" for engine::Image).
std::string TypeName(const Component& component) {
  // Through a reference to a polymorphic type, typeid gives the object's actual class, not
  // Component.
  const char* mangled = typeid(component).name();
  int status = 0;
  // The demangler allocates its result with malloc, so it has to be released with free.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  const std::string_view full = status == 0 ? demangled.get() : mangled;
  const std::size_t scope = full.rfind("::");
  return std::string(scope == std::string_view::npos ? full : full.substr(scope + 2));
}

// The component whose property a track moves; null for the transform's and the object's own.
Component* AnimatedComponent(const GameObject& object, const AnimationTrack& track) {
  switch (track.property) {
    case AnimatedProperty::Color:
    case AnimatedProperty::Sprite: return object.GetComponent<SpriteRenderer>();
    case AnimatedProperty::GraphicColor:
    case AnimatedProperty::GraphicAlpha: return object.GetComponent<Graphic>();
    case AnimatedProperty::CanvasGroupAlpha: return object.GetComponent<CanvasGroup>();
    case AnimatedProperty::Enabled:
      // Takes the first component whose exact class has the name; a class derived from it does not
      // match.
      for (const auto& component : object.components()) {
        if (TypeName(*component) == track.component) return component.get();
      }
      return nullptr;
    default: return nullptr;
  }
}

}  // namespace

// Finds the target of each track by path. This happens when a state is entered or the animator is
// first enabled, so a child added later stays unbound until the state is entered again.
void Animator::Bind(size_t layer) {
  LayerState& ls = layers_[layer];
  ls.bindings.clear();
  const AnimationClipPtr& clip = controller_->layers[layer].states[size_t(ls.state)].clip;
  if (!clip) return;
  for (const auto& track : clip->tracks) {
    Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
    GameObject* object = target ? &target->gameObject() : nullptr;
    // A missing child still gets an entry, because entry k must belong to track k.
    ls.bindings.push_back({object, object ? AnimatedComponent(*object, track) : nullptr});
  }
}

void Animator::OnEnable() {
  // Set only by a disable, so whatever was played before the first enable is kept.
  if (restartOnEnable_) {
    restartOnEnable_ = false;
    // The parameter is taken by value, so this passes a copy that can be moved back into the
    // member.
    SetController(controller_);
    return;
  }
  // First enabled: children may have been added since the state began.
  if (controller_) {
    for (size_t i = 0; i < layers_.size(); ++i) Bind(i);
  }
}

void Animator::OnDisable() { restartOnEnable_ = true; }

// With layer -1 the layers are searched in order and the first that has the state wins. Any other
// value looks at that layer alone, and one out of range ends in the warning. Parameters and the
// other layers are left as they are.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!controller_) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layer >= 0 && size_t(layer) != i) continue;
    int state = controller_->layers[i].FindState(stateName);
    if (state >= 0) {
      Enter(i, state, normalizedTime);
      return;
    }
  }
  Debug::LogWarning("Animator on " + gameObject().name + ": no state named " + std::string(stateName));
}

// Resolves a name to an index valid in both the controller's parameters and the values here. The
// type must match too: SetBool on a trigger logs the same warning as an unknown name and changes
// nothing, and a getter then returns false or 0.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
  int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0 || controller_->parameters[size_t(index)].type != type) {
    Debug::LogWarning("Animator on " + gameObject().name + ": parameter '" + std::string(name) + "' does not exist");
    return -1;
  }
  return index;
}

void Animator::SetTrigger(std::string_view name) {
  // The trigger stays set over as many steps as it takes for a transition to use it or
  // ResetTrigger to clear it.
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[size_t(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[size_t(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) values_[size_t(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Bool);
  return i >= 0 && values_[size_t(i)] != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) values_[size_t(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Float);
  return i >= 0 ? values_[size_t(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  // All types share one float list; a float holds whole numbers exactly up to 16777216.
  if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0) values_[size_t(i)] = float(value);
}
int Animator::GetInteger(std::string_view name) const {
  int i = Parameter(name, AnimatorParameterType::Int);
  return i >= 0 ? int(values_[size_t(i)]) : 0;
}
// Ignores the type and logs nothing, so it suits testing for an optional parameter.
bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

// Speed 2 with a parameter at 0.5 gives 1. A parameter of any type can be the multiplier, so a
// bool at false halts the state; a name that is not found counts as 1.
float Animator::StateSpeed(const AnimatorState& state) const {
  float multiplier = 1;
  if (!state.speedParameter.empty()) {
    int i = controller_->FindParameter(state.speedParameter);
    if (i >= 0) multiplier = values_[size_t(i)];
  }
  return state.speed * multiplier;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || size_t(layer) >= layers_.size()) return info;
  const LayerState& ls = layers_[size_t(layer)];
  const AnimatorState& state = controller_->layers[size_t(layer)].states[size_t(ls.state)];
  info.name = state.name;
  info.speed = StateSpeed(state);
  if (state.clip) {
    info.length = state.clip->length;
    info.loop = state.clip->loop;
    // A clip of length 0 counts as finished at once, which lets an exit time of 1 pass. A state
    // without a clip stays at 0 however long it lasts.
    info.normalizedTime = state.clip->length > 0 ? ls.time / state.clip->length : 1.0f;
  }
  return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  if (!controller_ || layer < 0 || size_t(layer) >= layers_.size()) return {};
  const AnimatorState& state = controller_->layers[size_t(layer)].states[size_t(layers_[size_t(layer)].state)];
  if (!state.clip) return {};
  // A layer plays one state at a time without blending, so there is one clip at full weight.
  return {AnimatorClipInfo{state.clip, 1}};
}

float Animator::GetClipLength(std::string_view clipName) const {
  AnimationClipPtr clip = controller_ ? controller_->FindClip(clipName) : nullptr;
  return clip ? clip->length : 0.0f;
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::Advance(float seconds) {
  if (!controller_) return;
  // Lets the loop notice that an event destroyed this object before it touches a member again.
  Ref<Animator> self(this);
  for (size_t i = 0; i < layers_.size(); ++i) {
    LayerState& ls = layers_[i];
    const AnimatorState& state = controller_->layers[i].states[size_t(ls.state)];
    float from = ls.time;
    // Time never runs backwards: a negative product holds the state still. FireEvents counts on
    // the end not being before the start.
    ls.time += std::max(0.0f, seconds * speed * StateSpeed(state));
    // The pose comes before the events so that receivers find the object at its new time, and
    // transitions come last so that events at the end of a clip fire before the state is left.
    ApplyPose(i);
    // The remaining layers are skipped for this step as well.
    if (!FireEvents(i, from, ls.time) || !self) return;  // an event destroyed or re-aimed us
    TakeTransition(i);
  }
}

void Animator::ApplyPose(size_t layer) {
  LayerState& ls = layers_[layer];
  const AnimationClipPtr& clip = controller_->layers[layer].states[size_t(ls.state)].clip;
  if (!clip) return;
  float t = ls.time;
  // At 1.25 seconds a 0.5 second clip is sampled at 0.25 if it loops and at 0.5 if not. The
  // layer's own time is not wrapped, because normalized time and events need the full count.
  if (clip->length > 0) t = clip->loop ? std::fmod(ls.time, clip->length) : std::min(ls.time, clip->length);
  for (size_t k = 0; k < clip->tracks.size() && k < ls.bindings.size(); ++k) {
    Binding& binding = ls.bindings[k];
    GameObject* target = binding.object.get();
    if (!target) continue;
    const AnimationTrack& track = clip->tracks[k];
    // A renderer, graphic or group added since the binding is found on the next pose.
    if (!binding.component && track.property != AnimatedProperty::Enabled)
      binding.component = AnimatedComponent(*target, track);
    Component* component = binding.component.get();
    float v[4];
    SpritePtr sprite;
    AnimationClip::Sample(track, t, v, &sprite);
    Transform& tr = target->transform();
    switch (track.property) {
      case AnimatedProperty::Position: tr.SetLocalPosition({v[0], v[1], v[2]}); break;
      case AnimatedProperty::Scale: tr.SetLocalScale({v[0], v[1], v[2]}); break;
      case AnimatedProperty::Rotation: {
        // The track holds only z, so x and y are read back and kept.
        Vector3 euler = tr.localEulerAngles();
        tr.SetLocalEulerAngles({euler.x, euler.y, v[0]});
        break;
      }
      case AnimatedProperty::Color:
        // The casts here rely on AnimatedComponent having picked the component by the same
        // property.
        if (component) static_cast<SpriteRenderer*>(component)->color = {v[0], v[1], v[2], v[3]};
        break;
      case AnimatedProperty::Sprite:
        if (component) static_cast<SpriteRenderer*>(component)->sprite = sprite;
        break;
      case AnimatedProperty::GraphicColor:
        if (component) static_cast<Graphic*>(component)->color = {v[0], v[1], v[2], v[3]};
        break;
      case AnimatedProperty::GraphicAlpha:
        // Leaves red, green and blue alone, so listed after a colour track on the same graphic it
        // replaces just the alpha.
        if (component) static_cast<Graphic*>(component)->color.a = v[0];
        break;
      case AnimatedProperty::CanvasGroupAlpha:
        if (component) static_cast<CanvasGroup*>(component)->alpha = v[0];
        break;
      case AnimatedProperty::Enabled:
        if (component) component->SetEnabled(v[0] > 0.5f);
        break;
      case AnimatedProperty::Active: target->SetActive(v[0] > 0.5f); break;
    }
  }
}

// Calls the receivers for events after from and up to to. Returns false when the caller must stop:
// the animator or its object is gone, or the layer is in another state.
bool Animator::FireEvents(size_t layer, float from, float to) {
  LayerState& ls = layers_[layer];
  const int stateAtStart = ls.state;
  // Held by its own shared pointer, because the due list points into the clip's events and a
  // receiver may swap the controller.
  const AnimationClipPtr clip = controller_->layers[layer].states[size_t(ls.state)].clip;
  const bool inclusiveStart = ls.eventsFromStart;
  // Cleared even if the clip has no events, since the start is inclusive for a single step.
  ls.eventsFromStart = false;
  if (!clip || clip->events.empty()) return true;
  std::vector<const AnimationEventInfo*> due;
  auto collect = [&](float offset, float lo, float hi) {
    for (const auto& e : clip->events) {
      float at = e.time + offset;
      // Leaving out the low end and including the high end makes an event on the border of two
      // steps fire once. The inclusive start applies to the first cycle only.
      if ((at > lo || (inclusiveStart && at == lo && offset == 0)) && at <= hi) due.push_back(&e);
    }
  };
  if (clip->loop && clip->length > 0) {
    // Visits each cycle the step touches. With length 0.5 and a step from 0.45 to 1.2, cycles 0, 1
    // and 2 are tried, and an event at 0.1 fires twice, for 0.6 and 1.1.
    for (float cycle = std::floor(from / clip->length); cycle * clip->length <= to; cycle += 1) collect(cycle * clip->length, from, to);
  } else {
    collect(0, from, to);
  }
  if (due.empty()) return true;
  std::vector<AnimationEventReceiver*> receivers;
  for (const auto& component : gameObject().components()) {
    if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get())) receivers.push_back(receiver);
  }
  if (receivers.empty()) return true;
  Ref<Animator> self(this);
  Ref<GameObject> owner(&gameObject());
  for (const AnimationEventInfo* event : due) {
    for (AnimationEventReceiver* receiver : receivers) {
      receiver->OnAnimationEvent(*event);
      if (!self || !owner) return false;
    }
    // The other due events belong to the state that was left, so they are dropped. The size is
    // tested first because a new controller may have fewer layers.
    if (layers_.size() <= layer || layers_[layer].state != stateAtStart) return false;
  }
  return true;
}

bool Animator::ConditionHolds(const AnimatorCondition& condition) const {
  int i = controller_->FindParameter(condition.parameter);
  if (i < 0) return false;
  float value = values_[size_t(i)];
  switch (condition.mode) {
    case AnimatorConditionMode::If: return value != 0;
    case AnimatorConditionMode::IfNot: return value == 0;
    case AnimatorConditionMode::Greater: return value > condition.threshold;
    case AnimatorConditionMode::Less: return value < condition.threshold;
    case AnimatorConditionMode::Equals: return value == condition.threshold;
    case AnimatorConditionMode::NotEqual: return value != condition.threshold;
  }
  return false;
}

// Takes the first transition in the list that fits, so list order is priority, and at most one per
// layer and step.
bool Animator::TakeTransition(size_t layer) {
  const AnimatorLayer& definition = controller_->layers[layer];
  const LayerState& ls = layers_[layer];
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(int(layer));
  for (const auto& transition : definition.transitions) {
    // A negative source means any state.
    if (transition.from >= 0 && transition.from != ls.state) continue;
    // Without this, an any-state transition with just an exit time would restart its own target
    // over and over.
    if (transition.from < 0 && transition.to == ls.state && transition.conditions.empty()) continue;
    // Normalized time keeps growing in a loop, so an exit time of 2 waits for two full rounds, and
    // once passed it stays passed.
    if (transition.hasExitTime && info.normalizedTime < transition.exitTime) continue;
    // With neither an exit time nor a condition there is nothing to wait for, so such a transition
    // is never taken.
    if (!transition.hasExitTime && transition.conditions.empty()) continue;
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const AnimatorCondition& c) { return ConditionHolds(c); }))
      continue;
    // Triggers are used up by the transition they fire.
    for (const auto& c : transition.conditions) {
      // The index is valid, as each condition has just held and a missing parameter would have
      // failed. Clearing waits until all conditions hold, so a transition that fits in part uses
      // up no trigger. Layers run in order, so a later layer no longer sees a trigger that an
      // earlier one used.
      int i = controller_->FindParameter(c.parameter);
      if (controller_->parameters[size_t(i)].type == AnimatorParameterType::Trigger) values_[size_t(i)] = 0;
    }
    Enter(layer, transition.to, 0);
    return true;
  }
  return false;
}

// ---- AnimationLibrary ----

AnimationLibrary& AnimationLibrary::current() { return Engine::current().Service<AnimationLibrary>(); }

namespace {
bool ReadJson(const std::filesystem::path& file, nlohmann::json& out) {
  std::ifstream in(file);
  if (!in) {
    Debug::LogError("Animation file not found: " + file.string());
    return false;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  out = nlohmann::json::parse(in, nullptr, false);
  if (out.is_discarded()) {
    Debug::LogError("Animation file is not valid JSON: " + file.string());
    return false;
  }
  return true;
}
}  // namespace

AnimationClipPtr AnimationLibrary::Clip(const std::string& name) {
  for (const auto& [key, clip] : clips_) {
    if (key == name) return clip;
  }
  AnimationClipPtr clip;
  nlohmann::json json;
  if (ReadJson(Application::contentPath() / "animations" / (name + ".anim.json"), json)) {
    clip = AnimationClip::FromJson(json, name, [](const std::string& path) { return SpriteCache::current().Get(path); });
  }
  // A failed load is stored as null too, so a missing file is read and logged once and not on
  // every request.
  clips_.emplace_back(name, clip);
  return clip;
}

AnimatorControllerPtr AnimationLibrary::Controller(const std::string& name) {
  for (const auto& [key, controller] : controllers_) {
    if (key == name) return controller;
  }
  AnimatorControllerPtr controller;
  nlohmann::json json;
  if (ReadJson(Application::contentPath() / "animations" / (name + ".controller.json"), json)) {
    // Clips come through the cache, so controllers that name the same clip share one object. The
    // resolver is called during loading only, so capturing this does not outlive the call.
    controller = AnimatorController::FromJson(json, name, [this](const std::string& clip) { return Clip(clip); });
  }
  controllers_.emplace_back(name, controller);
  return controller;
}

}  // namespace engine
