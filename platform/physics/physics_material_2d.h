#pragma once
// How a collider's surface answers a body that strikes it.
namespace engine {

struct PhysicsMaterial2D {
  /// The share of the speed into the surface that a body keeps, turned back out: 0 stops it
  /// dead, 1 bounces it back as fast as it came. A contact bounces by the livelier of its two
  /// materials.
  float bounciness = 0;
};

}  // namespace engine
