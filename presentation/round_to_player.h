#pragma once
// RoundToPlayer: an arrow circling the player that points at what the player follows; close to
// the target it sits above the target instead. Each frame eases halfway to where it belongs.
#include "platform/core/component.h"
#include "platform/core/math.h"

class Follow;

class RoundToPlayer : public engine::Cloneable<RoundToPlayer> {
 public:
  engine::Ref<engine::Transform> player;
  /// Its target (`Follow::follow`) is the point of interest.
  engine::Ref<Follow> follow;
  engine::Ref<engine::Transform> arrow;
  /// The arrow's distance from the player.
  float ttt = 1;
  /// Below this distance to the target the arrow sits above the target.
  float sqr = 2;
  /// The player's current distance to the target, for display.
  float showsqr = 0;
  engine::Vector3 dir;
  engine::Vector3 temp;
  bool stayOnScreen = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};
