#pragma once
// Overworld_Dadod: the hero's walking avatar in the town. A short press on a spot or an object
// walks it there along a planned path, a held pointer walks it straight after the pointer, keys,
// the on-screen joystick and the pad steer it freely. It walks in to its start point when the
// town opens, walks by itself to a townsperson with a forced conversation, and at the map's exit
// opens the run menu.
//
// overworld_dadod.cpp: targets, stops, prompts, the forced-conversation check and the lifecycle;
// overworld_dadod_input.cpp: the late step with pointer, keyboard, joystick and pad movement.
#include <vector>

#include "core/input_handler.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Overworld_FollowAStarPath;
class Overworld_NPC;
class Overworld_Z_Positioner;

class Overworld_Dadod : public engine::Cloneable<Overworld_Dadod> {
 public:
  /// One key prompt: shown over the nearest interactable offering that pad key.
  struct ButtonAndSprite {
    InputHandler::Key key = InputHandler::Key::A;
    engine::Ref<engine::Transform> current;
    engine::Ref<engine::GameObject> interactionButton;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
  };

  /// A press up to this long is a short press.
  static constexpr float kShortPress = 0.3f;
  /// A hold longer than this walks after the pointer.
  static constexpr float kHoldToFollow = 0.5f;
  /// Within this of the held pointer the avatar stands.
  static constexpr float kHeldStop = 0.6f;
  /// The pointer and the pad aim inside x in [−23.5, 40], y in [−26, 26].
  static constexpr float kAimLeft = -23.5f, kAimRight = 40, kAimBottom = -26, kAimTop = 26;
  /// Within this of the exit (in the plane) the run menu is considered.
  static constexpr float kExitReach = 3;

  static inline Overworld_Dadod* main = nullptr;

  std::vector<ButtonAndSprite> buttonAndSprites;
  engine::Ref<engine::Rigidbody2D> rigidbody2D;
  engine::Ref<Overworld_FollowAStarPath> overworld_FollowAStarPath;
  engine::Ref<Overworld_Z_Positioner> zPositioner;
  float speed = 5;
  engine::Ref<engine::Transform> exitOffMap;
  engine::Ref<engine::Transform> startTarget;
  engine::Ref<engine::GameObject> interactionButtonPrefab;
  /// The object the hero is going to interact with.
  engine::Ref<engine::Transform> targetForInteraction;
  /// A point just in front of the avatar, where the pad's cursor sits.
  engine::Ref<engine::Transform> controllerCursorPosition;
  float holdingTime = 0;
  float clickBuildTime = 0;
  bool _clickInProgress = false;
  bool _isLongPress = false;
  engine::Ref<engine::Animator> animator;
  /// While set, the player cannot move the avatar.
  bool isLocked = false;
  /// The velocity the fixed step applies during free movement.
  engine::Vector2 myHeldForce;
  engine::CoroutineHandle considerForcedDialoguesCoroutine, moveToStartCoroutine;
  /// The exit has been handled; the next free frame walks the avatar back to its start.
  bool consideredLeaving = true;
  float timeSinceFootSteps = 0;

  /// The town is free to move and the hero is not held.
  [[nodiscard]] bool IsFreeToMove() const;
  void SetTargetForInteraction(engine::GameObject* target);
  [[nodiscard]] engine::Transform* GetTargetForInteraction() const { return targetForInteraction.get(); }
  void MoveToAndInteractWithNPC(Overworld_NPC& npc);
  /// Stops at once: no target, no path, no speed.
  void StopMoving();
  void StopMoving(engine::Vector2 lookAtPosition);
  /// The follower ends every move here: the hero is free again.
  void EndMove() { isLocked = false; }
  /// Drops the held free movement; a conversation that starts calls it.
  void EndMovement() { myHeldForce = {}; }
  void ConsiderForcedDialogues();
  void HideAllInteractionButtons();
  void ShowInteractionButton(engine::Transform& trans, InputHandler::Key key);
  [[nodiscard]] ButtonAndSprite* GetButtonAndSprite(InputHandler::Key key);
  void SetAnimations(engine::Vector2 force);

 protected:
  void Awake() override { main = this; }
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }

 private:
  /// Sends the follower to a point with no early end, the depth sorter on.
  void WalkTo(engine::Vector3 point);
  void FollowHeldMouse();
  void InteractWithKeyboard();
  void MoveDadodWithController();
  void InteractWithController();
  /// The late step's pointer part: press, hold, and the short press.
  void PointerStep();
  void ShortPress();
  engine::Coroutine UnlockAfterArrival();
  engine::Coroutine CheckForcedDialogues();
};
