#pragma once
// CustomEvent: the base of scripted dungeon event objects. Pressed while the hero is not
// travelling, the event is not open and no pop-up is shown, it marks itself open, finishes its
// dungeon event, removes its press target and starts its own sequence. A pointer click on its
// collider presses it in the cursor style. Until then the hero cannot leave its room.
#include <functional>
#include <string>
#include <vector>

#include "core/custom_input_handler.h"
#include "platform/core/coroutine.h"
#include "platform/physics/collider_pointer_input.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
}  // namespace engine
class DungeonEvent;
class GameFlowManager;
class GameManager;
class Player;

class CustomEvent : public engine::Cloneable<CustomEvent, CustomInputHandler>, public engine::ColliderPointerHandler {
 public:
  engine::SpritePtr locketSprite;
  /// Made where the event stands when it starts.
  engine::Ref<engine::GameObject> objectToCreateOnView;
  engine::Ref<engine::GameObject> enemyToCreate;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Animator> parentAnimator;
  /// Authored actions run when the event starts, when it is pressed and when its battle starts.
  std::vector<std::function<void()>> onSpawn;
  std::vector<std::function<void()>> onInteract;
  std::vector<std::function<void()>> onCombatStart;
  engine::Ref<DungeonEvent> dungeonEvent;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<Player> player;
  bool isOpen = false;

  void OnPressStart(const std::string& keyName, bool overrideKeyName) override;
  void OnColliderClicked() override;
  /// The event's own sequence, started once by a press.
  virtual engine::Coroutine Interact() { co_return; }
  /// A conversation's answer handed to the event; events that do nothing with answers ignore it.
  virtual void InteractFromDialogue(int /*choice*/) {}

 protected:
  void Start() override;
};
