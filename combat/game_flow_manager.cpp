// GameFlowManager: the combat statistics journal, the queue's entry point, and combat's mana and
// connection searches through conductive items and mana stones.
#include "combat/game_flow_manager.h"

#include <algorithm>

#include "backpack/connection_manager.h"
#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "items/item2.h"

namespace {

// The first in-grid item at the location that passes the test.
template <class Test>
engine::Transform* InGridItemAt(PathFinding::Location& location, Test test) {
  for (GridObject* entry : GridObject::ObjectsAtCell(GridObject::WorldToCell(location.position))) {
    Item2* item = entry->OwningItem();
    if (item && item->itemMovement && item->itemMovement->inGrid && test(*item)) return &item->transform();
  }
  return nullptr;
}

}  // namespace

GameFlowManager* GameFlowManager::main = nullptr;

void GameFlowManager::Awake() { main = this; }

void GameFlowManager::OnDestroy() {
  if (main == this) main = nullptr;
}

void GameFlowManager::ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger, Item2*, const std::vector<Status*>&,
                                               bool, bool) {
  // The effect sequence that resolves queued triggers comes with the battle flow.
}

void GameFlowManager::AddCombatStat(CombatStat::Type type, int value, Item2* item) {
  for (auto& stat : combatStats) {
    if (stat.type == type && stat.length == CombatStat::Length::turn && stat.item.get() == item) {
      stat.value += value;
      return;
    }
  }
  combatStats.push_back({type, value, item, CombatStat::Length::turn});
}

int GameFlowManager::GetCombatStat(CombatStat::Type type, CombatStat::Length length) const {
  int total = 0;
  for (const auto& stat : combatStats) {
    if (stat.type == type && (stat.length == CombatStat::Length::turn || length == CombatStat::Length::combat)) {
      total += stat.value;
    }
  }
  return total;
}

bool GameFlowManager::TestForMana(const Item2& activeItem, int cost, bool isSummoning) const {
  return ConnectionManager::main && ConnectionManager::main->SumAvailableMana(activeItem, isSummoning) >= cost;
}

std::vector<PathFinding::TransformAndPath> GameFlowManager::FindAllItemsOfTypeConnected(Item2* activeItem) {
  if (!activeItem || !activeItem->itemMovement) return {};
  const std::vector<engine::Vector2> cells = activeItem->itemMovement->FindAllColliders();
  if (cells.empty()) return {};
  auto conducts = [](PathFinding::Location& at) {
    return InGridItemAt(at, [](const Item2& item) {
      return item.CheckForStatusEffect(Item2::ItemStatusEffect::Type::conductive) ||
             std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::ManaStone) != item.itemType.end();
    });
  };
  auto reached = [](PathFinding::Location& at) {
    return InGridItemAt(at, [](const Item2& item) { return !item.itemMovement->inPouch; });
  };
  static constexpr std::string_view kDirections[] = {"n", "s", "e", "w"};
  return PathFinding::SearchForItems(&activeItem->transform(), cells.front(), 30, conducts, reached, kDirections);
}
