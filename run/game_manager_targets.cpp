// GameManager: the battle target and the curses enemies hand the hero.
#include "run/game_manager.h"

#include "combat/enemy.h"
#include "combat/status.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"

void GameManager::SelectEnemy(Enemy* enemy) { targetedEnemy = enemy; }

namespace {

/// The enemy a step along the line from the target: `direction` +1 looks right (the nearest,
/// wrapping to the leftmost), −1 left. Three passes, each only when the one before found none:
/// uncharmed enemies with a status (only when asked to avoid charmed ones), then any with a
/// status, then any living enemy at the far end of the line.
Enemy* Neighbour(const Enemy* target, int direction, bool tryToIgnoreCharmedEnemies) {
  const float targetX = target ? target->transform().position().x : 0;
  const auto x = [direction](const Enemy& enemy) { return float(direction) * enemy.transform().position().x; };
  const auto ahead = [&](const Enemy& enemy) { return x(enemy) > float(direction) * targetX; };
  const auto nearest = [&](auto&& admits) {
    Enemy* best = nullptr;
    for (Enemy* enemy : Enemy::allEnemies) {
      if (enemy == target || enemy->dead || !admits(*enemy)) continue;
      if (!best || x(*enemy) < x(*best)) best = enemy;
    }
    return best;
  };
  const bool targetCharmed = target && target->stats && target->stats->IsCharmed();
  Enemy* found = nullptr;
  if (tryToIgnoreCharmedEnemies) {
    found = nearest([&](Enemy& enemy) {
      return enemy.stats && !enemy.stats->IsCharmed() && (!target || targetCharmed || ahead(enemy));
    });
  }
  if (!found && target) found = nearest([&](const Enemy& enemy) { return enemy.stats && ahead(enemy); });
  if (!found && !target) {
    for (Enemy* enemy : Enemy::allEnemies) {
      if (!enemy->dead && enemy->stats) found = enemy;
    }
  }
  if (!found) found = nearest([](const Enemy&) { return true; });
  return found;
}

}  // namespace

void GameManager::TargetNextEnemy(bool tryToIgnoreCharmedEnemies) {
  if (Enemy* next = Neighbour(targetedEnemy.get(), 1, tryToIgnoreCharmedEnemies)) SelectEnemy(next);
}

void GameManager::TargetPreviousEnemy(bool tryToIgnoreCharmedEnemies) {
  if (Enemy* previous = Neighbour(targetedEnemy.get(), -1, tryToIgnoreCharmedEnemies)) SelectEnemy(previous);
}

void GameManager::ReselectEnemyForDefenders() {
  if (targetedEnemy && !targetedEnemy->dead) SelectEnemy(targetedEnemy.get());
}

engine::GameObject* GameManager::CreateCursePublic(const std::vector<engine::Ref<engine::GameObject>>& curses) {
  const engine::Vector3 at = transform().position();
  if (curses.empty()) {
    engine::GameObject* curse = engine::GameObject::Create("Curse");
    curse->transform().SetPosition(at);
    return curse;
  }
  const auto& chosen = curses[engine::Random::Range(0, static_cast<int>(curses.size()))];
  return chosen ? engine::Instantiate(*chosen, at, 0) : nullptr;
}

// The special reorganisation in which the hero places the curses comes with the backpack moves.
engine::Coroutine GameManager::CreateCurseReorg(std::vector<engine::GameObject*> curses, bool skippable) {
  (void)skippable;
  for (engine::GameObject* curse : curses) {
    if (curse) itemsForSpecialReorganization.push_back(curse);
  }
  co_return;
}
