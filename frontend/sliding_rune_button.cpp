/*
 * Fills the button's references once at start: Vaduzur from the scene's objects, the item and the
 * rune from the button's parents.
 */
#include "frontend/sliding_rune_button.h"

#include "combat/game_flow_manager.h"
#include "frontend/sliding_rune.h"
#include "heroes/vaduzur.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"

void SlidingRuneButton::Start() {
  vaduzur = engine::FindObjectOfType<Vaduzur>();
  myItem = GetComponentInParent<Item2>();
  gameFlowManager = GameFlowManager::main;
  slidingRune = GetComponentInParent<SlidingRune>();
}
