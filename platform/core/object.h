#pragma once
// The root of everything the scene owns, and the weak handle that code keeps to it.
//
// A scene object may be destroyed while code still refers to it. Code therefore never keeps a
// raw pointer across a frame: it keeps a Ref<T>, which tests false once its object is gone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace engine {

/// Shared between an object and the Refs to it; outlives the object while any Ref remains.
/// Not atomic: objects and their Refs live on the main thread only.
class LifeToken {
 public:
  bool alive() const { return alive_; }

  // Tokens live side by side in one pool rather than scattered over the heap: every use of a
  // Ref reads one, and the hot searches read those of many objects in a row.
  static void* operator new(size_t size);
  static void operator delete(void* token);

 private:
  friend class Object;
  friend class RefBase;
  int refs_ = 1;
  bool alive_ = true;
};

class Object {
 public:
  Object();
  explicit Object(std::string objectName);
  /// A copy is a new object: same name, new identity.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  std::string name;

  uint64_t GetInstanceID() const { return instanceId_; }
  /// False once the object has been destroyed (its memory may still be held by its owner).
  bool IsAlive() const { return life_->alive(); }

 protected:
  /// Called once by the owner at the moment of destruction, before the memory is released.
  void MarkDestroyed();

 private:
  friend class RefBase;
  LifeToken* life_;
  uint64_t instanceId_;
};

/// The untyped part of a Ref: a pointer and the object's life token.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* object);
  RefBase(const RefBase& other);
  RefBase(RefBase&& other) noexcept;
  RefBase& operator=(const RefBase& other);
  RefBase& operator=(RefBase&& other) noexcept;
  ~RefBase();

  Object* object() const { return life_ && life_->alive() ? object_ : nullptr; }
  explicit operator bool() const { return object() != nullptr; }
  /// Points the handle at another object (used when a copied tree remaps its references).
  void Reset(Object* object);

 private:
  friend class RefRemapScope;
  void Release();
  Object* object_ = nullptr;
  LifeToken* life_ = nullptr;
};

/// A weak handle to a scene object: tests false once the object is destroyed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null Ref reads like a null pointer
  Ref(T* object) : RefBase(object) {}  // NOLINT: handles are taken from raw pointers freely
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(other) {}  // NOLINT: upcasts are implicit

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }  // NOLINT: reads as a pointer that turns null

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  // T* rather than const T*: with the conversion to T* above, a const T* here leaves a comparison
  // with a T* ambiguous against the built-in pointer comparison.
  friend bool operator==(const Ref& a, T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
};

/// A Ref of a derived type, or null when the object is not of that type.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.get()));
}

/// While alive, records every Ref copied on this thread, so that a copied object tree can point
/// its references at the copies (see Instantiate). Nested use is not supported.
class RefRemapScope {
 public:
  RefRemapScope();
  ~RefRemapScope();
  RefRemapScope(const RefRemapScope&) = delete;
  RefRemapScope& operator=(const RefRemapScope&) = delete;

  /// Points every recorded Ref whose target is a key of `originalToCopy` at the mapped copy.
  void Remap(const std::unordered_map<const Object*, Object*>& originalToCopy);

 private:
  friend class RefBase;
  std::unordered_set<RefBase*> copied_;
};

}  // namespace engine
