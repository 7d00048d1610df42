#pragma once
// A walking graph of square nodes laid out on a rectangle: each node is walkable unless a
// collider on the obstacle layers overlaps the circle at its centre. Walkers move to the eight
// neighbours, diagonally only when both side neighbours are walkable too.
//
// Scanning (finding which nodes are walkable) is done in slices, so that a large graph never
// holds up a frame; until a scan finishes, the previous scan's nodes answer every question.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/pathfinding/path.h"

namespace engine {

struct NearestNode {
  bool found = false;
  Vector2Int node;
  Vector3 position;  // the node's centre
};

class GridGraph {
 public:
  // Settings: take effect at the next scan.
  int width = 0;
  int depth = 0;
  float nodeSize = 1;
  Vector2 center;
  int obstacleLayerMask = 0;
  float collisionDiameter = 0.9f;  // of a node, for the obstacle test
  float maxNearestNodeDistance = 100;

  [[nodiscard]] bool scanned() const { return !walkable_.empty(); }
  [[nodiscard]] Vector3 NodePosition(Vector2Int node) const;
  [[nodiscard]] bool IsWalkable(Vector2Int node) const;
  /// The node nearest to a point: the one holding it, or with `walkableOnly` the nearest
  /// walkable node within `maxNearestNodeDistance`.
  [[nodiscard]] NearestNode GetNearest(Vector3 point, bool walkableOnly = true) const;
  /// A shortest path between the walkable nodes nearest to the two points.
  [[nodiscard]] Path FindPath(Vector3 start, Vector3 end) const;

  void BeginScan();
  /// Scans up to `nodeBudget` more nodes; true when the scan has finished (the new nodes are live).
  bool ContinueScan(int nodeBudget);
  [[nodiscard]] float scanProgress() const;

 private:
  struct Layout {
    int width = 0, depth = 0;
    float nodeSize = 1;
    Vector2 origin;  // the lower-left corner
  };
  [[nodiscard]] bool Inside(Vector2Int node) const;
  [[nodiscard]] int Index(Vector2Int node) const { return node.y * live_.width + node.x; }
  void LabelAreas();

  Layout live_;
  std::vector<uint8_t> walkable_;
  std::vector<int> area_;  // connected parts of the walkable nodes; -1 for walls

  Layout scanning_;
  std::vector<uint8_t> scanWalkable_;
  int scanNext_ = -1;  // the next node to test; -1 when no scan runs
};

}  // namespace engine
