/*
 * Ends a room's meeting, waits out the conversation that follows and acts on the answer given in
 * it. Interact finishes the event before it runs the hooks, then holds its coroutine open while a
 * conversation has the screen locked. The answer comes in separately through InteractFromDialogue,
 * which may swap the figure for an enemy and start combat. CompleteEventAndLaunchConversation is
 * the peaceful way out and leaves a conversation for after a battle.
 */
#include "dungeon/vaduzur_event.h"

#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_player.h"
#include "dungeon/dungeon_room.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "run/game_manager.h"
#include "town_people/conversation_launcher.h"
#include "town_people/overworld_conversation_manager.h"

namespace {

bool InLockedConversation() {
  return Overworld_ConversationManager::main && Overworld_ConversationManager::main->InLockedConversation();
}

}  // namespace

engine::Coroutine VaduzurEvent::Interact() {
  if (gameManager) gameManager->travelling = false;
  if (dungeonEvent) dungeonEvent->FinishEvent();
  for (const auto& action : onInteract) {
    if (action) action();
  }
  // One frame passes before the first check, which gives a conversation opened by a hook time to
  // take its lock; otherwise the loop could end at once.
  co_await engine::NextFrame{};
  while (InLockedConversation()) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
}

void VaduzurEvent::InteractFromDialogue(int choice) {
  if (choice != 0) return;
  // Checked before anything is destroyed, so a missing enemy leaves the figure standing and starts
  // no combat.
  if (!enemyToCreate) {
    engine::Debug::LogError("VaduzurEvent " + gameObject().name + ": no enemy to fight");
    return;
  }
  engine::Transform* parent = transform().parent();
  // The parent goes too when there is one. The position is read after this call, so the code
  // counts on Destroy not taking effect at once.
  engine::Destroy(parent ? &parent->gameObject() : &gameObject());
  engine::Transform* heroParent = player ? player->transform().parent() : nullptr;
  engine::GameObject* enemy = engine::Instantiate(*enemyToCreate, transform().position(), 0, heroParent);
  if (const Enemy* fighter = enemy->GetComponent<Enemy>()) fighter->PlayAnimation("enemyPos_buff");
  if (gameFlowManager) gameFlowManager->StartCombat();
}

void VaduzurEvent::CompleteEventAndLaunchConversation(int conversation) {
  if (gameManager) gameManager->travelling = false;
  DungeonEvent* event = dungeonEvent.get();
  if (!event && DungeonPlayer::main) {
    if (DungeonRoom* room = DungeonPlayer::main->FindClosestRoom()) event = room->GetComponentInChildren<DungeonEvent>();
  }
  if (event) event->FinishEvent();
  if (auto* launcher = GetComponent<ConversationLauncher>()) launcher->LaunchConversationAfterBattle(conversation);
}
