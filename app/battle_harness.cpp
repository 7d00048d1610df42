#include "app/battle_harness.h"

#include <algorithm>

#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "core/singleton.h"
#include "frontend/tutorial_manager.h"
#include "heroes/zodo.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"

namespace {

/// Squares top row first, then left to right.
std::vector<GridSquare*> SquaresInReadingOrder() {
  std::vector<GridSquare*> squares(GridSquare::allGrids.begin(), GridSquare::allGrids.end());
  std::sort(squares.begin(), squares.end(), [](const GridSquare* a, const GridSquare* b) {
    const engine::Vector3 pa = a->transform().position(), pb = b->transform().position();
    return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
  });
  return squares;
}

/// The first place where the whole item lies on free squares, its top-left cell on a square.
bool PlaceInFirstFreeSpot(ItemMovement& item, const std::vector<GridSquare*>& squares) {
  const engine::Vector2 offset{(item.size.x - 1) / 2, -(item.size.y - 1) / 2};
  for (const GridSquare* square : squares) {
    const engine::Vector3 cell = square->transform().position();
    const engine::Vector2 centre{cell.x + offset.x, cell.y + offset.y};
    ItemMovement::Objects grids, items;
    item.TestAtPosition(centre, grids, items);
    std::erase(items, &item.gameObject());
    if (!items.empty() || static_cast<int>(grids.size()) != item.GetSpacesNeeded()) continue;
    item.transform().SetPosition({centre.x, centre.y, 0});
    item.AddToGrid(false);
    return true;
  }
  return false;
}

}  // namespace

void BattleHarness::Awake() {
  main = this;
  // Chosen before the run director starts: it applies the chosen hero to a returning player's
  // new run.
  if (Singleton* global = Singleton::Instance) {
    global->character = lineup.hero;
    global->completedTutorial = true;
    global->loadSave = false;
  }
}

void BattleHarness::OnDestroy() {
  if (main == this) main = nullptr;
}

void BattleHarness::Start() { StartCoroutine(SetUp()); }

engine::Coroutine BattleHarness::SetUp() {
  if (cramButton) cramButton->SetActive(lineup.hero == Character::CharacterName::Vaduzur);
  // The run's start sets the run up; the fight is laid once it is done.
  co_await engine::NextFrame();
  while (TutorialManager::main && TutorialManager::main->isLoading) co_await engine::NextFrame();
  co_await engine::NextFrame();  // the new squares and items take their places first
  // The run lays the starting objects out beside the bag; they go into it once they rest there.
  const auto layingOut = [] {
    return (GameManager::main && GameManager::main->moveAllItemsCoroutine) ||
           std::ranges::any_of(ItemMovement::allItems, [](const ItemMovement* item) { return item->isTransiting; });
  };
  while (layingOut()) co_await engine::NextFrame();
  PlaceLooseItemsInBag();
  PlaceEnemies();
  if (GameManager::main) GameManager::main->inventoryPhase = GameManager::InventoryPhase::open;
  if (startBattleButton) startBattleButton->SetActive(true);
  ready = true;
}

void BattleHarness::PlaceLooseItemsInBag() {
  const std::vector<GridSquare*> squares = SquaresInReadingOrder();
  for (ItemMovement* item : std::vector(ItemMovement::allItems)) {
    if (item->inGrid || item->returnsToOutOfInventoryPosition || !item->moveToItemTransform) continue;
    if (Zodo::main && Zodo::main->CardIsOwned(item->gameObject())) continue;  // the deck's carvings
    if (!PlaceInFirstFreeSpot(*item, squares)) {
      engine::Debug::LogWarning("No room in the bag for " + item->gameObject().name + "; it stays beside the bag");
    }
  }
}

void BattleHarness::PlaceEnemies() {
  // Each new enemy is placed left of those already standing, so the line is spawned right to left.
  std::vector<engine::Ref<Enemy>> placed;
  engine::Transform* heroParent = Player::main ? Player::main->transform().parent() : nullptr;
  for (auto name = lineup.enemies.rbegin(); name != lineup.enemies.rend(); ++name) {
    const engine::GameObject* original = engine::Templates::Get(*name);
    Enemy* enemy = original ? original->GetComponent<Enemy>() : nullptr;
    if (!enemy) {
      engine::Debug::LogError("No enemy template named " + *name);
      continue;
    }
    Enemy* copy = engine::Instantiate(*enemy, engine::Vector3::zero(), 0, heroParent);
    copy->gameObject().name = *name;
    Enemy::SetEnemyPosition(*copy);
    placed.emplace(placed.begin(), copy);
  }
  enemies_ = std::move(placed);
}

// The run's save after the fight (or the death's) writes what is kept between runs.
void BattleHarness::Update() {
  if (metaProgressSaved_ || !MetaProgressSaveManager::main || !(Won() || Lost())) return;
  metaProgressSaved_ = true;
  (void)MetaProgressSaveManager::main->SaveAll();
}

void BattleHarness::StartBattle() {
  if (!ready || battleStarted_ || !GameFlowManager::main) return;
  battleStarted_ = true;
  if (startBattleButton) startBattleButton->SetActive(false);
  // As walking into the fight's room does, setting out closes a pick still open (the pet hero's
  // starting pets).
  if (GameManager* run = GameManager::main; run && run->limitedItemReorganize) run->FinishLimitedItemSelection();
  GameFlowManager::main->StartCombat();
}

bool BattleHarness::Lost() const { return GameManager::main && GameManager::main->dead; }

bool BattleHarness::Won() const {
  const GameFlowManager* flow = GameFlowManager::main;
  return battleStarted_ && !Lost() && flow && flow->battlePhase == GameFlowManager::BattlePhase::outOfBattle &&
         !flow->endingCombat && !flow->AnyEnemiesAlive();
}
