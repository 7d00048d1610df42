/*
 * Answers each query in two stages: the world offers the colliders whose bounds meet a search
 * rectangle, then an exact shape test keeps the true hits. Rays, box casts and circle casts share
 * one path, which turns a sweep into a rectangle and treats a cast that goes nowhere as an overlap
 * test. Candidates arrive in no useful order, so the lists are sorted before they are returned.
 * The candidate list belongs to the world and is refilled by the next search, so no loop over it
 * may start another query.
 */
#include "platform/physics/physics_2d.h"

#include <algorithm>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"

namespace engine {

Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

namespace Physics2D {

namespace {

PhysicsWorld2D& World() { return PhysicsWorld2D::Get(); }

// Instance ids stand in for creation order: the lower id counts as the older collider.
bool CreatedEarlier(const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); }

// `holds` is the exact test; `area` must enclose everything it could accept, since colliders whose
// bounds miss the area are never tested.
template <class Test>
std::vector<Collider2D*> Overlapping(const Rect& area, int layerMask, Test holds) {
  std::vector<Collider2D*> found;
  for (const auto& candidate : World().Candidates(area, layerMask)) {
    if (holds(*candidate.shape)) found.push_back(candidate.collider);
  }
  std::sort(found.begin(), found.end(), CreatedEarlier);
  return found;
}

// The area a rectangle sweeps moving `reach` along `direction`.
Rect Swept(const Rect& start, Vector2 direction, float reach) {
  // Taking the minimum and maximum of both ends handles negative directions: x from 0 to 1 moved
  // by -3 gives -3 to 1, a width of 4.
  Vector2 d = direction * reach;
  float x0 = std::min(start.xMin(), start.xMin() + d.x), x1 = std::max(start.xMax(), start.xMax() + d.x);
  float y0 = std::min(start.yMin(), start.yMin() + d.y), y1 = std::max(start.yMax(), start.yMax() + d.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Nothing lies beyond the colliders' content bounds, so an endless cast is cut there.
float UsefulReach(const Rect& start, float distance) {
  // Only the search area is cut; the exact tests still get the full distance. Without the cut, an
  // infinite reach times a zero direction component would give NaN in Swept. The start's diagonal
  // is added because the distances are measured from its centre, not from its edges.
  const Rect& content = World().contentBounds();
  Vector2 from = start.center();
  float farthest = 0;
  for (Vector2 corner : {Vector2{content.xMin(), content.yMin()}, Vector2{content.xMax(), content.yMin()},
                         Vector2{content.xMin(), content.yMax()}, Vector2{content.xMax(), content.yMax()}}) {
    farthest = std::max(farthest, Vector2::Distance(from, corner));
  }
  return std::min(distance, farthest + start.size().magnitude());
}

// A cast of `moving` (or of the point `origin` when it is null) along `direction`.
std::vector<RaycastHit2D> Cast(const ConvexShape2D* moving, Vector2 origin, Vector2 direction, float distance,
                               int layerMask) {
  Vector2 unit = direction.normalized();
  // Written as a negation so that a NaN distance also counts as still, along with zero and
  // negative ones.
  bool still = unit == Vector2::zero() || !(distance > 0);
  Rect start = moving ? moving->Bounds() : Rect{origin.x, origin.y, 0, 0};
  Rect area = still ? start : Swept(start, unit, UsefulReach(start, distance));
  bool endless = !(distance < Infinity);
  std::vector<RaycastHit2D> hits;
  for (const auto& candidate : World().Candidates(area, layerMask)) {
    const ConvexShape2D& shape = *candidate.shape;
    std::optional<CastResult2D> hit;
    // A moving shape that travels is left to ShapeCast even if it overlaps at the start, as that
    // reports distance 0 itself. A ray is checked here in both cases, so an origin inside a
    // collider gets the reversed direction as its normal.
    bool startsInside = moving ? (still && Overlaps(*moving, shape)) : ContainsPoint(shape, origin);
    if (startsInside) {
      hit = CastResult2D{0, -unit};
    } else if (!still) {
      hit = moving ? ShapeCast(*moving, unit, distance, shape) : RayEntry(shape, origin, unit, distance);
    }
    if (!hit) continue;
    hits.push_back({candidate.collider, origin + unit * hit->distance, hit->normal, hit->distance,
                    endless ? 0.0f : hit->distance / distance});
  }
  // Equal distances need the second key, or their order would depend on how the buckets were
  // walked.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance < b.distance || (a.distance == b.distance && CreatedEarlier(a.collider, b.collider));
  });
  return hits;
}

}  // namespace

Vector2 gravity() { return World().gravity; }
void SetGravity(Vector2 gravity) { World().gravity = gravity; }

std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask) {
  return Overlapping({point.x, point.y, 0, 0}, layerMask,
                     [point](const ConvexShape2D& shape) { return ContainsPoint(shape, point); });
}

std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask) {
  ConvexShape2D box = ConvexShape2D::Box(point, size, angle);
  // The bounds of the turned box are wider than the box: a unit box at 45 degrees searches a
  // square about 1.41 wide, and the exact test drops what lies only in its corners.
  return Overlapping(box.Bounds(), layerMask, [&box](const ConvexShape2D& shape) { return Overlaps(box, shape); });
}

Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask) {
  ConvexShape2D circle = ConvexShape2D::Circle(point, radius);
  Collider2D* first = nullptr;
  for (const auto& candidate : World().Candidates(circle.Bounds(), layerMask)) {
    // Keeping the oldest match so far gives the same answer as sorting the whole list and taking
    // its front.
    if (Overlaps(circle, *candidate.shape) && (!first || CreatedEarlier(candidate.collider, first))) {
      first = candidate.collider;
    }
  }
  return first;
}

std::vector<RaycastHit2D> GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> hits;
  const float length = direction.magnitude();
  // A ray with no z component never crosses a plane of constant depth, and would divide by zero
  // below.
  if (length == 0 || direction.z == 0) return hits;
  const Vector3 unit = direction / length;
  // The crossing point differs with each collider's depth, so the search takes the whole content
  // area instead of a spot under the ray.
  for (const auto& candidate : World().Candidates(World().contentBounds(), layerMask)) {
    // Distance is measured along the 3D ray, not in depth alone: from z = -10 with a unit z of
    // 0.5, a collider at z = 0 lies 20 along. Negative values are planes behind the origin.
    const float along = (candidate.collider->transform().position().z - origin.z) / unit.z;
    if (along < 0 || along > distance) continue;
    const Vector3 crossing = origin + unit * along;
    if (!ContainsPoint(*candidate.shape, {crossing.x, crossing.y})) continue;
    hits.push_back({candidate.collider, {crossing.x, crossing.y}, {}, along, distance < Infinity ? along / distance : 0});
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance < b.distance || (a.distance == b.distance && CreatedEarlier(a.collider, b.collider));
  });
  return hits;
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return Cast(nullptr, origin, direction, distance, layerMask);
}

RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  auto hits = RaycastAll(origin, direction, distance, layerMask);
  // The list is sorted nearest first, so its front is the closest hit.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                     int layerMask) {
  ConvexShape2D box = ConvexShape2D::Box(origin, size, angle);
  return Cast(&box, origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                        int layerMask) {
  ConvexShape2D circle = ConvexShape2D::Circle(origin, radius);
  return Cast(&circle, origin, direction, distance, layerMask);
}

}  // namespace Physics2D

}  // namespace engine
