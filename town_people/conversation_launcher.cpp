/*
 * Starts numbered conversations through Overworld_ConversationManager, at once or after a wait.
 * The delayed way runs a coroutine that polls GameFlowManager and then takes the same path as a
 * direct launch.
 */
#include "town_people/conversation_launcher.h"

#include "combat/game_flow_manager.h"
#include "town_people/overworld_conversation_manager.h"

void ConversationLauncher::LaunchConversationAfterBattle(int num) {
  // Without this stop, two requests during one battle would each open a conversation at its end.
  if (launchConversationAfterBattleCoroutine) StopCoroutine(launchConversationAfterBattleCoroutine);
  launchConversationAfterBattleCoroutine = StartCoroutine(LaunchAfterBattle(num));
}

engine::Coroutine ConversationLauncher::LaunchAfterBattle(int num) {
  co_await engine::NextFrame{};
  const auto battleUnderWay = [] {
    const GameFlowManager* flow = GameFlowManager::main;
    // With no flow manager no battle counts as under way; main is read anew at each poll.
    return flow && (flow->battlePhase != GameFlowManager::BattlePhase::outOfBattle || flow->isCheckingEffects);
  };
  while (battleUnderWay()) co_await engine::WaitForSeconds(0.1f);
  LaunchConversation(num);
}

void ConversationLauncher::LaunchConversation(int num) {
  // Checked at launch, so a delayed number is judged against the list as it is after the wait.
  if (num < 0 || num >= static_cast<int>(conversations.size())) return;
  Overworld_ConversationManager* manager = Overworld_ConversationManager::main;
  if (!manager) return;
  const Conversation& conversation = conversations[static_cast<size_t>(num)];
  manager->SetActorInGameScene(conversation.portrait, conversation.name, conversation.pitch);
  manager->ShowConversation(conversation.dialogue, &transform());
}
