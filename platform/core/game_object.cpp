/*
 * Ties an object's components to its place in the transform tree. Components enter through Attach,
 * which records their type. SetActive and a change of parent both end in RefreshActiveInHierarchy,
 * which recomputes the cached active flag, wakes or disables the components and carries the change
 * down to the children. The static look-ups walk the registry's list, where slots may be null, and
 * pass over inactive objects.
 */
#include "platform/core/game_object.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"

namespace engine {

GameObject::GameObject(std::string objectName) : Object(std::move(objectName)), transform_(*this) {
  // By now objectName has been moved into the base, so the copy is read from name.
  transform_.name = name;
}

GameObject::~GameObject() {
  // All components leave the type tables before the first one is destroyed.
  for (const auto& c : components_) c->LeaveTypeTables();
  // One at a time, so that a look-up made from a component's destructor meets emptied slots
  // rather than a list half torn down.
  for (auto& c : components_) c.reset();
}

GameObject* GameObject::Create(std::string objectName, Transform* parent) {
  return Registry().Create(std::move(objectName), parent, false);
}

void GameObject::Attach(std::unique_ptr<Component> component, const Component* before) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->typeNumber_ = component_types::NumberOf(typeid(*c));
  component_types::Attached(*c, c->typeNumber_);
  // A null or unknown `before` matches nothing, so the component goes to the end.
  const auto at = std::find_if(components_.begin(), components_.end(), [before](const auto& held) { return held.get() == before; });
  components_.insert(at, std::move(component));
  if (activeInHierarchy_ && !Registry().building) c->WakeAndEnable();
}

Component* GameObject::AddComponentCopy(const Component& original, const Component* before) {
  std::unique_ptr<Component> copy = original.Clone();
  Component* raw = copy.get();
  if (!raw) {
    Debug::LogError("A component of '" + original.gameObject().name + "' gave an empty copy; '" + name +
                    "' goes without it");
    return nullptr;
  }
  Attach(std::move(copy), before);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
  Transform* parent = transform_.parent();
  // Must come before the refresh, which reads template_ and keeps templates inactive.
  if (parent && parent->gameObject().template_) template_ = true;
  RefreshActiveInHierarchy();
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnTransformParentChanged();
}

void GameObject::OnChildrenChanged() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnTransformChildrenChanged();
}

void GameObject::RefreshActiveInHierarchy() {
  Transform* parent = transform_.parent();
  bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
  bool now = activeSelf_ && parentActive && !template_;
  // Children depend on this object only through the cached flag, so an unchanged value ends the
  // walk. For example, SetActive(true) under an inactive parent still gives false and wakes
  // nothing.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    Activate();
  } else {
    Deactivate();
  }
  for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::Activate() {
  if (Registry().building) return;
  // Components may add components while waking: index, not iterators.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) components_[i]->WakeAndEnable();
}

void GameObject::Deactivate() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->DisableNow();
  // A second pass, so that coroutines started while the components were being disabled are stopped
  // too.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->StopAllCoroutines();
}

// Counts the roots that stand earlier in the registry's list, passing over null slots and
// children.
int GameObject::RootSiblingIndex() const {
  int index = 0;
  for (GameObject* go : Registry().objects()) {
    if (go == this) return index;
    if (go && !go->transform_.parent()) ++index;
  }
  return index;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  for (GameObject* go : Registry().objects()) {
    if (!go || !go->activeInHierarchy_) continue;
    if (slash == std::string_view::npos) {
      if (go->name == nameOrPath) return go;
      continue;
    }
    // For "a/b/c", the root must be named "a" and "b/c" is looked up below it. If that fails, the
    // search goes on to the next root named "a". A name without a slash matches at any depth.
    if (go->transform_.parent() || go->name != first) continue;
    Transform* t = go->transform_.Find(nameOrPath.substr(slash + 1));
    if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  for (GameObject* go : Registry().objects()) {
    if (go && go->activeInHierarchy_ && go->tag == t) return go;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  for (GameObject* go : Registry().objects()) {
    if (go && go->activeInHierarchy_ && go->tag == t) out.push_back(go);
  }
  return out;
}

}  // namespace engine
