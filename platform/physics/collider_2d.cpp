/*
 * Turns collider settings and the object's transform into world-space convex shapes, and keeps the
 * physics world's entry for each collider current. Enabling adds the collider to the world and
 * disabling removes it. In between, setters report a change through ShapeChanged, and worldShape
 * reads the world's copy, which bounds and point tests build on.
 */
#include "platform/physics/collider_2d.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {

// The slot is left out, so a copy starts unregistered at -1 instead of sharing the original's
// entry.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), isTrigger(other.isTrigger), sharedMaterial(other.sharedMaterial), offset_(other.offset_) {}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::OnEnable() { PhysicsWorld2D::Get().Add(*this); }

void Collider2D::OnDisable() {
  if (auto* world = Engine::current().FindService<PhysicsWorld2D>()) world->Remove(*this);
}

void Collider2D::ShapeChanged() {
  // An unregistered collider has no entry to refresh; worldShape computes its shape on demand.
  if (slot_ >= 0) PhysicsWorld2D::Get().MarkStale(*this);
}

PhysicsMaterial2D Collider2D::material() const {
  if (sharedMaterial) return *sharedMaterial;
  const Rigidbody2D* body = attachedRigidbody();
  return body && body->sharedMaterial ? *body->sharedMaterial : PhysicsMaterial2D{};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (auto* body = dynamic_cast<Rigidbody2D*>(c.get()); body && body->enabled()) return body;
    }
  }
  return nullptr;
}

ConvexShape2D Collider2D::worldShape() const {
  return slot_ >= 0 ? PhysicsWorld2D::Get().ShapeOf(*this) : ComputeWorldShape();
}

Rect Collider2D::bounds() const { return worldShape().Bounds(); }

bool Collider2D::OverlapPoint(Vector2 point) const { return ContainsPoint(worldShape(), point); }

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

ConvexShape2D BoxCollider2D::ComputeWorldShape() const {
  const Transform& t = transform();
  Vector2 o = offset(), h = size_ / 2;
  // Each corner goes through the full transform, so turn and scale are both included.
  auto corner = [&](float x, float y) { return Vector2(t.TransformPoint(Vector2{o.x + x, o.y + y})); };
  return ConvexShape2D::Polygon({corner(-h.x, -h.y), corner(h.x, -h.y), corner(h.x, h.y), corner(-h.x, h.y)});
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

ConvexShape2D CircleCollider2D::ComputeWorldShape() const {
  Vector3 scale = transform().lossyScale();
  // Absolute values keep mirrored objects positive: scale (-3, 2) with radius 0.5 gives 1.5.
  float grow = std::max(std::fabs(scale.x), std::fabs(scale.y));
  return ConvexShape2D::Circle(transform().TransformPoint(offset()), radius_ * grow);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

ConvexShape2D CapsuleCollider2D::ComputeWorldShape() const {
  const Transform& t = transform();
  Vector3 scale = t.lossyScale();
  float width = size_.x * std::fabs(scale.x), height = size_.y * std::fabs(scale.y);
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float radius = (vertical ? width : height) / 2;
  // Half the distance between the cap centres. A vertical 0.5 by 1 capsule at scale 1 has radius
  // 0.25 and half 0.25; a vertical 2 by 1 one would give -0.5, which is clamped to 0 and makes a
  // circle of radius 1.
  float half = std::max(0.0f, (vertical ? height : width) / 2 - radius);
  Vector2 centre = t.TransformPoint(offset());
  Vector2 axis = vertical ? Vector2(t.up()) : Vector2(t.right());
  return ConvexShape2D::Capsule(centre - axis * half, centre + axis * half, radius);
}

}  // namespace engine
