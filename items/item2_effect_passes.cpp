// The create, movement and energy sequences the effect queue awaits. What each does comes with
// those behaviours; so far they end at once.
#include "combat/game_flow_manager.h"
#include "items/item2.h"

namespace {

// Tells the queue that the routine it is waiting for is over.
void EndItemRoutine() {
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = false;
}

}  // namespace

engine::Coroutine Item2::ApplyCreateEffect(std::shared_ptr<CreateEffect>, Items) {
  EndItemRoutine();
  co_return;
}

engine::Coroutine Item2::ApplyEnergyEffect(std::shared_ptr<EnergyEffect>) {
  EndItemRoutine();
  co_return;
}

engine::Coroutine Item2::ApplyMovementEffect(std::shared_ptr<MovementEffect>) {
  EndItemRoutine();
  co_return;
}
