#pragma once
// Overworld_FollowPath: a simpler town walker that plans on the town's tile map itself, cell by
// cell, treating anything with a collider as a wall and preferring the "path" tiles.
#include <vector>

#include "backpack/path_finding.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class Tilemap;
}  // namespace engine

class Overworld_FollowPath : public engine::Cloneable<Overworld_FollowPath> {
 public:
  /// Cells farther than this from the walker are out of the search.
  static constexpr float kSearchReach = 500;
  static constexpr int kPathTileCost = 1;
  static constexpr int kOtherTileCost = 5;

  /// The points still to walk, the next first.
  std::vector<engine::Vector2> paths;
  float speed = 10;
  bool isMoving = false;
  engine::Ref<engine::Animator> animator;
  /// The tile map of the object tagged "Overworld_Tilemap".
  engine::Ref<engine::Tilemap> tilemap;

  /// Plans from the walker's cell to the cell of `dest` and walks it; nothing changes when no
  /// way is found.
  void FindNewPath(engine::Vector2 dest);
  void SetNewPath(std::vector<engine::Vector2> points);
  [[nodiscard]] bool ReachedDestination() const { return paths.empty(); }
  /// The cost of stepping onto a cell: -1 for a wall.
  [[nodiscard]] int Acceptable(PathFinding::Location& location, bool isDest) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetAnimation(engine::Vector2 point);
};
