/*
 * Answers containment, overlap, ray, cast and penetration questions for convex shapes made of a
 * core (a point, a segment or a counter-clockwise polygon) grown by a radius. Shapes with a radius
 * are mostly handled through distances between cores, and sharp polygons through the outward
 * normals of their sides. A shape cast is reduced to a ray against the Minkowski difference of the
 * two shapes. The polygon tests rely on counter-clockwise order, which the Polygon factory
 * establishes. Shapes that merely touch do not overlap, and a shape without vertices is never hit.
 */
#include "platform/physics/convex_shape_2d.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Positive when `b` lies counter-clockwise of `a`, negative when clockwise, zero when they are
// parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The outward (unnormalised, so exact) normal of the edge from `a` to `b` of a
// counter-clockwise polygon.
Vector2 OutwardNormal(Vector2 a, Vector2 b) { return {b.y - a.y, a.x - b.x}; }

// Visits the edges of a shape's core: a point is one degenerate edge, a segment one edge, a
// polygon its sides.
template <class Visit>
void ForEachCoreEdge(const ConvexShape2D& s, Visit visit) {
  if (s.count == 1) {
    visit(s.vertices[0], s.vertices[0]);
  } else if (s.count == 2) {
    visit(s.vertices[0], s.vertices[1]);
  } else {
    // The modulo closes the loop, joining the last vertex to the first.
    for (int i = 0; i < s.count; ++i) visit(s.vertices[i], s.vertices[(i + 1) % s.count]);
  }
}

// The axes that can separate two cores: the sides of a polygon, the normal of a segment.
template <class Visit>
void ForEachCoreAxis(const ConvexShape2D& s, Visit visit) {
  // A point core adds no axis, so two points together yield none at all; Penetration has a
  // fallback for that.
  if (s.count == 2) {
    visit(OutwardNormal(s.vertices[0], s.vertices[1]));
  } else if (s.count >= 3) {
    for (int i = 0; i < s.count; ++i) visit(OutwardNormal(s.vertices[i], s.vertices[(i + 1) % s.count]));
  }
}

// The interval is scaled by the axis length, so intervals compare only along the same axis, and
// their differences are real distances only when the axis is normalised.
void Project(const ConvexShape2D& s, Vector2 axis, float& lo, float& hi) {
  lo = kInfinity;
  hi = -kInfinity;
  for (int i = 0; i < s.count; ++i) {
    float p = Vector2::Dot(axis, s.vertices[i]);
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
}

// Inside or on the boundary of a polygon core.
bool CoreContains(const ConvexShape2D& s, Vector2 p) {
  if (s.count < 3) return false;
  for (int i = 0; i < s.count; ++i) {
    Vector2 a = s.vertices[i];
    // Only the sign matters here, so the normal's length plays no part.
    if (Vector2::Dot(OutwardNormal(a, s.vertices[(i + 1) % s.count]), p - a) > 0) return false;
  }
  return true;
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
  Vector2 ab = b - a;
  float length2 = ab.sqrMagnitude();
  // Point cores arrive as an edge of zero length, which would otherwise divide by zero below.
  if (length2 == 0) return a;
  float t = std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f);
  return a + ab * t;
}

struct ClosestPoints {
  Vector2 onA, onB;
  float distance2 = kInfinity;
};

void ConsiderPair(ClosestPoints& best, Vector2 onA, Vector2 onB) {
  float d2 = (onA - onB).sqrMagnitude();
  // The strict comparison keeps the first of equally near pairs.
  if (d2 < best.distance2) best = {onA, onB, d2};
}

ClosestPoints ClosestBetweenSegments(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2) {
  float o1 = Cross(q1 - p1, p2 - p1), o2 = Cross(q1 - p1, q2 - p1);
  float o3 = Cross(q2 - p2, p1 - p2), o4 = Cross(q2 - p2, q1 - p2);
  // Each segment must have the other's ends strictly on opposite sides. For (0,0)-(2,2) and
  // (0,2)-(2,0), o1 and o2 are 4 and -4, o3 and o4 are -4 and 4, so t is 0.5 and the crossing is
  // (1,1).
  if (((o1 < 0 && o2 > 0) || (o1 > 0 && o2 < 0)) && ((o3 < 0 && o4 > 0) || (o3 > 0 && o4 < 0))) {
    float t = o3 / (o3 - o4);  // a proper crossing
    Vector2 at = p1 + (q1 - p1) * t;
    return {at, at, 0};
  }
  // Without a proper crossing, some nearest pair includes an end of one segment, so testing the
  // four ends is enough. Touching and collinear segments come through here too, with distance 0
  // where they meet.
  ClosestPoints best;
  ConsiderPair(best, p1, ClosestOnSegment(p2, q2, p1));
  ConsiderPair(best, q1, ClosestOnSegment(p2, q2, q1));
  ConsiderPair(best, ClosestOnSegment(p1, q1, p2), p2);
  ConsiderPair(best, ClosestOnSegment(p1, q1, q2), q2);
  return best;
}

// The nearest points of two cores; distance 0 when they touch or one holds the other.
ClosestPoints ClosestBetweenCores(const ConvexShape2D& a, const ConvexShape2D& b) {
  // One vertex is enough to detect a core lying wholly inside the other; a partial overlap shows
  // up as crossing edges below. Both cores need at least one vertex, which the callers check
  // first.
  if (CoreContains(a, b.vertices[0])) return {b.vertices[0], b.vertices[0], 0};
  if (CoreContains(b, a.vertices[0])) return {a.vertices[0], a.vertices[0], 0};
  ClosestPoints best;
  ForEachCoreEdge(a, [&](Vector2 p1, Vector2 q1) {
    ForEachCoreEdge(b, [&](Vector2 p2, Vector2 q2) {
      ClosestPoints pair = ClosestBetweenSegments(p1, q1, p2, q2);
      if (pair.distance2 < best.distance2) best = pair;
    });
  });
  return best;
}

Vector2 ClosestOnCore(const ConvexShape2D& s, Vector2 p) {
  if (CoreContains(s, p)) return p;
  Vector2 best = s.vertices[0];
  float bestD2 = kInfinity;
  ForEachCoreEdge(s, [&](Vector2 a, Vector2 b) {
    Vector2 q = ClosestOnSegment(a, b, p);
    float d2 = (q - p).sqrMagnitude();
    if (d2 < bestD2) {
      bestD2 = d2;
      best = q;
    }
  });
  return best;
}

// True when the step (1, tiny) from a boundary point goes to the side `inward` points to.
bool NudgeGoesInward(Vector2 inward) { return inward.x > 0 || (inward.x == 0 && inward.y > 0); }

// The Minkowski difference target - moving, as a convex hull: the set of offsets at which the
// moving shape's reference point lies when the two overlap.
ConvexShape2D MinkowskiDifference(const ConvexShape2D& target, const ConvexShape2D& moving) {
  // Every pair of vertices makes a point, so two four-cornered boxes need room for 16.
  assert(target.count * moving.count <= ConvexShape2D::kMaxVertices);
  std::array<Vector2, ConvexShape2D::kMaxVertices> points;
  int n = 0;
  for (int i = 0; i < target.count; ++i) {
    for (int j = 0; j < moving.count; ++j) points[n++] = target.vertices[i] - moving.vertices[j];
  }
  // The chain below needs its points ordered by x, then y.
  std::sort(points.begin(), points.begin() + n,
            [](Vector2 l, Vector2 r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
  // Andrew's monotone chain; collinear points are dropped.
  ConvexShape2D hull;
  // The hull covers the cores alone; the radii simply add up around it.
  hull.radius = target.radius + moving.radius;
  std::array<Vector2, 2 * ConvexShape2D::kMaxVertices> chain;
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && Cross(chain[k - 1] - chain[k - 2], points[i] - chain[k - 2]) <= 0) --k;
    chain[k++] = points[i];
  }
  // Returns along the upper side. The bound `lower` keeps it from popping points of the finished
  // lower side.
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross(chain[k - 1] - chain[k - 2], points[i] - chain[k - 2]) <= 0) --k;
    chain[k++] = points[i];
  }
  // The walk ends on the point it began with, so that repeat is not counted.
  int count = n == 1 ? 1 : k - 1;
  // When all points coincide, the chain still holds two equal ones, which must become a point and
  // not a segment without length.
  if (count == 2 && chain[0] == chain[1]) count = 1;
  hull.count = std::min(count, ConvexShape2D::kMaxVertices);
  std::copy(chain.begin(), chain.begin() + hull.count, hull.vertices.begin());
  return hull;
}

}  // namespace

ConvexShape2D ConvexShape2D::Polygon(std::initializer_list<Vector2> corners) {
  assert(corners.size() <= size_t(kMaxVertices));
  ConvexShape2D s;
  for (Vector2 c : corners) s.vertices[s.count++] = c;
  // Corners must follow one another around the outline, but either direction will do; a mirrored
  // transform, for instance, reverses it.
  s.MakeCounterClockwise();
  return s;
}

ConvexShape2D ConvexShape2D::Circle(Vector2 centre, float radius) {
  ConvexShape2D s;
  s.vertices[0] = centre;
  s.count = 1;
  s.radius = radius;
  return s;
}

ConvexShape2D ConvexShape2D::Capsule(Vector2 a, Vector2 b, float radius) {
  // Keeps segments from having zero length, since their normals could not be normalised.
  if (a == b) return Circle(a, radius);
  ConvexShape2D s;
  s.vertices[0] = a;
  s.vertices[1] = b;
  s.count = 2;
  s.radius = radius;
  return s;
}

ConvexShape2D ConvexShape2D::Box(Vector2 centre, Vector2 size, float degrees) {
  float rad = degrees * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  // Exact quarter turns keep boxes on the grid exact (as transforms do).
  if (std::fabs(cs) < 1e-6f) cs = 0;
  if (std::fabs(sn) < 1e-6f) sn = 0;
  // Turns the corner about the centre: at 90 degrees the offset (1, 0.5) becomes (-0.5, 1).
  auto corner = [&](float x, float y) { return Vector2{centre.x + cs * x - sn * y, centre.y + sn * x + cs * y}; };
  float hx = size.x / 2, hy = size.y / 2;
  return Polygon({corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy)});
}

void ConvexShape2D::MakeCounterClockwise() {
  if (count < 3) return;
  // The shoelace sum: positive for counter-clockwise corners, negative for clockwise ones.
  float twiceArea = 0;
  for (int i = 0; i < count; ++i) twiceArea += Cross(vertices[i], vertices[(i + 1) % count]);
  if (twiceArea < 0) std::reverse(vertices.begin(), vertices.begin() + count);
}

Rect ConvexShape2D::Bounds() const {
  if (count == 0) return {};
  Vector2 lo = vertices[0], hi = vertices[0];
  for (int i = 1; i < count; ++i) {
    lo = {std::min(lo.x, vertices[i].x), std::min(lo.y, vertices[i].y)};
    hi = {std::max(hi.x, vertices[i].x), std::max(hi.y, vertices[i].y)};
  }
  return {lo.x - radius, lo.y - radius, hi.x - lo.x + 2 * radius, hi.y - lo.y + 2 * radius};
}

Vector2 ConvexShape2D::Centre() const {
  Vector2 sum;
  for (int i = 0; i < count; ++i) sum += vertices[i];
  // The average of the vertices, which for a general polygon differs from the centroid of its
  // area.
  return count ? sum / float(count) : sum;
}

bool ContainsPoint(const ConvexShape2D& shape, Vector2 point) {
  if (shape.count == 0) return false;
  if (shape.radius == 0) {
    if (shape.count < 3) return false;
    for (int i = 0; i < shape.count; ++i) {
      Vector2 a = shape.vertices[i];
      Vector2 n = OutwardNormal(a, shape.vertices[(i + 1) % shape.count]);
      float side = Vector2::Dot(n, point - a);
      // A point on an edge counts only if a tiny step to the right, or up along a vertical tie,
      // enters the shape. The square from (0,0) to (1,1) thus holds (0,0.5) but not (1,0.5), and a
      // point on the edge between two adjoining squares belongs to just one.
      if (side > 0 || (side == 0 && !NudgeGoesInward(-n))) return false;
    }
    return true;
  }
  Vector2 q = ClosestOnCore(shape, point);
  float d2 = (q - point).sqrMagnitude(), r2 = shape.radius * shape.radius;
  // The same edge rule for round shapes: a circle of radius 1 at the origin holds (-1,0) but not
  // (1,0).
  return d2 < r2 || (d2 == r2 && NudgeGoesInward(q - point));
}

Vector2 ClosestPoint(const ConvexShape2D& shape, Vector2 point) {
  if (shape.count == 0) return point;
  const Vector2 core = ClosestOnCore(shape, point);
  const Vector2 out = point - core;
  const float distance = out.magnitude();
  // Also covers a point on the core itself, where the division below would be by zero.
  if (distance <= shape.radius) return point;
  return core + out * (shape.radius / distance);
}

bool Overlaps(const ConvexShape2D& a, const ConvexShape2D& b) {
  if (a.count == 0 || b.count == 0) return false;
  float reach = a.radius + b.radius;
  // Strict, so circles of radius 1 with centres 2 apart only touch: 4 < 4 fails.
  if (reach > 0) return ClosestBetweenCores(a, b).distance2 < reach * reach;
  if (a.count < 3 || b.count < 3) return false;  // a bare point or segment has no interior
  bool separated = false;
  auto test = [&](Vector2 axis) {
    float loA, hiA, loB, hiB;
    Project(a, axis, loA, hiA);
    Project(b, axis, loB, hiB);
    // Convex polygons are disjoint exactly when some side's normal separates them; equal ends mean
    // they only share a boundary.
    if (hiA <= loB || hiB <= loA) separated = true;
  };
  ForEachCoreAxis(a, test);
  if (!separated) ForEachCoreAxis(b, test);
  return !separated;
}

// `direction` must have unit length: the quadratic for the corner arcs leaves out its squared
// length, and the result is read as a distance.
std::optional<CastResult2D> RayEntry(const ConvexShape2D& shape, Vector2 origin, Vector2 direction,
                                     float maxDistance) {
  if (shape.count == 0) return std::nullopt;
  if (shape.radius == 0) {
    if (shape.count < 3) return std::nullopt;
    // Clip the ray against every side's open half-plane.
    float enter = -kInfinity, exit = kInfinity;
    Vector2 enterNormal;
    for (int i = 0; i < shape.count; ++i) {
      Vector2 a = shape.vertices[i];
      Vector2 n = OutwardNormal(a, shape.vertices[(i + 1) % shape.count]);
      float side = Vector2::Dot(n, origin - a), rate = Vector2::Dot(n, direction);
      // The ray runs parallel to this side, so it either stays outside for good or is not limited
      // by it.
      if (rate == 0) {
        if (side >= 0) return std::nullopt;
        continue;
      }
      // For the box from (2,-1) to (4,1) and a ray from the origin along +x, the left side gives 4
      // / 2 = 2 as entry and the right side 8 / 2 = 4 as exit, so the hit is at 2 with normal
      // (-1,0).
      float t = -side / rate;
      if (rate < 0 && t > enter) {
        enter = t;
        enterNormal = n;
      } else if (rate > 0 && t < exit) {
        exit = t;
      }
    }
    // Rejects a ray that leaves one side's half-plane before entering another's, and a shape lying
    // wholly behind the origin.
    if (!(enter < exit) || exit <= 0) return std::nullopt;
    // Starting inside counts as an immediate hit, with a normal facing back along the ray.
    if (enter < 0) return CastResult2D{0, -direction};
    if (!(enter < maxDistance)) return std::nullopt;
    return CastResult2D{enter, enterNormal.normalized()};
  }
  float r = shape.radius;
  if ((ClosestOnCore(shape, origin) - origin).sqrMagnitude() < r * r) return CastResult2D{0, -direction};
  // The boundary of a rounded shape is its sides pushed out by the radius and an arc at every
  // corner; the first of those crossed inwards is the entry.
  std::optional<CastResult2D> best;
  auto consider = [&](float t, Vector2 normal) {
    if (t >= 0 && t < maxDistance && (!best || t < best->distance)) best = CastResult2D{t, normal};
  };
  for (int i = 0; i < shape.count; ++i) {
    Vector2 v = shape.vertices[i];
    float b = Vector2::Dot(origin - v, direction), c = (origin - v).sqrMagnitude() - r * r;
    // A root of zero is a grazing ray and no hit. For radius 1 at (3,0) and a ray from the origin
    // along +x, b is -3 and c is 8, so disc is 1 and the smaller root, 3 - 1 = 2, is the entry.
    float disc = b * b - c;
    if (disc <= 0) continue;
    float t = -b - std::sqrt(disc);
    // Testing the whole circle does no harm: it lies within the shape, so a ray from outside
    // cannot reach its inner part before the true boundary.
    consider(t, (origin + direction * t - v) / r);
  }
  auto side = [&](Vector2 a, Vector2 b, Vector2 n) {
    n = n.normalized();
    float rate = Vector2::Dot(n, direction);
    if (rate >= 0) return;
    // Solves for the distance at which the ray is exactly `r` in front of the side's line.
    float t = (r - Vector2::Dot(n, origin - a)) / rate;
    Vector2 along = b - a;
    // Position along the side as a fraction; beyond 0 to 1 the corner arcs take over.
    float s = Vector2::Dot(origin + direction * t - a, along) / along.sqrMagnitude();
    if (s >= 0 && s <= 1) consider(t, n);
  };
  if (shape.count == 2) {
    Vector2 n = OutwardNormal(shape.vertices[0], shape.vertices[1]);
    // A capsule has no inside to its segment, so both faces are tried.
    side(shape.vertices[0], shape.vertices[1], n);
    side(shape.vertices[0], shape.vertices[1], -n);
  } else if (shape.count >= 3) {
    ForEachCoreEdge(shape, [&](Vector2 a, Vector2 b) { side(a, b, OutwardNormal(a, b)); });
  }
  return best;
}

std::optional<CastResult2D> ShapeCast(const ConvexShape2D& moving, Vector2 direction, float maxDistance,
                                      const ConvexShape2D& target) {
  if (moving.count == 0 || target.count == 0) return std::nullopt;
  // The ray starts at zero, the moving shape's present offset. A unit box at the origin cast along
  // +x at one centred on (3,0) meets a hull spanning x from 2 to 4, and so travels 2.
  return RayEntry(MinkowskiDifference(target, moving), Vector2::zero(), direction, maxDistance);
}

Vector2 SupportPoint(const ConvexShape2D& shape, Vector2 direction) {
  Vector2 best = shape.vertices[0];
  for (int i = 1; i < shape.count; ++i) {
    if (Vector2::Dot(shape.vertices[i], direction) > Vector2::Dot(best, direction)) best = shape.vertices[i];
  }
  // The radius is added along the direction, whatever its length; equally far vertices keep the
  // earlier one.
  return best + direction.normalized() * shape.radius;
}

std::optional<Penetration2D> Penetration(const ConvexShape2D& a, const ConvexShape2D& b) {
  if (a.count == 0 || b.count == 0) return std::nullopt;
  float reach = a.radius + b.radius;
  if (reach > 0) {
    ClosestPoints closest = ClosestBetweenCores(a, b);
    if (closest.distance2 >= reach * reach) return std::nullopt;
    // Only the rounded rims overlap, so the way out runs from b's nearest point to a's. Circles of
    // radius 1 with centres 1.5 apart give a depth of 0.5.
    if (closest.distance2 > 0) {
      float d = std::sqrt(closest.distance2);
      return Penetration2D{(closest.onA - closest.onB) / d, reach - d};
    }
  } else if (!Overlaps(a, b)) {
    return std::nullopt;
  }
  // The cores meet: push out along the axis of least overlap.
  std::optional<Penetration2D> best;
  auto test = [&](Vector2 axis) {
    // Depths are compared between axes, so unlike in Overlaps each must have unit length.
    axis = axis.normalized();
    float loA, hiA, loB, hiB;
    Project(a, axis, loA, hiA);
    Project(b, axis, loB, hiB);
    // The moves that clear `a` along the axis and against it. With `a` spanning 0 to 2 and `b` 1
    // to 5, these are 5 and 1, so `a` is pushed against the axis by 1, plus the reach.
    float pushUp = hiB - loA, pushDown = hiA - loB;
    float depth = std::min(pushUp, pushDown) + reach;
    if (!best || depth < best->depth) best = Penetration2D{pushUp <= pushDown ? axis : -axis, depth};
  };
  ForEachCoreAxis(a, test);
  ForEachCoreAxis(b, test);
  // Two coinciding points offer no axis, so up is chosen and the full reach separates them.
  if (!best) best = Penetration2D{Vector2::up(), reach};
  return best;
}

}  // namespace engine
