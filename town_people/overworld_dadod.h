#pragma once
// Overworld_Dadod: the hero's walking avatar in the town. So far whether it walks and is held,
// the object it is going to interact with, and the stops that windows and conversations ask
// for; its walking comes with the avatar.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Transform;
}
class Overworld_FollowAStarPath;

class Overworld_Dadod : public engine::Cloneable<Overworld_Dadod> {
 public:
  static inline Overworld_Dadod* main = nullptr;

  engine::Ref<Overworld_FollowAStarPath> overworld_FollowAStarPath;
  /// The object the hero is going to interact with.
  engine::Ref<engine::Transform> targetForInteraction;
  /// While set, the player cannot move the avatar.
  bool isLocked = false;
  bool isMoving = false;
  /// The velocity the fixed step applies during free movement.
  engine::Vector2 myHeldForce;

  void SetTargetForInteraction(engine::Transform* target) { targetForInteraction = target; }
  [[nodiscard]] engine::Transform* GetTargetForInteraction() const { return targetForInteraction; }
  /// The town is free to move and the hero is not held.
  [[nodiscard]] bool IsFreeToMove() const;
  /// Stops at once: no target, no path, no speed.
  void StopMoving() { isMoving = false; }
  /// The follower ends every move here: the hero is free again.
  void EndMove() { isLocked = false; }
  /// Drops the held free movement; a conversation that starts calls it.
  void EndMovement() { myHeldForce = {}; }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
