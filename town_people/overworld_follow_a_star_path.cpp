// Overworld_FollowAStarPath: asking for paths, walking them, and ending the move.
#include "town_people/overworld_follow_a_star_path.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/pathfinding/path_finder.h"
#include "platform/pathfinding/path_requester.h"
#include "platform/physics/collider_2d.h"
#include "platform/util/random.h"
#include "presentation/sound_manager.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_interactive_object.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_npc_costume_selector.h"
#include "town_people/overworld_npc_destination.h"

namespace {

engine::Vector2 Planar(engine::Vector3 v) { return {v.x, v.y}; }

/// The avatar's animator holds "idle" as a bool where hand-drawn townspeople have a trigger.
bool IdleIsBool(const engine::Animator& animator) {
  // A missing controller or parameter gives -1 and so false, which sends callers down the trigger
  // branch.
  const auto& controller = animator.runtimeAnimatorController();
  const int index = controller ? controller->FindParameter("idle") : -1;
  return index >= 0 && controller->parameters[size_t(index)].type == engine::AnimatorParameterType::Bool;
}

/// The costume's facing for a look along `v`; side art serves both sides.
npcOutfit::Direction Facing(engine::Vector2 v, bool horizontal) {
  using Direction = npcOutfit::Direction;
  // A zero component falls to the second choice: a vertical look with v.y of 0 faces Front.
  if (horizontal) return v.x > 0 ? Direction::Right : Direction::Left;
  return v.y > 0 ? Direction::Back : Direction::Front;
}

}  // namespace

void Overworld_FollowAStarPath::Start() {
  FindReferences();
  thisNPC = GetComponent<Overworld_NPC>();
}

void Overworld_FollowAStarPath::OnDestroy() {
  // The marker is an object of its own and would outlive the walker. The comparison covers a
  // marker that sits on the walker itself, which is already being destroyed.
  if (target && &target->gameObject() != &gameObject()) engine::Destroy(&target->gameObject());
}

// Fills only the empty references, so ones set beforehand are kept. Both planning methods call it
// as well, so a path can be asked for before Start has run.
void Overworld_FollowAStarPath::FindReferences() {
  if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>();
  if (!overworld_NPC_CostumeSelector) overworld_NPC_CostumeSelector = gameObject().GetComponentInChildren<Overworld_NPC_CostumeSelector>();
  if (!seeker) seeker = gameObject().GetComponentInChildren<engine::PathRequester>();
}

engine::Vector2 Overworld_FollowAStarPath::Feet() const { return Planar(transform().position()) + offset; }

bool Overworld_FollowAStarPath::Wrecked() const { return thisNPC && thisNPC->isWrecked; }

// newEarlyEnd leaves that many waypoints unwalked: with 10 waypoints and a value of 2, Update ends
// the move when currentWaypoint reaches 8.
void Overworld_FollowAStarPath::SetNewPath(engine::Vector2 newDestination, int newEarlyEnd) {
  if (!target) return;
  earlyEnd = newEarlyEnd;
  target->SetPosition({newDestination.x, newDestination.y, 0});
  UpdatePath();
}

// Drops the current path at once, so the walker stands still until OnPathComplete delivers an
// answer. A wrecked walker returns before anything is cleared and keeps its old path.
void Overworld_FollowAStarPath::UpdatePath() {
  FindReferences();
  if (Wrecked()) return;
  path.reset();
  doneSearch = false;
  pathSuccess = false;
  reachedDestination = false;
  skippedPoints = 0;
  // One request at a time: the answer still pending is the one walked.
  if (!seeker || !target || !seeker->IsDone()) return;
  const engine::Vector2 feet = Feet();
  seeker->StartPath({feet.x, feet.y, transform().position().z}, target->position(),
                    [this](const engine::Path& answer) { OnPathComplete(answer); });
}

// Stores a good answer and starts it from the first waypoint. On an error a townsperson drops the
// front backup destination and tries the next: with A, B, C listed, the first error removes A and
// plans to B. Each error shortens the list, so the retries come to an end.
void Overworld_FollowAStarPath::OnPathComplete(const engine::Path& answer) {
  doneSearch = true;
  if (answer.error()) {
    if (!thisNPC || thisNPC->backupDestinations.empty()) return;
    auto& backups = thisNPC->backupDestinations;
    backups.erase(backups.begin());
    if (backups.empty() || !backups.front() || !target) return;
    thisNPC->currentDestination = backups.front();
    const engine::Vector2 goal = backups.front()->RandomPointWithin() - offset;
    target->SetPosition({goal.x, goal.y, 0});
    UpdatePath();
    return;
  }
  currentWaypoint = 0;
  path = answer;
  timeSinceLastDirectionChange = 0;
  if (thisNPC) thisNPC->ChangePhase(Overworld_NPC::Phase::Moving);
}

// Leaves `path` alone, so a walk under way continues during the test. It does move the marker and
// clear earlyEnd, and it shares the seeker with UpdatePath, so it asks nothing while a request is
// pending.
void Overworld_FollowAStarPath::FindPathwayComplete(engine::Vector2 dest) {
  FindReferences();
  earlyEnd = 0;
  if (target) target->SetPosition({dest.x, dest.y, 0});
  destination = dest;
  doneSearch = false;
  pathSuccess = false;
  if (!seeker || !target || !seeker->IsDone()) return;
  const engine::Vector2 feet = Feet();
  seeker->StartPath({feet.x, feet.y, transform().position().z}, target->position(), [this](const engine::Path& answer) {
    doneSearch = true;
    // An answer without an error still fails if it stops short. For a destination of (10, 0), a
    // path ending at (9, 0) is 1 away and passes, while one ending at (8, 0) is 2 away and does
    // not.
    pathSuccess = !answer.error() && !answer.vectorPath.empty() &&
                  engine::Vector2::Distance(Planar(answer.vectorPath.back()), destination) < kReachableWithin;
  });
}

void Overworld_FollowAStarPath::SetInteraction(Overworld_InteractiveObject* object) {
  destination_Overworld_InteractiveObject = object;
}

// False while an answer is awaited and again after EndMove, as both leave no path. When it is
// true, currentWaypoint is a valid index.
bool Overworld_FollowAStarPath::IsMoving() const { return WaypointCount() > 0 && currentWaypoint < WaypointCount(); }

engine::Vector2 Overworld_FollowAStarPath::TowardsWaypoint(engine::Vector3 waypoint) const {
  const engine::Vector2 to = Planar(waypoint) - Feet();
  const float length = to.magnitude();
  return length < 1e-5f ? engine::Vector2{} : to * (1 / length);
}

// Takes one step along the path each frame. The checks that end the move come first, then the
// patience timer, then the step itself.
void Overworld_FollowAStarPath::Update() {
  // Checked before the path, so a walker already within the object's radius interacts without
  // needing one.
  if (auto* object = destination_Overworld_InteractiveObject.get()) {
    if (engine::Vector2::Distance(Feet(), Planar(object->transform().position())) < object->interactionRadius) EndMove();
  }
  if (!path) return;
  const int count = WaypointCount();
  // Also catches an empty path, since 0 >= 0, before any waypoint is indexed.
  if (currentWaypoint >= count - earlyEnd) {
    EndMove();
    return;
  }
  // A wrecked walker holds its place with the path intact, and its patience timer does not run.
  if (Wrecked()) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 waypoint = path->vectorPath[size_t(currentWaypoint)];
  const engine::Vector2 towards = TowardsWaypoint(waypoint);
  timeOnThisWayPoint += dt;
  // Over 1.5 seconds on one waypoint moves on to the next with skippedPoints at 1. If that one
  // also times out, the count reaches 2 and the move ends. Reaching a waypoint in between sets the
  // count back to 0.
  if (timeOnThisWayPoint > kWaypointPatience) {
    timeOnThisWayPoint = 0;
    ++skippedPoints;
    ++currentWaypoint;
    if (currentWaypoint >= count || skippedPoints >= kSkipsToGiveUp) {
      EndMove();
      return;
    }
  }
  const engine::Vector2 step = towards * (speed * dt);
  if (timeSinceLastDirectionChange >= kLookInterval) SetWalkingLook(step);
  timeSinceLastDirectionChange += dt;
  // Measured before the step is applied, so the step is still taken on the frame that counts as an
  // arrival.
  const bool arrived = currentWaypoint >= count || engine::Vector2::Distance(Feet(), Planar(waypoint)) < kWaypointReach;
  const engine::Vector3 at = transform().position();
  transform().SetPosition({at.x + step.x, at.y + step.y, at.z});
  if (!arrived) return;
  skippedPoints = 0;
  timeOnThisWayPoint = 0;
  if (++currentWaypoint >= count) EndMove();
}

// Also plays the footstep, so kLookInterval limits the sound as well as the look. The sound
// belongs to the animator branch; costumed walkers make none.
void Overworld_FollowAStarPath::SetWalkingLook(engine::Vector2 step) {
  // The 0.01 favours the vertical look when a step runs about diagonally.
  const bool horizontal = std::abs(step.x) > std::abs(step.y + 0.01f);
  if (animator) {
    // A bool "idle" stays set until it is cleared, unlike a trigger, so it has to go false before
    // the move animation plays.
    if (IdleIsBool(*animator)) animator->SetBool("idle", false);
    if (horizontal) animator->Play(step.x > 0 ? "move_right" : "move_left");
    else animator->Play(step.y > 0 ? "move_up" : "move_down");
    if (playSFX && SoundManager::main) SoundManager::main->PlaySFXPitched("footstep", engine::Random::Cosmetic().Range(0.9f, 1.1f), 0.4f, false);
  } else if (overworld_NPC_CostumeSelector) {
    overworld_NPC_CostumeSelector->SetMovement(Facing(step, horizontal), npcOutfit::Animation::Walk);
  }
  timeSinceLastDirectionChange = 0;
}

void Overworld_FollowAStarPath::EndMove() {
  if (auto* object = destination_Overworld_InteractiveObject.get()) {
    // Cleared before Interact runs, so an interaction that ends the move again cannot run a second
    // time.
    destination_Overworld_InteractiveObject = nullptr;
    object->Interact();
  }
  if (auto* avatar = GetComponent<Overworld_Dadod>()) avatar->EndMove();
  reachedDestination = true;
  IdleAnimation();
  // Update does no walking without a path, so this is what stops the walker.
  path.reset();
}

void Overworld_FollowAStarPath::IdleAnimation() {
  if (animator && IdleIsBool(*animator)) animator->SetBool("idle", true);
  else if (animator) animator->SetTrigger("idle");
  else if (overworld_NPC_CostumeSelector) overworld_NPC_CostumeSelector->SetMovement(npcOutfit::Animation::Idle);
}

// Measures from the object's position, not the feet. A point exactly on the walker gives the
// downward look, as neither comparison holds.
void Overworld_FollowAStarPath::FaceTowards(engine::Vector3 point) {
  if (Wrecked()) return;
  const engine::Vector3 at = transform().position();
  const engine::Vector2 v{point.x - at.x, point.y - at.y};
  const bool horizontal = std::abs(v.x) > std::abs(v.y);
  if (animator) {
    if (horizontal) animator->Play(v.x > 0 ? "idle_right" : "idle_left");
    else animator->Play(v.y > 0 ? "idle_up" : "idle_down");
  } else if (overworld_NPC_CostumeSelector) {
    overworld_NPC_CostumeSelector->SetMovement(Facing(v, horizontal), npcOutfit::Animation::Idle);
  }
}

void Overworld_FollowAStarPath::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.collider) return;
  auto* object = destination_Overworld_InteractiveObject.get();
  if (object && &collision.collider->gameObject() == &object->gameObject()) {
    EndMove();
    return;
  }
  // IsMoving guarantees a path and a valid index for the line below.
  if (!allowToBePushedOffPath || !IsMoving() || collision.contacts.empty()) return;
  engine::Vector3& waypoint = path->vectorPath[size_t(currentWaypoint)];
  engine::Vector2 normal = collision.GetContact(0).normal;
  // The normal is turned a quarter when it lies along the way, because shifting the waypoint on
  // that line would leave the walker pushing at the same obstacle. Heading (1, 0) with a normal of
  // (-1, 0), the normal becomes (0, 1), so a waypoint at (5, 3) moves to (5, 3.5).
  const engine::Vector2 towards = TowardsWaypoint(waypoint);
  // Pushed straight back (or on) along the way, the walker steps aside instead.
  if ((normal - towards).magnitude() < 0.1f || (normal + towards).magnitude() < 0.1f) normal = {normal.y, -normal.x};
  waypoint.x += normal.x * 0.5f;
  waypoint.y += normal.y * 0.5f;
}

void Overworld_FollowAStarPath::EnableAll() {
  // The scan is requested before the walkers come back on, and the loop does not wait for it.
  if (engine::PathFinder* finder = engine::PathFinder::active()) finder->ScanAsync();
  for (auto* walker : engine::FindObjectsOfType<Overworld_FollowAStarPath>(true)) walker->SetEnabled(true);
}
