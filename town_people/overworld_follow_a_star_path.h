#pragma once
// Overworld_FollowAStarPath: the path follower every town walker carries. It asks the scene's
// path finder for a path from its feet to its goal marker, walks the waypoints it gets back a
// frame or more later, gives up on a waypoint it cannot reach, is nudged aside by what it bumps
// into, and runs its destination's interaction when the move ends.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/object_registry.h"
#include "platform/pathfinding/path.h"
#include "platform/physics/collision_2d.h"

namespace engine {
class Animator;
class PathRequester;
class Transform;
}  // namespace engine
class Overworld_InteractiveObject;
class Overworld_NPC;
class Overworld_NPC_CostumeSelector;

class Overworld_FollowAStarPath : public engine::Cloneable<Overworld_FollowAStarPath>, public engine::CollisionHandler2D {
 public:
  /// Within this of a waypoint it counts as reached.
  static constexpr float kWaypointReach = 0.25f;
  /// A waypoint not reached in this long is given up.
  static constexpr float kWaypointPatience = 1.5f;
  /// A second waypoint given up in a row ends the move.
  static constexpr int kSkipsToGiveUp = 2;
  /// The walking look changes at most this often.
  static constexpr float kLookInterval = 0.1f;
  /// The reachability test accepts a path ending nearer than this to the point asked for.
  static constexpr float kReachableWithin = 1.5f;

  bool playSFX = false;
  /// The goal marker: paths are planned to its position.
  engine::Ref<engine::Transform> target;
  float speed = 200;
  std::optional<engine::Path> path;
  engine::Ref<engine::PathRequester> seeker;
  float timeOnThisWayPoint = 0;
  int currentWaypoint = 0;
  /// How many of the last waypoints are left out.
  int earlyEnd = 0;
  bool reachedDestination = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<Overworld_NPC_CostumeSelector> overworld_NPC_CostumeSelector;
  float timeSinceLastDirectionChange = 0;
  /// The object whose interaction runs when the move ends.
  engine::Ref<Overworld_InteractiveObject> destination_Overworld_InteractiveObject;
  bool allowToBePushedOffPath = true;
  int skippedPoints = 0;
  engine::Ref<Overworld_NPC> thisNPC;
  /// From the object's position to the walker's feet: planning and arrival use the feet.
  engine::Vector2 offset;
  bool doneSearch = false;
  bool pathSuccess = false;
  engine::Vector2 destination;

  void SetNewPath(engine::Vector2 destination, int earlyEnd);
  /// Asks for a path to the marker; while an answer is pending the pending one is walked.
  void UpdatePath();
  /// Asks whether a path reaches near `dest`, without walking it: `pathSuccess` once `doneSearch`.
  void FindPathwayComplete(engine::Vector2 dest);
  /// Ends the move: the destination's interaction, the avatar freed, the idle look.
  void EndMove();
  [[nodiscard]] bool IsMoving() const;
  /// Turns towards a point in the idle look.
  void FaceTowards(engine::Vector3 target);
  void IdleAnimation();
  void SetSpeed(float newSpeed) { speed = newSpeed; }
  void ChangeSpeed(float delta) { speed += delta; }
  void SetInteraction(Overworld_InteractiveObject* object);
  void ResetEarlyEnd() { earlyEnd = 0; }

  /// Switches every walker of the scene off (before a town is loaded over them).
  static void DisableAll() {
    for (auto* walker : engine::FindObjectsOfType<Overworld_FollowAStarPath>()) walker->SetEnabled(false);
  }
  /// Has the town rebuild its walk graph, then switches every walker back on.
  static void EnableAll();

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FindReferences();
  [[nodiscard]] engine::Vector2 Feet() const;
  [[nodiscard]] bool Wrecked() const;
  void OnPathComplete(const engine::Path& answer);
  void SetWalkingLook(engine::Vector2 step);
  /// The planar unit vector from the feet towards a waypoint; zero when on it.
  [[nodiscard]] engine::Vector2 TowardsWaypoint(engine::Vector3 waypoint) const;
  [[nodiscard]] int WaypointCount() const { return path ? int(path->vectorPath.size()) : 0; }
};
