/*
 * Carries a component through waking, enabling, disabling and running sequences. SetEnabled
 * records the wish in enabled_, while enabledState_ tells whether the component is in the update
 * loops. WakeAndEnable and DisableNow move it between those states and call the game's hooks.
 */
#include "platform/core/component.h"

#include "platform/core/coroutine_scheduler.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"

namespace engine {

// Apart from the base part only enabled_ is copied, so a copy does not inherit the original's
// waking or its running sequences.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
  // The owner has stopped our sequences already; this only guards against a stray one.
  for (auto& s : coroutines_) s->owner = nullptr;
  LeaveTypeTables();
}

void Component::LeaveTypeTables() {
  component_types::Destroyed(*this, typeNumber_);
  typeNumber_ = -1;
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes, and no hook runs.
  if (!gameObject_->activeInHierarchy()) return;
  if (enabled) {
    WakeAndEnable();
  } else {
    DisableNow();
  }
}

void Component::WakeAndEnable() {
  if (!awoken_) {
    // Set before the call, so an Awake that toggles enabled does not wake the component again.
    awoken_ = true;
    Awake();
    // Awake may have destroyed the component or deactivated its object.
    if (!IsAlive() || !gameObject_->activeInHierarchy()) return;
  }
  if (!enabled_ || enabledState_) return;
  // State and loops are settled before OnEnable, so an OnEnable that disables the component is
  // fully undone by DisableNow.
  enabledState_ = true;
  ObjectRegistry& registry = Registry();
  registry.fixedLoop.Add(this);
  registry.frameLoop.Add(this);
  registry.lateLoop.Add(this);
  if (!started_) registry.AddPendingStart(this);
  OnEnable();
}

void Component::DisableNow() {
  // Keeps OnDisable paired with an earlier enabling.
  if (!enabledState_) return;
  enabledState_ = false;
  ObjectRegistry& registry = Registry();
  registry.fixedLoop.Remove(this);
  registry.frameLoop.Remove(this);
  registry.lateLoop.Remove(this);
  OnDisable();
}

// The base calls mark themselves unused, so the loop drops types that do not override them.
void Component::FixedUpdate() { unusedLoops_ |= 1u << ComponentLoop::Fixed; }
// An override that also calls this version marks its own loop as unused.
void Component::Update() { unusedLoops_ |= 1u << ComponentLoop::Frame; }
void Component::LateUpdate() { unusedLoops_ |= 1u << ComponentLoop::Late; }

CoroutineHandle Component::StartCoroutine(Coroutine routine) {
  if (!gameObject_->activeInHierarchy()) {
    Debug::LogWarning("A sequence cannot start on the inactive object \"" + gameObject_->name + "\"");
    return {};
  }
  return CoroutineHandle(CoroutineScheduler::current().Start(this, std::move(routine)));
}

void Component::StopCoroutine(const CoroutineHandle& handle) {
  // An empty handle, or one owned by another component, is ignored.
  if (handle.state_ && handle.state_->owner == this) CoroutineScheduler::current().Stop(handle.state_);
}

void Component::StopAllCoroutines() {
  auto running = coroutines_;  // stopping removes from the list
  for (auto& s : running) CoroutineScheduler::current().Stop(s);
}

}  // namespace engine
