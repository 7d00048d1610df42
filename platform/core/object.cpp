/*
 * Lets references outlast the objects they point to. An object and its references share a counted
 * LifeToken; the object's end marks it dead, and whoever drops the last count returns it to a
 * pool. While a RefRemapScope is open, copied references are recorded by address, so that Remap
 * can point them at the copies of their targets.
 */
#include "platform/core/object.h"

#include <memory>
#include <new>
#include <vector>

namespace engine {
namespace {
uint64_t g_nextInstanceId = 1;
// Null while no scope is open. Closing a scope clears it rather than restoring an earlier one, so
// scopes must not be nested.
RefRemapScope* g_remapScope = nullptr;

// Hands out token-sized slots from slabs, taking freed ones back first. Slabs are kept for the
// life of the program: tokens may outlive every scene.
class TokenPool {
 public:
  void* Take() {
    if (!free_) Grow();
    Slot* slot = free_;
    free_ = slot->next;
    return slot;
  }
  void Give(void* token) {
    auto* slot = static_cast<Slot*>(token);
    slot->next = free_;
    free_ = slot;
  }

 private:
  // A free slot holds the list link in the same bytes that a live token would occupy.
  union Slot {
    Slot* next;
    alignas(LifeToken) unsigned char token[sizeof(LifeToken)];
  };
  static constexpr size_t kSlabSlots = 1024;
  void Grow() {
    slabs_.push_back(std::make_unique<Slot[]>(kSlabSlots));
    Slot* slab = slabs_.back().get();
    for (size_t i = kSlabSlots; i-- > 0;) Give(&slab[i]);  // handed out in address order
  }
  Slot* free_ = nullptr;
  std::vector<std::unique_ptr<Slot[]>> slabs_;
};

TokenPool& Tokens() {
  static auto* pool = new TokenPool;  // never destroyed: objects may end during static teardown
  return *pool;
}
}  // namespace

void* LifeToken::operator new(size_t size) {
  // Slots fit exactly one LifeToken, so a larger derived type is refused.
  if (size != sizeof(LifeToken)) throw std::bad_alloc();
  return Tokens().Take();
}

void LifeToken::operator delete(void* token) {
  if (token) Tokens().Give(token);
}

Object::Object() : life_(new LifeToken), instanceId_(g_nextInstanceId++) {}
Object::Object(std::string objectName) : Object() { name = std::move(objectName); }
// Copies the name only; the new object gets its own token and instance id.
Object::Object(const Object& other) : Object(other.name) {}

Object::~Object() {
  MarkDestroyed();
  if (--life_->refs_ == 0) delete life_;
}

void Object::MarkDestroyed() { life_->alive_ = false; }

RefBase::RefBase(Object* object) { Reset(object); }

RefBase::RefBase(const RefBase& other) : object_(other.object_), life_(other.life_) {
  if (life_) ++life_->refs_;
  if (g_remapScope) g_remapScope->copied_.insert(this);
}

RefBase::RefBase(RefBase&& other) noexcept : object_(other.object_), life_(other.life_) {
  other.object_ = nullptr;
  other.life_ = nullptr;
  // The count passes over unchanged, but the record must follow the new address, for example when
  // a growing vector moves its elements.
  if (g_remapScope && g_remapScope->copied_.erase(&other)) g_remapScope->copied_.insert(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
  if (this != &other) {
    if (other.life_) ++other.life_->refs_;
    Release();
    object_ = other.object_;
    life_ = other.life_;
    if (g_remapScope) g_remapScope->copied_.insert(this);
  }
  return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
  if (this != &other) {
    Release();
    object_ = other.object_;
    life_ = other.life_;
    other.object_ = nullptr;
    other.life_ = nullptr;
    if (g_remapScope && g_remapScope->copied_.erase(&other)) g_remapScope->copied_.insert(this);
  }
  return *this;
}

RefBase::~RefBase() {
  Release();
  // Without this, Remap would write through the address of a destroyed reference.
  if (g_remapScope) g_remapScope->copied_.erase(this);
}

void RefBase::Reset(Object* object) {
  LifeToken* life = object ? object->life_ : nullptr;
  if (life) ++life->refs_;
  Release();
  object_ = object;
  life_ = life;
}

void RefBase::Release() {
  if (life_ && --life_->refs_ == 0) delete life_;
  object_ = nullptr;
  life_ = nullptr;
}

RefRemapScope::RefRemapScope() { g_remapScope = this; }
RefRemapScope::~RefRemapScope() { g_remapScope = nullptr; }

void RefRemapScope::Remap(const std::unordered_map<const Object*, Object*>& originalToCopy) {
  g_remapScope = nullptr;  // the remapping itself copies nothing worth recording
  for (RefBase* ref : copied_) {
    auto it = originalToCopy.find(ref->object_);
    // References to objects outside the map keep their target. Only the address is compared, so
    // object_ is not dereferenced here.
    if (it != originalToCopy.end()) ref->Reset(it->second);
  }
  copied_.clear();
  g_remapScope = this;
}

}  // namespace engine
