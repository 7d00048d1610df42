#pragma once
// 2D colliders: the shapes physics queries find and rigid bodies land on.
//
// A collider takes part while it is enabled on an active object. Its shape follows its
// transform (position, z turn, scale) and its offset; the physics world refreshes it only when
// one of those changed. Its layer is its object's layer.
//
// Pointer presses reach an object through its colliders (collider_pointer_input.h), and contacts
// of its body with static colliders through CollisionHandler2D (collision_2d.h).
#include "platform/core/component.h"
#include <optional>

#include "platform/physics/convex_shape_2d.h"
#include "platform/physics/physics_material_2d.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  enum class Kind { Box, Circle, Capsule };

  Collider2D() = default;
  Collider2D(const Collider2D& other);

  [[nodiscard]] virtual Kind kind() const = 0;

  /// Found by queries, but bodies pass through it.
  bool isTrigger = false;
  /// Its surface; when it has none, that of its rigid body, else a surface that does not bounce.
  std::optional<PhysicsMaterial2D> sharedMaterial;

  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  /// The enabled rigid body on this object or its nearest ancestor with one, if any.
  [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
  /// The surface contacts with it use (see sharedMaterial).
  [[nodiscard]] PhysicsMaterial2D material() const;
  /// The world-space bounding rectangle of the shape.
  [[nodiscard]] Rect bounds() const;
  /// Whether the world point lies in the shape (see ContainsPoint for points on edges).
  [[nodiscard]] bool OverlapPoint(Vector2 point) const;
  /// The point of the shape nearest to a world point (the point itself when inside).
  [[nodiscard]] Vector2 ClosestPoint(Vector2 point) const { return engine::ClosestPoint(worldShape(), point); }
  /// The shape in world space, as the queries see it.
  [[nodiscard]] ConvexShape2D worldShape() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Settings of the shape changed: the world refreshes it before the next query.
  void ShapeChanged();
  virtual ConvexShape2D ComputeWorldShape() const = 0;

 private:
  friend class PhysicsWorld2D;
  Vector2 offset_;
  int slot_ = -1;  // the physics world's entry while registered
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  Kind kind() const override { return Kind::Box; }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);

 protected:
  ConvexShape2D ComputeWorldShape() const override;

 private:
  Vector2 size_ = Vector2::one();
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  Kind kind() const override { return Kind::Circle; }
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  /// The radius grows with the larger of the two world scales, so a circle stays round.
  ConvexShape2D ComputeWorldShape() const override;

 private:
  float radius_ = 0.5f;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Cloneable<CapsuleCollider2D, Collider2D> {
 public:
  Kind kind() const override { return Kind::Capsule; }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 protected:
  ConvexShape2D ComputeWorldShape() const override;

 private:
  Vector2 size_ = {0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
