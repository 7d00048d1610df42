#pragma once
// The one geometric primitive of 2D physics: a convex polygon in world space, optionally
// rounded by a radius. A box is four corners, a circle one centre and a radius, a capsule a
// segment and a radius; swept shapes (for casts) are their Minkowski differences.
//
// The tests are exact for the shapes the game uses (boxes on whole-unit cells, quarter turns):
// they compare with strict inequalities and never add a tolerance, so two boxes that only share
// an edge do not overlap, and a point on a shared edge or corner belongs to exactly one side.
#include <array>
#include <optional>

#include "platform/core/math.h"

namespace engine {

struct ConvexShape2D {
  // Minkowski differences of two quads have up to 8 corners; the rest is headroom for rounding.
  static constexpr int kMaxVertices = 16;
  std::array<Vector2, kMaxVertices> vertices{};  // counter-clockwise when there are three or more
  int count = 0;
  float radius = 0;

  static ConvexShape2D Polygon(std::initializer_list<Vector2> corners);
  static ConvexShape2D Circle(Vector2 centre, float radius);
  static ConvexShape2D Capsule(Vector2 a, Vector2 b, float radius);
  /// A box of `size` centred on `centre`, turned by `degrees`.
  static ConvexShape2D Box(Vector2 centre, Vector2 size, float degrees);

  /// Puts the corners in counter-clockwise order (a mirrored transform flips them).
  void MakeCounterClockwise();
  /// The smallest axis-aligned rectangle holding the shape.
  [[nodiscard]] Rect Bounds() const;
  [[nodiscard]] Vector2 Centre() const;
};

/// Whether a point lies in the shape. A point on the boundary counts when moving it an
/// infinitesimal step towards +x (then +y) would take it inside: so cells are half-open,
/// [x, x+1) by [y, y+1), matching the grid layout's floor.
[[nodiscard]] bool ContainsPoint(const ConvexShape2D& shape, Vector2 point);

/// The point of the shape nearest to `point`: the point itself when it lies inside.
[[nodiscard]] Vector2 ClosestPoint(const ConvexShape2D& shape, Vector2 point);

/// Whether the interiors of two shapes meet (touching is not overlapping).
[[nodiscard]] bool Overlaps(const ConvexShape2D& a, const ConvexShape2D& b);

struct CastResult2D {
  float distance = 0;
  Vector2 normal;  // the surface normal where the cast met the shape
};

/// Where a ray from `origin` along the unit `direction` first enters the shape's interior,
/// within `maxDistance`; distance 0 when the origin is inside already. Grazing an edge or a
/// corner is no hit.
[[nodiscard]] std::optional<CastResult2D> RayEntry(const ConvexShape2D& shape, Vector2 origin,
                                                   Vector2 direction, float maxDistance);

/// Where `moving`, pushed along the unit `direction`, first overlaps `target`; distance 0 when
/// they overlap at the start.
[[nodiscard]] std::optional<CastResult2D> ShapeCast(const ConvexShape2D& moving, Vector2 direction,
                                                    float maxDistance, const ConvexShape2D& target);

struct Penetration2D {
  Vector2 normal;  // points from `b` towards `a`: move `a` by normal * depth to separate them
  float depth = 0;
};

/// The point of the shape farthest along `direction`.
[[nodiscard]] Vector2 SupportPoint(const ConvexShape2D& shape, Vector2 direction);

/// How deep `a` sits in `b`, when their interiors overlap.
[[nodiscard]] std::optional<Penetration2D> Penetration(const ConvexShape2D& a, const ConvexShape2D& b);

}  // namespace engine
