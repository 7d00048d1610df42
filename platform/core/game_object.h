#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
//
// The scene owns objects; create them with GameObject::Create (or Instantiate) and end them with
// Destroy (at the end of the frame) or DestroyImmediate. Hold them through Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component_types.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace engine {

class Component;
class GameObject;
void DontDestroyOnLoad(GameObject* object);

class GameObject : public Object {
 public:
  /// Makes an empty, active object at the scene root.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  /// A template object: never woken or updated, not found by lookups, kept across scene loads.
  bool isTemplate() const { return template_; }
  /// Kept when another scene loads (applies to a root object and its children).
  bool keptAcrossLoads() const { return keptAcrossLoads_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  /// A copy of `original` on this object; placed just before `before` when given, so that
  /// look-ups find the copy first (a record taking another's place), else last.
  Component* AddComponentCopy(const Component& original, const Component* before = nullptr);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (T* t = ComponentAs<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
    return out;
  }
  /// On this object or a descendant, depth first in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  /// On this object or an ancestor, nearest first.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The first active object with this name (or path "a/b/c" from a root), in creation order.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Transform;
  friend class ObjectRegistry;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject* object);
  explicit GameObject(std::string name);

  void Attach(std::unique_ptr<Component> component, const Component* before = nullptr);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  void OnParentChanged();
  void OnChildrenChanged();
  int RootSiblingIndex() const;
  void RefreshActiveInHierarchy();
  void Activate();
  void Deactivate();

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool template_ = false;
  bool keptAcrossLoads_ = false;
  bool destroyQueued_ = false;
  size_t registrySlot_ = 0;
  size_t orderSlot_ = 0;
};

}  // namespace engine
