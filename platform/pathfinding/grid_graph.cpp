/*
 * Keeps a grid of walkable and blocked nodes, built from physics overlap tests, and finds shortest
 * paths across it. A scan fills its own buffers over several ContinueScan calls, while queries go
 * on using the last finished grid; the final call swaps the new one in and labels its connected
 * areas. FindPath snaps both ends to nodes, compares their area labels to reject unreachable goals
 * cheaply, and only then searches.
 */
#include "platform/pathfinding/grid_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <tuple>

#include "platform/physics/physics_2d.h"

namespace engine {

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

// Neighbour steps in a fixed order: the search's ties, and so its paths, never vary.
constexpr Vector2Int kSteps[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

int Heuristic(Vector2Int a, Vector2Int b) {
  // The exact cost on an open grid: diagonals cover the shorter side and straight steps the rest.
  // For dx 5 and dy 2 that is 50 + 8 = 58, the same as two diagonals (28) and three straights
  // (30). It never overestimates, which the early stop in FindPath relies on.
  int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
}

}  // namespace

bool GridGraph::Inside(Vector2Int n) const { return n.x >= 0 && n.y >= 0 && n.x < live_.width && n.y < live_.depth; }

Vector3 GridGraph::NodePosition(Vector2Int node) const {
  return {live_.origin.x + (float(node.x) + 0.5f) * live_.nodeSize,
          live_.origin.y + (float(node.y) + 0.5f) * live_.nodeSize, 0};
}

// Nodes off the grid count as blocked, so callers can test neighbours without a bounds check.
// Inside has to come first, as it guards the array access.
bool GridGraph::IsWalkable(Vector2Int node) const { return Inside(node) && walkable_[size_t(Index(node))]; }

NearestNode GridGraph::GetNearest(Vector3 point, bool walkableOnly) const {
  if (!scanned()) return {};
  auto clampedCell = [&](float v, float origin, int count) {
    // The range is tested on the float because converting an out-of-range float to int is
    // undefined. With origin 0, node size 1 and 10 cells, 3.7 gives 3, 25 gives 9 and -2 gives 0.
    float f = std::floor((v - origin) / live_.nodeSize);
    if (!(f >= 0)) return 0;  // also for NaN
    return f >= float(count - 1) ? count - 1 : int(f);
  };
  Vector2Int home{clampedCell(point.x, live_.origin.x, live_.width), clampedCell(point.y, live_.origin.y, live_.depth)};
  // The distance limit applies to the ring search below, not to this early return.
  if (!walkableOnly || IsWalkable(home)) return {true, home, NodePosition(home)};
  // Rings of growing distance around the home node; a node on ring r lies at least
  // (r - 1) node sizes from the point, which ends the search.
  NearestNode best;
  float bestDistance2 = maxNearestNodeDistance * maxNearestNodeDistance;
  int maxRing = std::max(live_.width, live_.depth);
  for (int r = 1; r <= maxRing; ++r) {
    float bound = float(r - 1) * live_.nodeSize;
    if (bound * bound > bestDistance2) break;
    for (int y = home.y - r; y <= home.y + r; ++y) {
      bool edgeRow = y == home.y - r || y == home.y + r;
      // Top and bottom rows are walked in full, the rows between only at their two ends. Ring 2
      // thus visits 5 + 5 + 3 * 2 = 16 nodes.
      for (int x = home.x - r; x <= home.x + r; x += edgeRow ? 1 : 2 * r) {
        Vector2Int n{x, y};
        if (!IsWalkable(n)) continue;
        Vector3 at = NodePosition(n);
        float d2 = Vector2(at - point).sqrMagnitude();
        // Equal distances go to the lower index, which keeps the result independent of the
        // visiting order. Because a tie needs an earlier find, a node exactly at the maximum
        // distance is not accepted.
        if (d2 < bestDistance2 || (d2 == bestDistance2 && best.found && Index(n) < Index(best.node))) {
          best = {true, n, at};
          bestDistance2 = d2;
        }
      }
    }
  }
  return best;
}

Path GridGraph::FindPath(Vector3 start, Vector3 end) const {
  Path path;
  path.state = PathState::Error;
  NearestNode from = GetNearest(start), to = GetNearest(end);
  if (!scanned()) {
    path.errorLog = "the walking graph has not been scanned";
  } else if (!from.found || !to.found) {
    path.errorLog = std::string("no walkable node near the ") + (from.found ? "goal" : "start");
  } else if (area_[size_t(Index(from.node))] != area_[size_t(Index(to.node))]) {
    path.errorLog = "the goal cannot be reached from the start";
  }
  if (!path.errorLog.empty()) return path;

  // A* over the nodes with whole-number costs; ties go to the lower heuristic, then the lower
  // node index.
  size_t count = walkable_.size();
  std::vector<int> cost(count, std::numeric_limits<int>::max());
  std::vector<int> cameFrom(count, -1);
  using Open = std::tuple<int, int, int>;  // estimate, heuristic, node
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  int goal = Index(to.node);
  cost[size_t(Index(from.node))] = 0;
  open.emplace(Heuristic(from.node, to.node), Heuristic(from.node, to.node), Index(from.node));
  while (!open.empty()) {
    auto [estimate, h, index] = open.top();
    open.pop();
    int g = estimate - h;
    // The queue cannot lower an entry in place, so a cheaper route pushes the node again. An entry
    // pushed at 34 before a route of 28 was found no longer matches cost and is passed over.
    if (g != cost[size_t(index)]) continue;  // a stale entry
    if (index == goal) break;
    Vector2Int at{index % live_.width, index / live_.width};
    for (Vector2Int step : kSteps) {
      Vector2Int next = at + step;
      if (!IsWalkable(next)) continue;
      bool diagonal = step.x != 0 && step.y != 0;
      // A diagonal needs both nodes beside it free, so paths do not cut the corners of obstacles.
      // LabelAreas depends on this rule; loosening it here would make the labels wrong.
      if (diagonal && !(IsWalkable({at.x + step.x, at.y}) && IsWalkable({at.x, at.y + step.y}))) continue;
      int nextIndex = Index(next);
      int nextCost = g + (diagonal ? kDiagonalCost : kStraightCost);
      if (nextCost >= cost[size_t(nextIndex)]) continue;
      cost[size_t(nextIndex)] = nextCost;
      cameFrom[size_t(nextIndex)] = index;
      int nextH = Heuristic(next, to.node);
      open.emplace(nextCost + nextH, nextH, nextIndex);
    }
  }
  // Walks back from the goal to the start, whose cameFrom stays -1 because no route beats its cost
  // of 0. The points are node centres, not the exact start and end passed in; equal nodes give a
  // single point.
  for (int i = goal; i != -1; i = cameFrom[size_t(i)]) {
    path.vectorPath.push_back(NodePosition({i % live_.width, i / live_.width}));
  }
  std::reverse(path.vectorPath.begin(), path.vectorPath.end());
  path.state = PathState::Complete;
  return path;
}

void GridGraph::BeginScan() {
  // A node size of zero or less becomes 1 and negative dimensions become 0. The origin is the
  // lower left corner: 10 nodes of size 2 around x = 0 start at -10.
  float size = nodeSize > 0 ? nodeSize : 1;
  int w = std::max(0, width), d = std::max(0, depth);
  scanning_ = {w, d, size, {center.x - float(w) * size / 2, center.y - float(d) * size / 2}};
  scanWalkable_.assign(size_t(w) * size_t(d), 0);
  scanNext_ = 0;
}

bool GridGraph::ContinueScan(int nodeBudget) {
  // A negative scanNext_ means no scan is under way, which counts as done.
  if (scanNext_ < 0) return true;
  int total = int(scanWalkable_.size());
  float radius = collisionDiameter * scanning_.nodeSize / 2;
  // At least one node is tested per call, so a budget of 0 still makes progress. With 250 nodes
  // and a budget of 100, the calls stop at 100, 200 and 250.
  for (int end = std::min(total, scanNext_ + std::max(1, nodeBudget)); scanNext_ < end; ++scanNext_) {
    Vector2 at{scanning_.origin.x + (float(scanNext_ % scanning_.width) + 0.5f) * scanning_.nodeSize,
               scanning_.origin.y + (float(scanNext_ / scanning_.width) + 0.5f) * scanning_.nodeSize};
    scanWalkable_[size_t(scanNext_)] =
        obstacleLayerMask == 0 || Physics2D::OverlapCircle(at, radius, obstacleLayerMask) == nullptr;
  }
  if (scanNext_ < total) return false;
  // Dimensions, walkable flags and areas change within one call because node indices depend on the
  // live width. LabelAreas comes last, as it reads the other two.
  live_ = scanning_;
  walkable_.swap(scanWalkable_);
  scanWalkable_.clear();
  scanNext_ = -1;
  LabelAreas();
  return true;
}

float GridGraph::scanProgress() const {
  if (scanNext_ < 0) return 1;
  // An empty grid reports 0 until ContinueScan finishes it, which avoids dividing by zero.
  return scanWalkable_.empty() ? 0 : float(scanNext_) / float(scanWalkable_.size());
}

void GridGraph::LabelAreas() {
  // Diagonal steps need both side neighbours walkable, so straight steps alone connect the
  // same nodes.
  area_.assign(walkable_.size(), -1);
  int label = 0;
  std::vector<int> frontier;
  for (size_t seed = 0; seed < walkable_.size(); ++seed) {
    if (!walkable_[seed] || area_[seed] >= 0) continue;
    // Nodes are labelled when they enter the frontier, not when they leave it, so each enters
    // once. Blocked nodes keep -1.
    area_[seed] = label;
    frontier.assign(1, int(seed));
    while (!frontier.empty()) {
      int index = frontier.back();
      frontier.pop_back();
      Vector2Int at{index % live_.width, index / live_.width};
      for (int s = 0; s < 4; ++s) {  // the straight steps come first in kSteps
        Vector2Int next = at + kSteps[s];
        if (!IsWalkable(next) || area_[size_t(Index(next))] >= 0) continue;
        area_[size_t(Index(next))] = label;
        frontier.push_back(Index(next));
      }
    }
    ++label;
  }
}

}  // namespace engine
