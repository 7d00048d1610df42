// Overworld_Dadod: targets, stops, key prompts, animation, the forced-conversation check and the
// lifecycle.
#include "town_people/overworld_dadod.h"

#include <cmath>

#include "core/digital_cursor.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_z_positioner.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc.h"

using engine::Vector2;
using engine::Vector3;

namespace {

/// The townsperson that is the object or holds it.
Overworld_NPC* TownspersonOf(engine::GameObject* object) { return object ? object->GetComponentInParent<Overworld_NPC>() : nullptr; }

}  // namespace

bool Overworld_Dadod::IsFreeToMove() const { return Overworld_Manager::IsFreeToMove() && !isLocked; }

void Overworld_Dadod::Start() {
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  if (!rigidbody2D) rigidbody2D = GetComponent<engine::Rigidbody2D>();
  if (!overworld_FollowAStarPath) overworld_FollowAStarPath = GetComponent<Overworld_FollowAStarPath>();
  consideredLeaving = true;
  // The hero stays locked during the walk in; UnlockAfterArrival lifts the lock and is started
  // even without a follower or start target.
  isLocked = true;
  if (overworld_FollowAStarPath && startTarget) {
    const Vector3 start = startTarget->position();
    overworld_FollowAStarPath->SetEnabled(true);
    overworld_FollowAStarPath->ResetEarlyEnd();
    overworld_FollowAStarPath->SetNewPath({start.x, start.y}, 0);
  }
  moveToStartCoroutine = StartCoroutine(UnlockAfterArrival());
}

// The short wait comes before the first look at IsMoving, so a path that has not yet got under way
// is not mistaken for an arrival.
engine::Coroutine Overworld_Dadod::UnlockAfterArrival() {
  co_await engine::WaitForSeconds(0.25f);
  while (overworld_FollowAStarPath && overworld_FollowAStarPath->IsMoving()) co_await engine::NextFrame();
  moveToStartCoroutine = {};
  ConsiderForcedDialogues();
  isLocked = false;
}

// Stops a check still waiting before starting a new one, so that two checks do not both send the
// hero off.
void Overworld_Dadod::ConsiderForcedDialogues() {
  StopCoroutine(considerForcedDialoguesCoroutine);
  considerForcedDialoguesCoroutine = StartCoroutine(CheckForcedDialogues());
}

engine::Coroutine Overworld_Dadod::CheckForcedDialogues() {
  isLocked = true;
  co_await engine::WaitForSeconds(0.28f);
  Overworld_NPC* forced = nullptr;
  // The first townsperson in list order with a forced conversation wins; others are left for a
  // later check.
  for (Overworld_NPC* npc : Overworld_NPC::npcs) {
    if (npc->HasForcedConversation()) {
      forced = npc;
      break;
    }
  }
  if (!forced) {
    isLocked = false;
    considerForcedDialoguesCoroutine = {};
    co_return;
  }
  if (Overworld_Manager* town = Overworld_Manager::main; town && town->noOnClick && forced->gameObject().name == "Overworld Rider Variant") {
    town->noOnClick->SetActive(false);
  }
  // The arrival routine must not go on, or it would wait out this new walk as if it were the walk
  // in, then start another check and unlock the hero.
  StopCoroutine(moveToStartCoroutine);
  moveToStartCoroutine = {};
  SetTargetForInteraction(&forced->gameObject());
  // Set again because the lock may have been cleared during the wait, for example by
  // UnlockAfterArrival or EndMove.
  isLocked = true;
  WalkTo(forced->transform().position());
  consideredLeaving = false;
  considerForcedDialoguesCoroutine = {};
}

void Overworld_Dadod::WalkTo(Vector3 point) {
  if (!overworld_FollowAStarPath) return;
  // An enabled follower also keeps FixedUpdate from applying the held force, so the two do not
  // compete for the body's velocity.
  overworld_FollowAStarPath->SetEnabled(true);
  if (zPositioner) zPositioner->SetEnabled(true);
  overworld_FollowAStarPath->ResetEarlyEnd();
  overworld_FollowAStarPath->SetNewPath({point.x, point.y}, 0);
}

// Swaps the target and keeps three things in step: the townsperson let go, the one asked to wait,
// and the follower's interaction. Choosing the same townsperson again releases it first and then
// has it wait once more.
void Overworld_Dadod::SetTargetForInteraction(engine::GameObject* target) {
  if (Overworld_NPC* before = TownspersonOf(targetForInteraction ? &targetForInteraction->gameObject() : nullptr)) before->ReleaseNPC();
  Overworld_FollowAStarPath* follower = overworld_FollowAStarPath.get();
  if (!target) {
    if (follower) follower->SetInteraction(nullptr);
    targetForInteraction = {};
    return;
  }
  targetForInteraction = &target->transform();
  // Searches upwards through the parents, so a target that is only a child part of a townsperson
  // still finds it.
  if (Overworld_NPC* npc = TownspersonOf(target)) {
    npc->WaitForInteraction();
    if (follower) follower->SetInteraction(npc);
  } else if (follower) {
    // An object with no interactable on itself or its parents passes null, which clears the
    // follower's interaction while the target stays set.
    follower->SetInteraction(target->GetComponentInParent<Overworld_Interactable>());
  }
}

void Overworld_Dadod::MoveToAndInteractWithNPC(Overworld_NPC& npc) {
  SetTargetForInteraction(&npc.gameObject());
  WalkTo(npc.transform().position());
}

void Overworld_Dadod::StopMoving() {
  targetForInteraction = {};
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->SetInteraction(nullptr);
  if (rigidbody2D) rigidbody2D->velocity = {};
  // Without a follower there is no move to end, so the hero's own EndMove is called directly to
  // clear the lock.
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->EndMove();
  else EndMove();
}

// Unlike the version without a position, this keeps the target and the follower's interaction; it
// only halts the hero and turns it. Without a follower it unlocks but does not turn.
void Overworld_Dadod::StopMoving(Vector2 lookAtPosition) {
  if (rigidbody2D) rigidbody2D->velocity = {};
  if (!overworld_FollowAStarPath) return EndMove();
  overworld_FollowAStarPath->EndMove();
  overworld_FollowAStarPath->FaceTowards({lookAtPosition.x, lookAtPosition.y, 0});
}

// ---- key prompts ----

Overworld_Dadod::ButtonAndSprite* Overworld_Dadod::GetButtonAndSprite(InputHandler::Key key) {
  for (ButtonAndSprite& entry : buttonAndSprites) {
    if (entry.key != key) continue;
    // The prompt object is made on first request and then reused; HideAllInteractionButtons only
    // deactivates it.
    if (!entry.interactionButton && interactionButtonPrefab) {
      entry.interactionButton = engine::Instantiate(*interactionButtonPrefab, Vector3{}, 0, nullptr);
      entry.spriteRenderer = entry.interactionButton->GetComponentInChildren<engine::SpriteRenderer>(true);
    }
    if (entry.spriteRenderer && DigitalCursor::main) {
      // The picture is looked up on each call, so it can change with the cursor's sprites; if none
      // is found, the old one stays.
      if (engine::SpritePtr picture = DigitalCursor::main->GetSprite(InputHandler::GetKeyName(key))) entry.spriteRenderer->sprite = picture;
    }
    // Points into the buttonAndSprites vector, so it must not be kept across a change to that
    // vector's size.
    return &entry;
  }
  return nullptr;
}

void Overworld_Dadod::HideAllInteractionButtons() {
  for (ButtonAndSprite& entry : buttonAndSprites) {
    if (entry.interactionButton) entry.interactionButton->SetActive(false);
  }
}

void Overworld_Dadod::ShowInteractionButton(engine::Transform& trans, InputHandler::Key key) {
  ButtonAndSprite* entry = GetButtonAndSprite(key);
  if (!entry || !entry->interactionButton) return;
  entry->interactionButton->transform().SetPosition(trans.position() + Vector3{0, 0.75f, 0});
  entry->interactionButton->SetActive(true);
  entry->current = &trans;
}

// ---- animation and the fixed step ----

void Overworld_Dadod::SetAnimations(Vector2 force) {
  timeSinceFootSteps += engine::Time::deltaTime();
  // Treats tiny forces as standing: (0.03, 0.03) has a length of about 0.042 and becomes zero,
  // which sets "idle" and picks no walk.
  if (force.magnitude() < 0.05f) force = {};
  if (animator) animator->SetBool("idle", force == Vector2{});
  const char* state = nullptr;
  Vector3 point;
  // The larger axis decides the direction and a tie goes sideways, so (1, 1) plays "move_right".
  if (std::abs(force.y) > std::abs(force.x)) {
    state = force.y > 0 ? "move_up" : "move_down";
    point = force.y > 0 ? Vector3{0, 0.25f, 0} : Vector3{0, -0.5f, 0};
  } else if (force.x != 0) {
    state = force.x > 0 ? "move_right" : "move_left";
    point = force.x > 0 ? Vector3{0.5f, 0, 0} : Vector3{-0.5f, 0, 0};
  }
  // When standing, the cursor point keeps its last side and no step sounds. The footstep timer has
  // already advanced, so after a pause the first step is heard at once.
  if (!state) return;
  // A walk already playing goes on rather than starting over each frame.
  if (animator && !animator->GetCurrentAnimatorStateInfo(0).IsName(state)) animator->Play(state);
  if (controllerCursorPosition) controllerCursorPosition->SetLocalPosition(point);
  if (timeSinceFootSteps > 0.1f) {
    if (SoundManager::main) SoundManager::main->PlaySFXPitched("footstep", engine::Random::Cosmetic().Range(0.9f, 1.1f), 0.4f, false);
    timeSinceFootSteps = 0;
  }
}

// Applies free movement only while the follower is disabled. A force near zero leaves the velocity
// as it is rather than setting it to zero.
void Overworld_Dadod::FixedUpdate() {
  const bool following = overworld_FollowAStarPath && overworld_FollowAStarPath->enabled();
  if (rigidbody2D && myHeldForce.magnitude() > 1e-4f && !following) rigidbody2D->velocity = myHeldForce;
}
