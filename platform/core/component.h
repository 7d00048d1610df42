#pragma once
// Behaviour attached to a scene object. The engine calls, in this order over an object's life:
//   Awake       once, when the object is first active (at creation if it is)
//   OnEnable    each time the component becomes enabled on an active object
//   Start       once, in the first frame after it became enabled, before its first Update
//   FixedUpdate every fixed step (0.02 s of game time)
//   Update      every frame
//   LateUpdate  every frame, after sequences have resumed
//   OnDisable   when disabled, deactivated or destroyed
//   OnDestroy   once, when destroyed (only if it had woken)
// and, whenever the hierarchy changes around it:
//   OnTransformParentChanged    its object was given another parent
//   OnTransformChildrenChanged  a child of its object was added, removed or reordered
// A type that does not override FixedUpdate, Update or LateUpdate costs nothing per frame.
//
// Every concrete component derives through Cloneable<Self, Base> so that Instantiate can copy it
// (its copy constructor; Refs into the copied tree are pointed at the copies).
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;
class Transform;
struct CoroutineState;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies settings, not identity, owner or sequences
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(const CoroutineHandle& handle);
  void StopAllCoroutines();
  /// Sequences started on this component and still running.
  size_t runningCoroutineCount() const { return coroutines_.size(); }

  virtual std::unique_ptr<Component> Clone() const = 0;

  /// Its concrete type's number for look-ups (component_types.h); -1 before it is attached.
  int typeNumber() const { return typeNumber_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

 private:
  friend class GameObject;
  friend class ComponentLoop;
  friend class Engine;
  friend class CoroutineScheduler;
  friend class ObjectRegistry;

  void WakeAndEnable();
  void DisableNow();
  /// Leaves the look-up tables; its owner calls it before any destructor of the component runs,
  /// since a part-destroyed component would answer for its type as one of its bases.
  void LeaveTypeTables();

  GameObject* gameObject_ = nullptr;
  int typeNumber_ = -1;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;     // OnEnable has run and OnDisable not since
  uint8_t unusedLoops_ = 0;       // loops whose call this type does not override
  int loopSlots_[3] = {-1, -1, -1};
  std::optional<int> updateOrder_;  // its type's (update_order.h), read when first listed
  std::vector<std::shared_ptr<CoroutineState>> coroutines_;
};

/// Gives a component type its copy for Instantiate.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

#include "platform/core/game_object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
}  // namespace engine

// The typed look-ups (component_types.h), which read a component's number.
namespace engine {

namespace component_types {
template <class T>
std::int32_t Answer(Component* component) {
  T* part = dynamic_cast<T*>(component);
  if (!part) return 1;
  return std::int32_t(reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(component)) * 4 + 2;
}
}  // namespace component_types

template <class T>
T* ComponentAs(Component* component) {
  using Part = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<Part, Component>) {
    return component;
  } else {
    if (!component) return nullptr;  // a slot emptied while its list is being changed
    const int number = component->typeNumber();
    if (number < 0) return dynamic_cast<T*>(component);
    std::atomic<std::int32_t>& answer = component_types::answers<Part>[number];
    std::int32_t known = answer.load(std::memory_order_relaxed);
    if (known == 0) {
      known = component_types::Answer<Part>(component);
      answer.store(known, std::memory_order_relaxed);
    }
    if (known == 1) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + (known >> 2));
  }
}

template <class T>
bool AnyMayBe() {
  using Part = std::remove_cv_t<T>;
  const int given = component_types::Given();
  if (given >= component_types::kCapacity) return true;  // some types have no number
  for (int number = 0; number < given; ++number) {
    if (component_types::Alive(number) == 0) continue;
    std::atomic<std::int32_t>& answer = component_types::answers<Part>[number];
    std::int32_t known = answer.load(std::memory_order_relaxed);
    if (known == 0) {
      Component* sample = component_types::Sample(number);
      if (!sample) return true;
      known = component_types::Answer<Part>(sample);
      answer.store(known, std::memory_order_relaxed);
    }
    if (known != 1) return true;
  }
  return false;
}

}  // namespace engine
