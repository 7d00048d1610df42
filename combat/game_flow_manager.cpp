// GameFlowManager: combat's connection search through conductive items and mana stones.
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
