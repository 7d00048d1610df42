// Overworld_FollowAStarPath: ending a move and the idle look.
#include "town_people/overworld_follow_a_star_path.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_interactive_object.h"

void Overworld_FollowAStarPath::EndMove() {
  if (auto* destination = destination_Overworld_InteractiveObject.get()) {
    destination_Overworld_InteractiveObject = nullptr;
    destination->Interact();
  }
  if (auto* avatar = GetComponent<Overworld_Dadod>()) avatar->EndMove();
  reachedDestination = true;
  IdleAnimation();
}

void Overworld_FollowAStarPath::IdleAnimation() {
  if (animator) animator->SetTrigger("idle");
}

void Overworld_FollowAStarPath::FaceTowards(engine::Vector3 target) {
  const engine::Vector3 at = transform().position();
  const engine::Vector2 v{target.x - at.x, target.y - at.y};
  if (!animator) return;
  if (std::abs(v.x) > std::abs(v.y)) animator->Play(v.x > 0 ? "idle_right" : "idle_left");
  else animator->Play(v.y > 0 ? "idle_up" : "idle_down");
}
