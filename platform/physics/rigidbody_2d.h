#pragma once
// A 2D rigid body: moves its object by its velocity on every fixed step.
//
// Dynamic bodies fall with gravity (times `gravityScale`) and are stopped by the colliders of
// static objects (colliders without a body, or on kinematic or static bodies): on contact they
// are pushed out and lose the part of their velocity that went into the surface, or turn part of
// it back when a material bounces (physics_material_2d.h); there is no friction. A strike slower
// than 1 unit per second does not bounce, so resting bodies stay at rest. Dynamic bodies pass
// through each other. Kinematic bodies move by their velocity
// and ignore everything; static bodies stay put.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_material_2d.h"

#include <optional>

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D : public Cloneable<Rigidbody2D> {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  Vector2 velocity;             // units per second
  float angularVelocity = 0;    // degrees per second, counter-clockwise
  float gravityScale = 1;
  float drag = 0;               // linear damping per second
  float angularDrag = 0.05f;    // angular damping per second
  /// Kept for the game, which weighs bodies while they are held; contacts here are only with
  /// static colliders, where mass makes no difference.
  float mass = 1;
  /// Kept for the game, like the mass: contacts are checked along the whole travel anyway.
  CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;
  /// The surface of its colliders that have none of their own.
  std::optional<PhysicsMaterial2D> sharedMaterial;

  Vector2 position() const { return transform().position(); }
  float rotation() const { return transform().rotationZ(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
