// GameFlowManager: its life cycle, and combat's mana and connection searches through conductive
// items and mana stones.
#include "combat/game_flow_manager.h"

#include <algorithm>

#include "backpack/connection_manager.h"
#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "combat/player.h"
#include "items/item2.h"
#include "platform/core/object_registry.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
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

// Moves the token through the points one cell every tenth of a second, then removes it.
engine::Coroutine MoveTokenAlong(engine::Ref<engine::GameObject> token, std::vector<engine::Vector2> points) {
  constexpr float kSecondsPerCell = 0.1f;
  for (size_t i = 1; i < points.size() && token; ++i) {
    const engine::Vector3 from = token->transform().position();
    const engine::Vector3 to{points[i].x, points[i].y, from.z};
    for (float t = 0; token && t < kSecondsPerCell; t += engine::Time::deltaTime()) {
      const float k = t / kSecondsPerCell;
      token->transform().SetPosition({engine::Mathf::Lerp(from.x, to.x, k), engine::Mathf::Lerp(from.y, to.y, k), from.z});
      co_await engine::NextFrame();
    }
    if (token) token->transform().SetPosition(to);
  }
  if (token) engine::Destroy(token.get());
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
  auto* stoneMovement = manaStone.gameObject().GetComponent<ItemMovement>();
  if (!activeItem.itemMovement || !stoneMovement) return {};
  const std::vector<engine::Vector2> from = activeItem.itemMovement->FindAllColliders();
  const std::vector<engine::Vector2> to = stoneMovement->FindAllColliders();
  if (from.empty() || to.empty()) return {};
  // Mana leaves the item's own cells and runs through conductive items and stones.
  auto flows = [&activeItem](PathFinding::Location& at, bool) {
    return InGridItemAt(at, [&activeItem](const Item2& item) { return &item == &activeItem || Conducts(item); }) !=
           nullptr;
  };
  std::vector<engine::Vector2> path;
  if (!PathFinding::FindPath(from, to, flows, path)) return {};
  path.push_back(PathFinding::endingPosition);
  return path;
}

void GameFlowManager::FlowMana(Item2& activeItem, engine::Transform& manaStone, bool reverse) {
  std::vector<engine::Vector2> path = FindManaPath(activeItem, manaStone);
  if (path.empty() || !manaFlowPrefab) return;
  // The token appears at the path's last point (its first when reversed) and runs along it.
  if (!reverse) std::reverse(path.begin(), path.end());
  engine::GameObject* token = engine::Instantiate(*manaFlowPrefab, activeItem.transform().parent());
  token->transform().SetPosition({path.front().x, path.front().y, -1});
  StartCoroutine(MoveTokenAlong(token, std::move(path)));
}

// Item use comes with the player's battle actions; until then nothing is used.

