/*
 * Prepares an event object and turns a press into a single run of its sequence. Start finds the
 * managers and holds the hero in the room through the dungeon event. A press that passes the
 * checks sets isOpen, finishes that event, disables the press target and then starts Interact, so
 * a second press is turned away by isOpen.
 */
#include "dungeon/custom_event.h"

#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "core/digital_cursor.h"
#include "core/single_ui.h"
#include "dungeon/dungeon_event.h"
#include "platform/core/templates.h"
#include "run/game_manager.h"

void CustomEvent::Start() {
  gameManager = GameManager::main;
  gameFlowManager = GameFlowManager::main;
  player = Player::main;
  // An authored event is kept; the search through the parents only fills an empty reference.
  if (!dungeonEvent) dungeonEvent = GetComponentInParent<DungeonEvent>();
  if (dungeonEvent) dungeonEvent->cannotWalkAwayFrom = true;
  if (engine::Transform* parent = transform().parent(); parent && parent->gameObject().tag == "InteractiveVisual") {
    const engine::Vector3 local = parent->localPosition();
    parent->SetLocalPosition({local.x, local.y, 2});  // drawn behind the hero
  }
  if (objectToCreateOnView) engine::Instantiate(*objectToCreateOnView, transform().position(), 0);
  // Run last, so the actions find the fields above already filled.
  for (const auto& action : onSpawn) action();
}

void CustomEvent::OnPressStart(const std::string& keyName, bool overrideKeyName) {
  // With overrideKeyName set, any key counts as "confirm".
  if (keyName != "confirm" && !overrideKeyName) return;
  if (isOpen || (gameManager && gameManager->travelling) || SingleUI::IsViewingPopUp()) return;
  isOpen = true;
  if (dungeonEvent) dungeonEvent->FinishEvent();
  DisableInterface();  // this event is its own press target
  StartCoroutine(Interact());
}

void CustomEvent::OnColliderClicked() {
  if (DigitalCursor::main && DigitalCursor::main->controlStyle == DigitalCursor::ControlStyle::cursor) OnPressStart("confirm", false);
}
