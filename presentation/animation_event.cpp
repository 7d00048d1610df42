#include "presentation/animation_event.h"

#include "combat/game_flow_manager.h"

void AnimationEvent::PerformActionEffect() {
  if (GameFlowManager::main) GameFlowManager::main->PerformActionEffect();
}

void AnimationEvent::CompleteAction() {
  if (GameFlowManager::main) GameFlowManager::main->CompleteAction();
}

void AnimationEvent::OnAnimationEvent(const engine::AnimationEventInfo& event) {
  if (event.functionName == "PerformActionEffect") PerformActionEffect();
  else if (event.functionName == "CompleteAction") CompleteAction();
}
