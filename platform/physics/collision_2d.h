#pragma once
// What a rigid body's object hears when one of its colliders starts touching another, and what
// a trigger's object hears when a body's collider enters it.
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
  Vector2 point;
  /// Points away from the other collider, towards the one hearing of the contact.
  Vector2 normal;
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this side's collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
  std::vector<ContactPoint2D> contacts;

  const ContactPoint2D& GetContact(int index) const { return contacts.at(size_t(index)); }
};

/// Mixed into a component that wants to hear of contacts of its object's colliders.
class CollisionHandler2D {
 public:
  virtual ~CollisionHandler2D() = default;
  /// A collider of this object started touching another (a body met a static collider).
  virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

/// Mixed into a component that wants to hear of bodies entering its object's trigger colliders.
class TriggerHandler2D {
 public:
  virtual ~TriggerHandler2D() = default;
  /// A collider of a moving body started overlapping a trigger collider of this object.
  virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

}  // namespace engine
