// Overworld_Dadod: the late step. It runs after every other frame step, so it sees the town state
// the frame has set: the exit, the pad, the pointer's press, hold and short press, the keyboard
// and the on-screen joystick.
#include <algorithm>

#include "core/digital_cursor.h"
#include "core/joystick_instance.h"
#include "core/singleton.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/ui/rect_transform.h"
#include "town/overworld_manager.h"
#include "town/overworld_z_positioner.h"
#include "town_people/overworld_dadod.h"
#include "town_people/overworld_follow_a_star_path.h"
#include "town_people/overworld_interactable.h"
#include "town_people/overworld_npc.h"
#include "town_people/overworld_run_manager.h"

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

namespace {

bool JoystickOption() { return Singleton::Instance && Singleton::Instance->mapjoystickButton; }

// With no cursor the origin is returned, so callers can use the result without a null check.
Vector3 CursorPosition() { return DigitalCursor::main ? DigitalCursor::main->transform().position() : Vector3{}; }

// Keeps an aim point inside the avatar's walking bounds, so neither the mouse nor the stick can
// steer past them. A point beyond one edge loses only that axis: the other coordinate is kept.
Vector2 ClampAim(Vector2 p) {
  return {std::clamp(p.x, Overworld_Dadod::kAimLeft, Overworld_Dadod::kAimRight),
          std::clamp(p.y, Overworld_Dadod::kAimBottom, Overworld_Dadod::kAimTop)};
}

bool PadStyle() { return DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::controller; }

bool Pressed(const char* input) { return DigitalCursor::main && DigitalCursor::main->GetInputDown(input); }

// Both tests are needed. IsMoving looks only at the stored path, and switching the follower off
// does not drop that path, so a disabled follower could still report a walk.
bool FollowerWalking(const Overworld_FollowAStarPath* follower) { return follower && follower->enabled() && follower->IsMoving(); }

}  // namespace

// Handles one frame in a fixed order: the blocked case, the exit, the pad, then the pointer and
// keyboard. Each case that takes the frame returns, so one press cannot be handled twice.
void Overworld_Dadod::LateUpdate() {
  Overworld_Manager* town = Overworld_Manager::main;
  const bool walkingState = town && town->IsState(Overworld_Manager::State::MOVING);
  const bool free = Overworld_Manager::IsFreeToMove();
  if (JoystickInstance* stick = JoystickInstance::instance) {
    if (free && !isLocked && walkingState) stick->ShowJoystick();
    else stick->HideJoystick();
  }
  // walkingState is true only with a town, so everything below this return may use `town`
  // unchecked. The held force is cleared here so that no push from an earlier frame outlives the
  // free state. While isLocked is set the look is left alone, because the walk back from the exit
  // runs under that lock.
  if (!free || isLocked || !walkingState) {
    HideAllInteractionButtons();
    if (DigitalCursor::main) DigitalCursor::main->ClearFollow();
    myHeldForce = {};
    if (!isLocked) SetAnimations({});
    return;
  }
  Overworld_FollowAStarPath* follower = overworld_FollowAStarPath.get();
  // Reaching the exit with the run button showing presses it once and ends the frame with
  // consideredLeaving set. If the avatar is still there on a later free frame, the flag skips the
  // button and falls through to the walk back. With no run button showing, the walk back starts in
  // the same frame.
  if (exitOffMap) {
    const Vector3 at = transform().position(), exit = exitOffMap->position();
    if (Vector2::Distance({at.x, at.y}, {exit.x, exit.y}) < kExitReach) {
      const bool runButtonShown = town->newRunButton && town->newRunButton->activeInHierarchy();
      if (!consideredLeaving && runButtonShown) {
        if (Overworld_RunManager::instance) Overworld_RunManager::instance->RunButton();
        consideredLeaving = true;
        return;
      }
      consideredLeaving = true;
    }
  }
  if (consideredLeaving) {
    // Clearing the flag here lets the next visit to the exit press the run button again.
    consideredLeaving = false;
    if (startTarget) WalkTo(startTarget->position());
    isLocked = true;  // until the follower ends that walk
    return;
  }
  if (PadStyle()) {
    if (DigitalCursor::main && controllerCursorPosition) DigitalCursor::main->FollowGameElement(controllerCursorPosition.get(), false);
    // Confirm stops a walk only while one is under way, whereas cancel does so at any time. The
    // return keeps this same confirm press from also triggering an interaction in
    // InteractWithController.
    if ((Pressed("confirm") && FollowerWalking(follower)) || Pressed("cancel")) {
      SetTargetForInteraction(nullptr);
      if (follower) follower->EndMove();
      return;
    }
    if (follower && follower->reachedDestination) follower->SetEnabled(false);
    InteractWithController();
    return;
  }
  PointerStep();
}

// Runs two clocks. clickBuildTime counts only while the pointer is off the UI and decides whether
// a release is a short press; holdingTime counts every held frame and decides when the avatar
// starts to follow the pointer.
void Overworld_Dadod::PointerStep() {
  const float dt = engine::Time::deltaTime();
  const bool held = engine::Input::GetMouseButton(0);
  DigitalCursor* cursor = DigitalCursor::main;
  if (held && cursor && cursor->NoUIElements() && !cursor->OverUI()) {
    // The first counted frame of a press resets its clock and long-press mark. A press that stays
    // on the UI never gets here, so its release is ignored below.
    if (!_clickInProgress) {
      clickBuildTime = 0;
      _clickInProgress = true;
      _isLongPress = false;
    }
    clickBuildTime += dt;
    if (clickBuildTime > kShortPress) _isLongPress = true;
  }
  if (held) {
    holdingTime += dt;
    if (holdingTime > kHoldToFollow) {
      // The follower is switched off first, since it sets the position itself and would compete
      // with the held force.
      if (overworld_FollowAStarPath) overworld_FollowAStarPath->SetEnabled(false);
      if (!JoystickOption()) FollowHeldMouse();
    }
    // The joystick is dragged with the button down, so its thumb has to be read during a hold too.
    if (JoystickOption()) InteractWithKeyboard();
  } else {
    // Must be tested before holdingTime is cleared below: only a hold long enough to have moved
    // the avatar needs its force and look reset on release.
    if (holdingTime > kHoldToFollow) {
      myHeldForce = {};
      SetAnimations({});
      if (animator) animator->SetBool("idle", true);
    }
    holdingTime = 0;
    InteractWithKeyboard();
  }
  if (engine::Input::GetMouseButtonUp(0) && _clickInProgress) {
    _clickInProgress = false;
    if (clickBuildTime <= kShortPress && !_isLongPress) ShortPress();
  }
}

// Turns a short press into a walk. An interactable nearer than 0.5 to the press becomes the
// target, and if it has a child tagged as an entrance the path goes to that child; otherwise the
// path goes to the pressed point. "FARM" is treated like open ground.
void Overworld_Dadod::ShortPress() {
  Overworld_NPC::ReleaseAllNPCs();
  const Vector3 pressed = CursorPosition();
  Overworld_Interactable* chosen = Overworld_Interactable::GetClosestInteractable(pressed.x, pressed.y, 0.5f);
  engine::Transform* entrance = nullptr;
  if (chosen && chosen->gameObject().name != "FARM") {
    SetTargetForInteraction(&chosen->gameObject());
    for (engine::Transform* child : chosen->transform().children()) {
      if (child->gameObject().CompareTag("BuildingEntrance")) {
        entrance = child;
        break;
      }
    }
  } else {
    chosen = nullptr;
    SetTargetForInteraction(nullptr);
  }
  Overworld_FollowAStarPath* follower = overworld_FollowAStarPath.get();
  if (!follower) return;
  // Keys, stick and long holds switch the follower off, so it has to come back on before a new
  // path can be walked. Resetting the early end stops an earlier destination's shortened path from
  // cutting this one short.
  follower->SetEnabled(true);
  if (zPositioner) zPositioner->SetEnabled(true);
  follower->ResetEarlyEnd();
  if (entrance) {
    const Vector3 door = entrance->position();
    follower->SetNewPath({door.x, door.y}, 0);
    return;
  }
  // With the joystick option on, a tap on open ground plans no walk; only a tap on an interactable
  // does.
  if (JoystickOption() && !chosen) return;
  // The goal marker goes where the player pressed, then the follower plans to it.
  if (follower->target) follower->target->SetPosition({pressed.x, pressed.y, 0});
  follower->UpdatePath();
}

void Overworld_Dadod::FollowHeldMouse() {
  const Vector3 cursor = CursorPosition();
  const Vector2 aim = ClampAim({cursor.x, cursor.y});
  const Vector3 at = transform().position();
  const Vector2 to = aim - Vector2{at.x, at.y};
  // Inside this radius the avatar rests. Without it the full-speed force would keep flipping
  // direction around the pointer.
  if (to.magnitude() <= kHeldStop) {
    myHeldForce = {};
    SetAnimations({});
    return;
  }
  myHeldForce = to.normalized() * speed;
  SetAnimations(myHeldForce);
}

// Builds one direction from the keys, where opposite keys cancel out, or from the joystick, then
// stores it as a full-speed force.
void Overworld_Dadod::InteractWithKeyboard() {
  using engine::Input::GetKey;
  Vector2 direction;
  if (GetKey(KeyCode::W) || GetKey(KeyCode::UpArrow)) direction += {0, 1};
  if (GetKey(KeyCode::S) || GetKey(KeyCode::DownArrow)) direction += {0, -1};
  if (GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow)) direction += {-1, 0};
  if (GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow)) direction += {1, 0};
  if (JoystickOption() && JoystickInstance::instance && JoystickInstance::instance->thumb) {
    const Vector2 thumb = JoystickInstance::instance->thumb->anchoredPosition();
    // The thumb replaces the keys rather than adding to them, once it is more than 5 off centre on
    // either axis. Dividing by 50 does not affect the speed, because the direction is normalised
    // below: a thumb at (6, 0) gives (0.12, 0), then (1, 0) times speed.
    if (std::abs(thumb.x) > 5 || std::abs(thumb.y) > 5) direction = thumb / 50;
  }
  Vector2 force;
  if (direction.sqrMagnitude() >= 1e-10f) {
    if (overworld_FollowAStarPath) overworld_FollowAStarPath->SetEnabled(false);
    force = direction.normalized() * speed;
  }
  // Fresh input has just switched the follower off, so this return is taken only when there is no
  // input. It leaves the follower's look in place instead of overwriting it with a standstill.
  if (FollowerWalking(overworld_FollowAStarPath.get())) return;
  SetAnimations(force);
  myHeldForce = force;
}

void Overworld_Dadod::MoveDadodWithController() {
  HideAllInteractionButtons();
  if (!PadStyle() || isLocked) return;
  if (FollowerWalking(overworld_FollowAStarPath.get())) return;
  const Vector3 at = transform().position();
  const Vector2 stick = DigitalCursor::main ? DigitalCursor::main->moveLockVector() : Vector2{};
  const Vector2 aim = ClampAim(Vector2{at.x, at.y} + stick);
  Vector2 difference = aim - Vector2{at.x, at.y};
  // Small offsets are dropped per axis, which filters stick drift and keeps near-straight pushes
  // straight. Away from the bounds, a stick of (0.05, 0.8) becomes (0, 0.8) and then (0, 1), at
  // full speed. At a bound the clamped axis falls to 0, so the avatar slides along the edge.
  if (std::abs(difference.x) < 0.1f) difference.x = 0;
  if (std::abs(difference.y) < 0.1f) difference.y = 0;
  const Vector2 direction = difference.normalized();
  SetAnimations(direction);
  myHeldForce = direction * speed;
}

// MoveDadodWithController hides all the buttons first, so only those of interactables within 1 of
// the avatar are shown again. Returning after an interaction limits it to one per frame and avoids
// using the list once that interaction has run.
void Overworld_Dadod::InteractWithController() {
  MoveDadodWithController();
  if (!PadStyle() || isLocked) return;
  const Vector3 at = transform().position();
  for (const auto& entry : Overworld_Interactable::GetClosestInteractableOfEachType(at.x, at.y, 1)) {
    ShowInteractionButton(entry.closestInteractable->transform(), entry.key);
    if (entry.key == InputHandler::Key::A && Pressed("confirm")) {
      entry.closestInteractable->Interact(InputHandler::Key::A);
      return;
    }
    if (entry.key == InputHandler::Key::X && Pressed("contextMenu")) {
      entry.closestInteractable->Interact(InputHandler::Key::X);
      return;
    }
  }
}
