// CustomDescriptions: the live value of an authored card line.
#include "heroes/custom_descriptions.h"

#include <algorithm>

#include "combat/game_flow_manager.h"

// Computes the number a card line prints, chosen by valueType, afresh on each call.
int CustomDescriptions::Description::GetValue() const {
  switch (valueType) {
    case ValueType::integer:
      return value;
    case ValueType::numberOfInvincbleHitsTaken: {
      const GameFlowManager* flow = GameFlowManager::main;
      if (!flow) return 1;
      // Three invincible hits give 4. A negative statistic is raised to 0, so the result is at
      // least 1.
      return 1 + std::max(0, flow->GetCombatStat(GameFlowManager::CombatStat::Type::invincibleHitsTaken,
                                                   GameFlowManager::CombatStat::Length::combat));
    }
  }
  return 0;
}
