// Overworld_NPC: the timed sequences: the idle wait, the delayed turn, leaving and entering a
// building, walking off the map, walking away, and finding the home after a town load.
#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/sprite_renderer.h"
#include "town/overworld_save_manager.h"
#include "town_people/npc_outfit.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_costume_selector.h"
#include "town_people/overworld_npc_destination.h"
#include "town_people/random_points.h"

using engine::Vector3;
using Direction = npcOutfit::Direction;

void Overworld_NPC::SetSpritesColour(engine::Color colour) {
  for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->color = colour;
}

// The sequences below move the transform by hand, so the path follower is switched off with the
// collider to keep it from steering at the same time. Either may be absent.
void Overworld_NPC::SetWalking(bool on) {
  if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->SetEnabled(on);
}

// Both arguments must describe the same look: a person with a costume selector uses only the
// direction, and one without it uses only the animator state.
void Overworld_NPC::PlayLook(const char* state, int costumeDirection) {
  if (overworld_NPC_CostumeSelector) {
    overworld_NPC_CostumeSelector->SetMovement(Direction(costumeDirection), npcOutfit::Animation::Walk);
  } else if (animator) {
    animator->Play(state);
  }
}

engine::Coroutine Overworld_NPC::IdleWait(float time) {
  co_await engine::WaitForSeconds(time);
  // Cleared first, so that idleCoroutine no longer refers to this finished wait while the phase
  // changes and a new path is sought.
  idleCoroutine = {};
  ChangePhase(Phase::Moving);
  FindNewPath();
}

engine::Coroutine Overworld_NPC::FaceTowardsLater(Vector3 position, float delay) {
  co_await engine::WaitForSeconds(delay);
  if (overworld_FollowAStarPath) overworld_FollowAStarPath->FaceTowards(position);
}

void Overworld_NPC::StartEntranceSequence() { StartCoroutine(LeaveBuilding()); }

engine::Coroutine Overworld_NPC::LeaveBuilding() {
  PlayLook("move_down", int(Direction::Front));
  SetWalking(false);
  SetSpritesColour({0, 0, 0, 0});
  // Out of the doorway, fading in as it steps down.
  for (float t = 0; t < 1;) {
    // Time is added before the tint is set, so the last pass always ends at full white: 0.98 plus
    // a frame of 0.05 is clamped to 1.
    t += engine::Time::deltaTime();
    const float c = std::clamp(t, 0.0f, 1.0f);
    // All four channels rise together, from clear black to opaque white.
    SetSpritesColour({c, c, c, c});
    transform().Translate({0, -1.2f * engine::Time::deltaTime(), 0});
    co_await engine::NextFrame();
  }
  SetWalking(true);
  ChangePhase(Phase::Idle);
}

// Climbs for two spells of about a second at 0.6 units a second, some 1.2 units in all: fully
// visible in the first, fading in the second.
engine::Coroutine Overworld_NPC::EnterBuilding() {
  PlayLook("move_up", int(Direction::Back));
  SetWalking(false);
  SetSpritesColour(engine::Color::white());
  for (float t = 0; t < 1; t += engine::Time::deltaTime()) {
    transform().Translate({0, 0.6f * engine::Time::deltaTime(), 0});
    co_await engine::NextFrame();
  }
  for (float t = 0; t < 1; t += engine::Time::deltaTime()) {
    // Time is added after the frame here, so the fade starts at full tint and its last step may
    // stop just short of zero; the object is destroyed straight after.
    const float c = std::clamp(1 - t, 0.0f, 1.0f);
    SetSpritesColour({c, c, c, c});
    transform().Translate({0, 0.6f * engine::Time::deltaTime(), 0});
    co_await engine::NextFrame();
  }
  engine::Destroy(&gameObject());
}

engine::Coroutine Overworld_NPC::ExitOffMap() {
  PlayLook("move_left", int(Direction::Left));
  SetWalking(false);
  SetSpritesColour(engine::Color::white());
  // Two stages of about a second at 1.5 units a second carry the person some 3 units to the left.
  for (int stage = 0; stage < 2; ++stage) {
    for (float t = 0; t < 1; t += engine::Time::deltaTime()) {
      transform().Translate({-1.5f * engine::Time::deltaTime(), 0, 0});
      co_await engine::NextFrame();
    }
  }
  engine::Destroy(&gameObject());
}

// A missing path follower counts as not having arrived, so the wait goes on until there is one
// that reports its destination reached. The person is then only deactivated, not destroyed.
engine::Coroutine Overworld_NPC::WalkAwayThenVanish() {
  while (!overworld_FollowAStarPath || !overworld_FollowAStarPath->reachedDestination) co_await engine::NextFrame();
  gameObject().SetActive(false);
}

// The home is sought only once the save manager has finished, so that the search does not run on a
// half-loaded town. The manager is held by a Ref because it may be destroyed during the wait,
// which then ends the loop.
engine::Coroutine Overworld_NPC::FindHomeAfterLoad() {
  co_await engine::WaitForEndOfFrame();
  co_await engine::NextFrame();
  if (auto* save = engine::FindObjectOfType<Overworld_SaveManager>()) {
    const engine::Ref<Overworld_SaveManager> watched(save);
    while (watched && watched->isSavingOrLoading) co_await engine::NextFrame();
  }
  FindHome();
  // Someone who may not teleport, or whose home was not found, stays where they stand.
  if (!canTeleport || !home) co_return;
  const auto* spot = home->gameObject().GetComponentInChildren<OVerworld_NPCDestination>();
  // The building's destination spot is preferred, and the home's own position serves when it has
  // none. The random offset of up to half a unit keeps people of one home from standing on the
  // same point.
  const Vector3 base = spot ? spot->transform().position() : home->position();
  Vector3 p = base + RandomPoints::InsideUnitSphere() * 0.5f;
  // Stepped left off any water the spot lies in.
  for (bool wet = true; wet;) {
    // Taken as dry again on each pass, because p has moved and the hits of the last box no longer
    // apply.
    wet = false;
    for (engine::Collider2D* hit : engine::Physics2D::OverlapBoxAll({p.x, p.y}, {1, 1}, 0)) {
      if (hit->gameObject().CompareTag("Overworld_Water")) wet = true;
    }
    p.x -= 1;
  }
  transform().SetPosition(p);
}
