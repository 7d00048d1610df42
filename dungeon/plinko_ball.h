#pragma once
// PlinkoBall: the ball of the drop board. Dropped, it falls under physics through the pegs,
// ticking at each, and pays the prize of the slot it comes to rest in.
#include "platform/core/component.h"
#include "platform/physics/collision_2d.h"

namespace engine {
class Rigidbody2D;
}
class GameManager;
class RandomEventMaster;

class PlinkoBall : public engine::Cloneable<PlinkoBall>, public engine::CollisionHandler2D {
 public:
  /// The tag of the slots' colliders.
  static constexpr const char* kSlotTag = "Dungeon Event";
  /// A dropped ball this slow is kicked up again, so it cannot rest on a peg.
  static constexpr float kRestSpeed = 0.01f;
  static constexpr float kKickSideways = 3;
  static constexpr float kKickUp = 6;
  /// How far in front of the ball the search for its slot begins.
  static constexpr float kDepthReach = 1000;

  bool gottenItem = false;
  bool dropped = false;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Rigidbody2D> rigidbody2D;
  engine::Ref<RandomEventMaster> randomEventMaster;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  void Start() override;
  void FixedUpdate() override;
};
