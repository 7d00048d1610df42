#pragma once
// Object templates and copying.
//
// A template is an object tree that lives outside the scene: never woken, updated or found, kept
// across scene loads. It is built once per engine, by a builder registered by name or by a
// content loader, and copied into the scene with Instantiate.
//
// Instantiate deep-copies an object tree (a template or a live object). Each component is copied
// by its copy constructor (see Cloneable); every Ref that pointed into the original tree points
// into the copy afterwards. The copy's root is named after the original plus "(Clone)"; the copy
// wakes (Awake, OnEnable) once it is whole.
#include <functional>
#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace engine {

namespace Templates {
using Builder = std::function<void(GameObject& root)>;
/// Registers a template builder for every engine of this process.
void Register(const std::string& name, Builder builder);
bool Has(const std::string& name);
/// The running engine's template of that name, built on first use; null (and a log line) if unknown.
GameObject* Get(const std::string& name);
/// A new, empty template root for loaders that build templates from data.
GameObject* Create(const std::string& name);
/// Forgets and destroys a template made with Create (a loader's half-built one).
void Discard(GameObject* root);
}  // namespace Templates

/// A copy keeping the original's local placement, under `parent` (the scene root when null).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
/// A copy placed at a world position and z rotation.
GameObject* Instantiate(const GameObject& original, Vector3 position, float rotationZ, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templateName, Vector3 position, float rotationZ = 0,
                        Transform* parent = nullptr);

/// Copies the component's whole object and gives the copy's matching component.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& component, Vector3 position, float rotationZ, Transform* parent = nullptr);

/// The running engine's templates.
class TemplateStore {
 public:
  GameObject* Find(const std::string& name) const;
  void Add(const std::string& name, GameObject* root) { built_[name] = root; }
  void Remove(const GameObject* root) { std::erase_if(built_, [root](const auto& entry) { return entry.second == root; }); }

 private:
  std::map<std::string, GameObject*> built_;
};

namespace detail {
/// Copies `original` into the scene; `mapped` receives the copy of `find` (when given).
GameObject* CopyTree(const GameObject& original, Transform* parent, const Object* find, Object** mapped);
}  // namespace detail

template <class T>
T* Instantiate(const T& component, Transform* parent) {
  Object* mapped = nullptr;
  detail::CopyTree(component.gameObject(), parent, &component, &mapped);
  return static_cast<T*>(static_cast<Component*>(mapped));
}

template <class T>
T* Instantiate(const T& component, Vector3 position, float rotationZ, Transform* parent) {
  T* copy = Instantiate(component, parent);
  copy->transform().SetPosition(position);
  copy->transform().SetRotationZ(rotationZ);
  return copy;
}

}  // namespace engine
