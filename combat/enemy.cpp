// Enemy: the swap, death and intention hooks.
#include "combat/enemy.h"

#include <algorithm>

#include "platform/core/object_registry.h"
#include "combat/status.h"
#include "run/game_manager.h"

bool Enemy::ConsiderSwap(EnemySwap::Condition) { return false; }

engine::Coroutine Enemy::Die() {
  engine::Destroy(&gameObject());
  co_return;
}

void Enemy::ChangeIntentionPerm(std::shared_ptr<PossibleAttack> possibleAttack) {
  myNextAttack = std::move(possibleAttack);
}

void Enemy::ChangeIntentionPerm(const std::vector<std::shared_ptr<PossibleAttack>>& possibleAttacks) {
  if (!possibleAttacks.empty()) ChangeIntentionPerm(possibleAttacks.front());
}

void Enemy::OnEnable() {
  if (std::find(allEnemies.begin(), allEnemies.end(), this) == allEnemies.end()) allEnemies.push_back(this);
}

void Enemy::OnDisable() {
  std::erase(allEnemies, this);
}

Enemy* Enemy::GetSelectedEnemy() {
  Enemy* targeted = GameManager::main ? GameManager::main->targetedEnemy.get() : nullptr;
  return targeted && !targeted->dead ? targeted : nullptr;
}

Status* Enemy::GetSelectedEnemyStatus() {
  Enemy* selected = GetSelectedEnemy();
  return selected ? selected->stats.get() : nullptr;
}

std::vector<Enemy*> Enemy::GetEnemiesAlive() {
  std::vector<Enemy*> alive;
  for (Enemy* enemy : allEnemies) {
    if (enemy->gameObject().activeInHierarchy() && !enemy->dead) alive.push_back(enemy);
  }
  return alive;
}

int Enemy::EnemiesAliveCount() {
  return int(std::count_if(allEnemies.begin(), allEnemies.end(), [](const Enemy* e) { return !e->dead; }));
}

// ---- the battle flow's calls; what an enemy does in them comes with the enemies ----

engine::Coroutine Enemy::Turn() {
  myNextAttack = nullptr;
  co_return;
}

engine::Coroutine Enemy::ConsiderActionResponse(Item2::Trigger::ActionTrigger, std::vector<Status*>, Item2::ItemTypes) {
  co_return;
}

engine::Coroutine Enemy::ChooseIntention() {
  if (!possibleAttacks.empty()) myNextAttack = possibleAttacks.front();
  co_return;
}

std::vector<Enemy*> Enemy::SortEnemiesLeftToRight(std::vector<Enemy*> enemies) {
  std::stable_sort(enemies.begin(), enemies.end(), [](const Enemy* a, const Enemy* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  return enemies;
}
