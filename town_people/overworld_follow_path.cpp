/*
 * Plans a route over whole-number cells and walks it point by point, choosing a move animation for
 * each leg. FindNewPath rounds both ends and searches with Acceptable as the cost, then hands the
 * points to SetNewPath. Update moves towards the front of `paths` and removes it on arrival, so an
 * empty list means the walk is over. The tile map found in Start only affects cost: without it,
 * open cells all cost the same.
 */
#include "town_people/overworld_follow_path.h"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/tilemap.h"

namespace {

constexpr std::array<std::string_view, 8> kDirections{"n", "s", "e", "w", "ne", "nw", "se", "sw"};

/// The nearest whole numbers, halves to the even one.
engine::Vector2 ToCell(engine::Vector2 point) { return {std::rint(point.x), std::rint(point.y)}; }

}  // namespace

void Overworld_FollowPath::Start() {
  if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>();
  if (engine::GameObject* map = engine::GameObject::FindWithTag("Overworld_Tilemap")) tilemap = map->GetComponent<engine::Tilemap>();
}

// Cells out of reach or under a collider are walls. A cell with no tile is still walkable at the
// higher cost. The name test is case-sensitive and matches anywhere: "stone_path" costs 1, "Path"
// costs 5.
int Overworld_FollowPath::Acceptable(PathFinding::Location& location, bool) const {
  const engine::Vector3 at = transform().position();
  if (engine::Vector2::Distance(location.position, {at.x, at.y}) > kSearchReach) return -1;
  if (!engine::Physics2D::OverlapPointAll(location.position).empty()) return -1;
  if (!tilemap) return kOtherTileCost;
  const engine::TilePtr tile = tilemap->GetTile(tilemap->WorldToCell({location.position.x, location.position.y, 0}));
  return tile && tile->name.find("path") != std::string::npos ? kPathTileCost : kOtherTileCost;
}

void Overworld_FollowPath::FindNewPath(engine::Vector2 dest) {
  const engine::Vector3 at = transform().position();
  const engine::Vector2 start = ToCell({at.x, at.y});
  const engine::Vector2 end = ToCell(dest);
  std::vector<engine::Vector2> found;
  const auto cost = [this](PathFinding::Location& location, bool isDest) { return Acceptable(location, isDest); };
  if (!PathFinding::FindPathRanked(start, end, cost, found, kDirections)) return;
  // Adding the end before removing the first point keeps the erase valid even when `found` is
  // empty. Found points (0, 0), (1, 0) with an end of (2, 0) become (1, 0), (2, 0).
  found.push_back(end);
  found.erase(found.begin());
  SetNewPath(std::move(found));
}

void Overworld_FollowPath::SetNewPath(std::vector<engine::Vector2> points) {
  paths = std::move(points);
  if (!paths.empty()) SetAnimation(paths.front());
}

void Overworld_FollowPath::Update() {
  if (paths.empty()) return;
  const engine::Vector3 at = transform().position();
  const engine::Vector2 here{at.x, at.y};
  const engine::Vector2 next = paths.front();
  // Within 0.1 the point counts as reached, and that frame only removes it. isMoving is therefore
  // briefly false at each point, so the end of the walk is told by ReachedDestination.
  if (engine::Vector2::Distance(here, next) > 0.1f) {
    const engine::Vector2 moved = engine::Vector2::MoveTowards(here, next, speed * engine::Time::deltaTime());
    transform().SetPosition({moved.x, moved.y, 0});
    isMoving = true;
    return;
  }
  isMoving = false;
  paths.erase(paths.begin());
  if (!paths.empty()) SetAnimation(paths.front());
}

// Vertical wins once the height differs by more than 0.25: from (2, 3), a point at (3, 4) plays
// "move_up", while (3, 3.1) plays "move_right". A point level with the walker and at the same x
// keeps the current look.
void Overworld_FollowPath::SetAnimation(engine::Vector2 point) {
  if (!animator) return;
  const engine::Vector3 at = transform().position();
  if (point.y > at.y + 0.25f) animator->Play("move_up");
  else if (point.y < at.y - 0.25f) animator->Play("move_down");
  else if (point.x < at.x) animator->Play("move_left");
  else if (point.x > at.x) animator->Play("move_right");
}
