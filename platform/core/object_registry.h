#pragma once
// Every scene object of the running engine, the per-frame call lists and the destroy queue.
// Game code reaches it through the free functions at the bottom of this file.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine {

/// The components that receive one per-frame call: by their type's update order
/// (update_order.h), then in the order they became enabled.
class ComponentLoop {
 public:
  enum Kind : uint8_t { Fixed = 0, Frame = 1, Late = 2 };
  explicit ComponentLoop(Kind kind) : kind_(kind) {}

  void Add(Component* c);
  void Remove(Component* c);
  /// Calls every started component that was listed when the pass began.
  void Run();
  size_t size() const { return live_; }

 private:
  struct Bucket {  // the components of one update order
    std::vector<Component*> items;
    size_t holes = 0;
    size_t passCount = 0;  // how many were listed when the running pass began
  };
  void Call(Component* c) const;
  void Compact(Bucket& bucket) const;
  Kind kind_;
  std::map<int, Bucket> buckets_;  // nearly always the one bucket of order 0
  size_t live_ = 0;
};

class ObjectRegistry {
 public:
  ObjectRegistry();
  ~ObjectRegistry();

  GameObject* Create(std::string name, Transform* parent, bool asTemplate);
  /// Instantiate's work: copies the tree, remaps its Refs, then wakes it.
  GameObject* Copy(const GameObject& original, Transform* parent, const Object* find, Object** mapped);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  void QueueDestroy(Object* object, double atTime);
  /// Destroys what is due by `time`; called at the end of every frame.
  void ProcessDestroyQueue(double time);
  /// Destroys every root that is neither kept across loads nor a template.
  void DestroySceneObjects();
  void DestroyEverything();

  /// Start for components enabled since the last call (and those they enable in turn).
  void RunPendingStarts();
  void AddPendingStart(Component* c) { pendingStart_.emplace_back(c); }

  ComponentLoop fixedLoop{ComponentLoop::Fixed};
  ComponentLoop frameLoop{ComponentLoop::Frame};
  ComponentLoop lateLoop{ComponentLoop::Late};

  /// Live, non-template objects in creation order (may contain nulls: skip them).
  const std::vector<GameObject*>& objects() const { return order_; }
  size_t liveObjectCount() const { return liveCount_; }
  /// Suspends waking while a copied tree is being built.
  bool building = false;

 private:
  GameObject* CopyNode(const GameObject& source, Transform* parent, bool isRoot,
                       std::unordered_map<const Object*, Object*>& map);
  void Free(GameObject* object);
  void CompactOrder();

  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> order_;
  size_t liveCount_ = 0;
  size_t holes_ = 0;
  struct Pending {
    RefBase object;
    double atTime;
  };
  std::vector<Pending> destroyQueue_;
  std::vector<Ref<Component>> pendingStart_;
};

// ---- The object functions game code calls ----

/// Destroys an object or component at the end of this frame (or `delay` seconds of game time later).
void Destroy(Object* object, float delay = 0.0f);
/// Destroys at once: OnDisable, OnDestroy, then the memory; children go too.
void DestroyImmediate(Object* object);
/// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject* object);

/// Every live component of type T on active objects (or all objects), in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

ObjectRegistry& Registry();

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  if (!AnyMayBe<T>()) return out;
  for (GameObject* go : Registry().objects()) {
    if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
    for (const auto& c : go->components()) {
      if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
  }
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  if (!AnyMayBe<T>()) return nullptr;
  for (GameObject* go : Registry().objects()) {
    if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
    for (const auto& c : go->components()) {
      if (T* t = ComponentAs<T>(c.get())) return t;
    }
  }
  return nullptr;
}

}  // namespace engine
