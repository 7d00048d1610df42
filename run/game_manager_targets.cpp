// GameManager: the battle target and the curses enemies hand the hero.
#include "run/game_manager.h"

#include <algorithm>

#include "combat/enemy.h"
#include "combat/status.h"
#include "platform/core/templates.h"
#include "platform/util/random.h"

void GameManager::SelectEnemy(Enemy* enemy) { targetedEnemy = enemy; }

void GameManager::TargetNextEnemy(bool tryToIgnoreCharmedEnemies) {
  std::vector<Enemy*> line;
  for (Enemy* enemy : Enemy::SortEnemiesLeftToRight(Enemy::allEnemies)) {
    const bool charmed = enemy->stats && enemy->stats->IsCharmed();
    if (!enemy->dead && !(tryToIgnoreCharmedEnemies && charmed)) line.push_back(enemy);
  }
  if (line.empty()) return;
  const float currentX = targetedEnemy ? targetedEnemy->transform().position().x : -1e9f;
  const auto next = std::find_if(line.begin(), line.end(), [&](Enemy* e) {
    return e != targetedEnemy.get() && e->transform().position().x > currentX;
  });
  SelectEnemy(next != line.end() ? *next : line.front());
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
