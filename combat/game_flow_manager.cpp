// GameFlowManager: its life cycle, and combat's mana and connection searches through conductive
// items and mana stones.
#include "combat/game_flow_manager.h"

#include <algorithm>
#include <span>

#include "backpack/connection_manager.h"
#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "combat/player.h"
#include "heroes/mana_flow.h"
#include "items/item2.h"
#include "platform/core/numbers.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "run/game_manager.h"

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

bool Conducts(const Item2& item) {
  return item.CheckForStatusEffect(Item2::ItemStatusEffect::Type::conductive) ||
         std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::ManaStone) != item.itemType.end();
}

}  // namespace

GameFlowManager* GameFlowManager::main = nullptr;

void GameFlowManager::Awake() { main = this; }

void GameFlowManager::Start() {
  queuedConsiderations.clear();
  gameManager = GameManager::main;
  battlePhase = BattlePhase::outOfBattle;
  player = Player::main;
  combatStats.clear();
}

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
  auto conducts = [](PathFinding::Location& at) { return InGridItemAt(at, Conducts); };
  auto reached = [](PathFinding::Location& at) {
    return InGridItemAt(at, [](const Item2& item) { return !item.itemMovement->inPouch; });
  };
  static constexpr std::string_view kDirections[] = {"n", "s", "e", "w"};
  return PathFinding::SearchForItems(&activeItem->transform(), cells.front(), 30, conducts, reached, kDirections);
}

std::vector<engine::Vector2> GameFlowManager::FindManaPath(Item2& activeItem, engine::Transform& manaStone) const {
  auto* stoneCells = manaStone.gameObject().GetComponent<GridObject>();
  if (!activeItem.gridObject || !stoneCells) return {};
  const std::vector<engine::Vector2Int>& from = activeItem.gridObject->gridPositions;
  const std::vector<engine::Vector2Int>& to = stoneCells->gridPositions;
  if (from.empty() || to.empty()) return {};
  // An item lying on the stone's own cell needs no path: the flow is that one cell.
  for (engine::Vector2Int cell : from) {
    if (std::find(to.begin(), to.end(), cell) != to.end()) return {GridObject::CellToWorld(cell)};
  }
  // Mana runs from the item's cells through the cells of conducting items and stones.
  auto conducts = [](PathFinding::Location& at, bool) {
    const engine::Vector2Int cell{engine::Numbers::RoundToInt(at.position.x), engine::Numbers::RoundToInt(at.position.y)};
    for (GridObject* entry : GridObject::ObjectsAtCell(cell)) {
      Item2* item = entry->OwningItem();
      if (item && item->itemMovement && item->itemMovement->inGrid && Conducts(*item)) return true;
    }
    return false;
  };
  std::vector<engine::Vector2> cells;
  if (!PathFinding::FindPath(std::span<const engine::Vector2Int>(from), std::span<const engine::Vector2Int>(to),
                             conducts, cells)) {
    return {};
  }
  cells.push_back(PathFinding::endingPosition);
  return GridObject::CellToWorld(std::span<const engine::Vector2>(cells));
}

void GameFlowManager::FlowMana(Item2& activeItem, engine::Transform& manaStone, bool reverse) {
  std::vector<engine::Vector2> path = FindManaPath(activeItem, manaStone);
  if (path.empty() || !manaFlowPrefab) return;
  if (reverse) std::reverse(path.begin(), path.end());
  // The token appears at the path's last point and travels towards its first: from the stone to
  // the item when paying, from the item to the stone when giving back.
  const engine::Vector2 last = path.back();
  engine::GameObject* token = engine::Instantiate(*manaFlowPrefab, {last.x, last.y, 0}, 0, activeItem.transform().parent());
  const engine::Vector3 at = token->transform().position();
  token->transform().SetPosition({at.x, at.y, at.z - 1});
  if (auto* flow = token->GetComponent<ManaFlow>()) flow->StartCoroutine(flow->FlowManaAnimation(std::move(path)));
}

// Item use comes with the player's battle actions; until then nothing is used.

