#pragma once
// Overworld_FollowAStarPath: the path follower every town walker carries. So far ending a move,
// turning towards a point in its idle look, and the switch that turns every walker off while
// the town is rebuilt; planning and walking come with the town's walkers.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/object_registry.h"

namespace engine {
class Animator;
}
class Overworld_InteractiveObject;
class Overworld_NPC;
class Overworld_NPC_CostumeSelector;

class Overworld_FollowAStarPath : public engine::Cloneable<Overworld_FollowAStarPath> {
 public:
  bool reachedDestination = false;
  engine::Ref<engine::Animator> animator;
  engine::Ref<Overworld_NPC_CostumeSelector> overworld_NPC_CostumeSelector;
  /// The object whose interaction runs when the move ends.
  engine::Ref<Overworld_InteractiveObject> destination_Overworld_InteractiveObject;
  engine::Ref<Overworld_NPC> thisNPC;

  /// Ends the move: the destination's interaction, the avatar freed, the idle look.
  void EndMove();
  /// Turns towards a point in the idle look.
  void FaceTowards(engine::Vector3 target);
  void IdleAnimation();

  /// Switches every walker of the scene off.
  static void DisableAll() {
    for (auto* walker : engine::FindObjectsOfType<Overworld_FollowAStarPath>()) walker->SetEnabled(false);
  }
  /// Switches every walker back on; the path graph is rescanned first once the town has one.
  static void EnableAll() {
    for (auto* walker : engine::FindObjectsOfType<Overworld_FollowAStarPath>(true)) walker->SetEnabled(true);
  }
};
