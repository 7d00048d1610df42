/*
 * Makes, copies, wakes and destroys scene objects, and drives their per-frame calls. One vector
 * owns the objects, templates included, while a second lists the non-template ones in creation
 * order. Leaving a list nulls the entry instead of erasing it, and the holes are squeezed out
 * later. Queued destroy requests end in the same path as immediate ones: disable, OnDestroy, free.
 * Copying builds the whole tree, redirects its Refs, then wakes it.
 */
#include "platform/core/object_registry.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/template_origin.h"
#include "platform/core/update_order.h"

namespace engine {

namespace {
/// What each copied object was copied from; an entry leaves with its object (Free).
std::unordered_map<const GameObject*, RefBase>& TemplateOrigins() {
  static std::unordered_map<const GameObject*, RefBase> origins;
  return origins;
}
}  // namespace

GameObject* TemplateOrigin(const GameObject& object) {
  auto& origins = TemplateOrigins();
  auto it = origins.find(&object);
  return it == origins.end() ? nullptr : static_cast<GameObject*>(it->second.object());
}

// ---- ComponentLoop ----

void ComponentLoop::Add(Component* c) {
  // A set bit in unusedLoops_ keeps the component out of this loop (Late, kind 2, tests bit value
  // 4), and a slot of 0 or more means it is already listed.
  if (c->unusedLoops_ & (1u << kind_) || c->loopSlots_[kind_] >= 0) return;
  if (!c->updateOrder_) {
    const Component& kind = *c;
    c->updateOrder_ = UpdateOrder::Of(typeid(kind));
  }
  Bucket& bucket = buckets_[*c->updateOrder_];
  c->loopSlots_[kind_] = static_cast<int>(bucket.items.size());
  bucket.items.push_back(c);
  ++live_;
}

void ComponentLoop::Remove(Component* c) {
  int& slot = c->loopSlots_[kind_];
  if (slot < 0) return;
  Bucket& bucket = buckets_[*c->updateOrder_];
  // Erasing here would shift the slots of later components and upset the index of a pass that may
  // be running, so the entry is only nulled.
  bucket.items[static_cast<size_t>(slot)] = nullptr;
  slot = -1;
  ++bucket.holes;
  --live_;
}

void ComponentLoop::Call(Component* c) const {
  switch (kind_) {
    case Fixed: c->FixedUpdate(); break;
    case Frame: c->Update(); break;
    case Late: c->LateUpdate(); break;
  }
}

void ComponentLoop::Run() {
  // The counts are taken for all buckets before the first call, so a component listed during the
  // pass waits for the next one.
  for (auto& [order, bucket] : buckets_) bucket.passCount = bucket.items.size();
  // Calls may list components (a new bucket starts with a pass count of 0) and grow a bucket's
  // items, so each is read by index; map nodes stay where they are.
  for (auto& [order, bucket] : buckets_) {
    for (size_t i = 0; i < bucket.passCount; ++i) {
      Component* c = bucket.items[i];
      if (!c || !c->started_) continue;
      Call(c);
      // `c` may have been destroyed by its own call; its slot is then null.
      if (bucket.items[i] == c && (c->unusedLoops_ & (1u << kind_))) Remove(c);
    }
    bucket.passCount = 0;
  }
  for (auto& [order, bucket] : buckets_) {
    // Slots move only after the passes. With 33 holes, a bucket of 131 entries is compacted (132 >
    // 131) and one of 132 is not.
    if (bucket.holes > 32 && bucket.holes * 4 > bucket.items.size()) Compact(bucket);
  }
}

void ComponentLoop::Compact(Bucket& bucket) const {
  size_t out = 0;
  for (Component* c : bucket.items) {
    if (!c) continue;
    c->loopSlots_[kind_] = static_cast<int>(out);
    bucket.items[out++] = c;
  }
  bucket.items.resize(out);
  bucket.holes = 0;
}

// ---- ObjectRegistry ----

namespace {
template <class F>
void PreOrder(GameObject& go, F&& f) {
  f(go);
  // Copy: a callback may re-parent or add children.
  std::vector<Transform*> children = go.transform().children();
  for (Transform* child : children) PreOrder(child->gameObject(), f);
}
}  // namespace


ObjectRegistry::ObjectRegistry() = default;
ObjectRegistry::~ObjectRegistry() { DestroyEverything(); }

GameObject* ObjectRegistry::Create(std::string name, Transform* parent, bool asTemplate) {
  owned_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
  GameObject* go = owned_.back().get();
  go->registrySlot_ = owned_.size() - 1;
  go->template_ = asTemplate || (parent && parent->gameObject().template_);
  go->activeInHierarchy_ = !go->template_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (parent) go->transform_.SetParent(parent, false);
  if (!go->template_) {
    go->orderSlot_ = order_.size();
    order_.push_back(go);
    ++liveCount_;
  }
  return go;
}

GameObject* ObjectRegistry::CopyNode(const GameObject& source, Transform* parent, bool isRoot,
                                     std::unordered_map<const Object*, Object*>& map) {
  GameObject* copy = Create(isRoot ? source.name + "(Clone)" : source.name, parent, false);
  copy->tag = source.tag;
  copy->layer = source.layer;
  copy->SetActive(source.activeSelf_);
  const Transform& from = source.transform_;
  copy->transform_.SetLocalPosition(from.localPosition());
  copy->transform_.SetLocalEulerAngles(from.localEulerAngles());
  copy->transform_.SetLocalScale(from.localScale());
  map[&source] = copy;
  map[&source.transform_] = &copy->transform_;
  // A template is the origin of its own copies; a copy hands on the origin it has. If A is copied
  // from template T and B from A, both map to T.
  if (GameObject* origin = source.template_ ? const_cast<GameObject*>(&source) : TemplateOrigin(source))
    TemplateOrigins().insert_or_assign(copy, RefBase(origin));
  for (const auto& c : source.components_) map[c.get()] = copy->AddComponentCopy(*c);
  for (Transform* child : from.children()) CopyNode(child->gameObject(), &copy->transform_, false, map);
  return copy;
}

GameObject* ObjectRegistry::Copy(const GameObject& original, Transform* parent, const Object* find,
                                 Object** mapped) {
  std::unordered_map<const Object*, Object*> map;
  GameObject* copy;
  {
    bool wasBuilding = building;
    building = true;
    // The scope closes before anything wakes: Refs copied in an Awake must not be recorded, and an
    // Awake that instantiates opens a scope of its own, which may not nest.
    RefRemapScope scope;
    copy = CopyNode(original, parent, true, map);
    scope.Remap(map);
    building = wasBuilding;
  }
  if (find && mapped) *mapped = map[find];
  if (!building) {
    Ref<GameObject> alive(copy);
    PreOrder(*copy, [](GameObject& go) {
      if (go.activeInHierarchy_) go.Activate();
    });
    if (!alive) return nullptr;  // destroyed itself while waking
  }
  return copy;
}

void ObjectRegistry::DestroyImmediate(Component* c) {
  if (!c || !c->IsAlive()) return;
  GameObject& go = c->gameObject();
  c->DisableNow();
  c->StopAllCoroutines();
  if (c->awoken_) c->OnDestroy();
  auto& list = go.components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  c->LeaveTypeTables();
  if (it != list.end()) list.erase(it);  // frees it
}

void ObjectRegistry::DestroyImmediate(GameObject* root) {
  if (!root || !root->IsAlive() || root->destroyQueued_) return;
  // Marking the whole tree first makes a DestroyImmediate on one of its objects, called from a
  // callback below, return at the guard above.
  PreOrder(*root, [](GameObject& go) { go.destroyQueued_ = true; });
  PreOrder(*root, [](GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) go.components_[i]->DisableNow();
  });
  // An OnDestroy may make or switch on objects under the root: they are disabled too (before
  // their own OnDestroy when the walk reaches them, else after it), or they would stay in the
  // loops and the lists their OnEnable joined once freed.
  PreOrder(*root, [](GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
      Component* c = go.components_[i].get();
      c->DisableNow();
      c->StopAllCoroutines();
      if (c->awoken_) c->OnDestroy();
    }
  });
  PreOrder(*root, [](GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) go.components_[i]->DisableNow();
  });
  Free(root);
}

// Takes the children first, from the back; each one's destruction detaches its transform, which is
// what ends the loop. Calls no OnDisable or OnDestroy itself.
void ObjectRegistry::Free(GameObject* go) {
  while (!go->transform_.children().empty()) Free(&go->transform_.children().back()->gameObject());
  for (auto& c : go->components_) c->StopAllCoroutines();  // anything started during OnDestroy
  if (go->orderSlot_ < order_.size() && order_[go->orderSlot_] == go) {
    order_[go->orderSlot_] = nullptr;
    ++holes_;
    --liveCount_;
  }
  size_t slot = go->registrySlot_;
  // The last owner fills the gap, so nothing else shifts: with 5 owned and slot 1 freed, entry 4
  // moves to 1. Creation order therefore survives only in order_.
  if (slot + 1 != owned_.size()) {
    std::swap(owned_[slot], owned_.back());
    owned_[slot]->registrySlot_ = slot;
  }
  // The key is an address that a later object may reuse; a leftover entry would give that one a
  // false origin.
  TemplateOrigins().erase(go);
  owned_.pop_back();  // runs the destructors: components, then the transform detaches
}

void ObjectRegistry::QueueDestroy(Object* object, double atTime) {
  if (object) destroyQueue_.push_back({RefBase(object), atTime});
}

void ObjectRegistry::ProcessDestroyQueue(double time) {
  if (destroyQueue_.empty()) return;
  std::vector<Pending> due;
  std::vector<Pending> later;
  // Split before destroying: an OnDestroy may queue more, which lands in the fresh destroyQueue_
  // and waits for the next call. The small tolerance lets an entry due at 2.0000005 go at time 2.
  for (auto& p : destroyQueue_) (p.atTime <= time + 1e-6 ? due : later).push_back(std::move(p));
  destroyQueue_ = std::move(later);
  for (auto& p : due) engine::DestroyImmediate(p.object.object());
  CompactOrder();
}

// Keeps creation order and renews orderSlot_, which Free relies on to find the entry.
void ObjectRegistry::CompactOrder() {
  if (holes_ == 0) return;
  size_t out = 0;
  for (GameObject* go : order_) {
    if (!go) continue;
    go->orderSlot_ = out;
    order_[out++] = go;
  }
  order_.resize(out);
  holes_ = 0;
}

void ObjectRegistry::DestroySceneObjects() {
  // Roots are gathered first as weak handles: destroying one can append to order_ or destroy
  // another root.
  std::vector<RefBase> roots;
  for (GameObject* go : order_) {
    if (go && !go->transform_.parent() && !go->keptAcrossLoads_) roots.emplace_back(go);
  }
  for (auto& r : roots) DestroyImmediate(static_cast<GameObject*>(r.object()));
  CompactOrder();
}

void ObjectRegistry::DestroyEverything() {
  DestroySceneObjects();
  // With the flag cleared, the second round takes the kept roots too, callbacks included.
  for (GameObject* go : order_) {
    if (go) go->keptAcrossLoads_ = false;
  }
  DestroySceneObjects();
  // Whatever remains is freed from its root down, without OnDisable or OnDestroy.
  while (!owned_.empty()) {  // templates
    GameObject* go = owned_.back().get();
    while (go->transform_.parent()) go = &go->transform_.parent()->gameObject();
    Free(go);
  }
  pendingStart_.clear();
  destroyQueue_.clear();
}

// Swapping the list out lets a Start enable further components; the outer loop repeats until none
// are waiting. started_ is set before the call, so a second entry for the same component is
// skipped.
void ObjectRegistry::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> starting;
    starting.swap(pendingStart_);
    for (auto& ref : starting) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->enabledState_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

// ---- Free functions ----

ObjectRegistry& Registry() { return Engine::current().registry(); }

void Destroy(Object* object, float delay) {
  if (!object) return;
  Registry().QueueDestroy(object, Engine::current().time().time + delay);
}

void DestroyImmediate(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    Registry().DestroyImmediate(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    Registry().DestroyImmediate(c);
  } else if (auto* t = dynamic_cast<Transform*>(object)) {
    Registry().DestroyImmediate(&t->gameObject());
  }
}

void DontDestroyOnLoad(GameObject* object) {
  // Marks the root because DestroySceneObjects tests the flag on roots alone.
  if (object) object->transform().root()->gameObject().keptAcrossLoads_ = true;
}

}  // namespace engine
