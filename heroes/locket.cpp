/*
 * Plays the whole locket scene as one coroutine: backpack, pick-up and snatching, then the fight.
 * The two waits divide it, so the enemy appears and StartCombat is called only after
 * kSnatchSeconds. The event is finished and the onCombatStart actions run after StartCombat, and
 * the parent object is destroyed last.
 */
#include "heroes/locket.h"

#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "dungeon/dungeon_event.h"
#include "platform/animation/animator.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "run/game_manager.h"

engine::Coroutine Locket::Interact() {
  if (gameManager) gameManager->travelling = false;
  if (parentAnimator) parentAnimator->SetEnabled(false);
  // The backpack comes first: showing it sets the hero idle, which would cut the pick-up short.
  if (gameManager) gameManager->ShowInventory();
  if (gameManager && gameManager->playerAnimator) gameManager->playerAnimator->Play("Player_GetLocket");
  if (player && player->itemToInteractWith) player->itemToInteractWith->sprite = locketSprite;
  if (animator) animator->Play("GetsSnatched");
  co_await engine::WaitForSeconds(kSnatchSeconds);

  // The enemy is created before StartCombat is called, at the locket's place and under the hero's
  // own parent.
  if (enemyToCreate) {
    engine::Transform* heroParent = player ? player->transform().parent() : nullptr;
    engine::GameObject* thief = engine::Instantiate(*enemyToCreate, transform().position(), 0, heroParent);
    if (const Enemy* enemy = thief->GetComponent<Enemy>()) enemy->PlayAnimation("enemyPos_buff");
  }
  if (gameFlowManager) gameFlowManager->StartCombat();
  if (gameManager) gameManager->travelling = false;
  // Moved far away rather than destroyed, because the steps below still use this object's members
  // and its parent.
  transform().SetPosition({-999, -999, -999});
  if (dungeonEvent) dungeonEvent->FinishEvent();
  for (const auto& action : onCombatStart) {
    if (action) action();
  }
  co_await engine::WaitForSeconds(0.5f);
  if (engine::Transform* parent = transform().parent()) engine::Destroy(&parent->gameObject());
}
