#pragma once
// 2D physics queries.
//
// Every query is exact (no tolerance is added anywhere) and returns every hit, in one order:
//   overlaps (point, box, circle): by the colliders' creation order, oldest first;
//   casts (ray, box, circle):      nearest first, equal distances by creation order.
// Interiors decide: two boxes that only share an edge do not overlap, a cast that slides along
// a collider's edge does not hit it. A point on a shared edge or corner lies in exactly one
// collider: shapes are half-open like grid cells (a unit box at the origin holds [0, 1) x [0, 1)).
// A cast with a zero direction or a zero distance is an overlap test at its start.
//
// The colliders returned are valid for the rest of the frame; keep Ref<Collider2D> for longer.
#include <limits>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  /// Where a ray met the collider; for box and circle casts, the cast shape's centre there.
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  /// The distance as a fraction of the cast's length (0 for an endless cast).
  float fraction = 0;

  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

namespace Physics2D {

inline constexpr int AllLayers = ~0;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

Vector2 gravity();
void SetGravity(Vector2 gravity);

/// Every collider holding the point.
std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
/// Every collider overlapping a box of `size` centred on `point`, turned by `angle` degrees.
std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask = AllLayers);
/// The first collider (in creation order) overlapping the circle, or null.
Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                     int layerMask = AllLayers);
/// The first hit of RaycastAll, or an empty hit.
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity, int layerMask = AllLayers);
std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                     float distance = Infinity, int layerMask = AllLayers);
/// Every collider a 3D ray meets where it crosses the collider's plane (a 2D collider lies flat
/// at its object's depth), nearest first: a ray along the depth axis finds all colliders under a
/// point, the ones in front first. A ray parallel to the planes meets none.
std::vector<RaycastHit2D> GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance = Infinity,
                                                int layerMask = AllLayers);
std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                        float distance = Infinity, int layerMask = AllLayers);

}  // namespace Physics2D

}  // namespace engine
