#pragma once
// PlinkoMaster: the drop board of an event dialog. The player moves the ball sideways along
// the top and drops it; it bounces down through the pegs into one of six slots, each showing a
// prize (the first always a curse), and the slot it rests in pays. One drop each opening.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class Animator;
}
class GameManager;
class PlinkoBall;
class RandomEventMaster;

class PlinkoMaster : public engine::Cloneable<PlinkoMaster> {
 public:
  /// The ball stays this close to the board's middle while aiming.
  static constexpr float kAimLimit = 4.4f;
  /// The ball follows the pad this fast, and is dropped only this near the cursor.
  static constexpr float kPadSpeed = 3.5f;
  static constexpr float kReach = 1;
  static constexpr float kDropSpeed = 2;
  static constexpr float kDropGravityScale = 0.9f;

  engine::Ref<engine::GameObject> plinkoBall;
  engine::Ref<PlinkoBall> plinkoBallScript;
  engine::Ref<engine::Animator> eventBoxAnimator;
  engine::Ref<GameManager> gameManager;
  engine::Ref<RandomEventMaster> randomEventMaster;
  /// Handed to the event when the board is left.
  std::vector<engine::Ref<engine::GameObject>> preSpawnedITems;
  bool dropped = false;

  /// Drops the ball, unless it was dropped.
  void BeginDrop();
  /// Leaves the board; refused while the dropped ball has not paid yet.
  void EndEvent();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine Setup();
  /// The box colliders of the speaker, off while the board stands.
  void EnableSpeakerColliders(bool enable);
};
