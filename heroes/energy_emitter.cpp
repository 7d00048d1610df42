#include "heroes/energy_emitter.h"

#include <algorithm>

#include "combat/game_flow_manager.h"
#include "items/item2.h"

void EnergyEmitter::ChangeHeat(int num) { currentHeat = std::clamp(currentHeat + num, 0, std::max(0, maxHeat + 1)); }

void EnergyEmitter::ResetHeat() {
  currentHeat = 0;
  Item2* item = GetComponent<Item2>();
  if (item && GameFlowManager::main) {
    GameFlowManager::main->ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::onHeatReset, item, {}, true, false);
  }
}
