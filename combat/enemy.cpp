// Enemy: the swap, death and intention hooks.
#include "combat/enemy.h"

#include "platform/core/object_registry.h"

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
