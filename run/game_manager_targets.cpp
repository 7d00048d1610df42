// GameManager: the battle target.
#include "run/game_manager.h"

#include "combat/enemy.h"
#include "combat/status.h"
#include "platform/core/templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/util/random.h"

void GameManager::SelectEnemy(Enemy* enemy) {
  // A blocking enemy standing left of the one asked for takes the target instead.
  Enemy* chosen = enemy;
  for (Enemy* candidate : Enemy::SortEnemiesLeftToRight(Enemy::allEnemies)) {
    if (!candidate || !candidate->stats) continue;
    if (candidate == enemy) break;
    if (candidate->CheckForProperty(Enemy::EnemyProperty::Type::blocking) && !candidate->stats->IsCharmed()) {
      chosen = candidate;
      break;
    }
  }
  if (targetTransform) {
    // Hidden and shown again, so the marker's appearance plays anew.
    targetTransform->gameObject().SetActive(false);
    targetTransform->gameObject().SetActive(true);
    if (const auto* box = chosen ? chosen->GetComponent<engine::BoxCollider2D>() : nullptr) PlaceMarker(*box);
  }
  targetedEnemy = chosen;
}

void GameManager::PlaceMarker(const engine::BoxCollider2D& box) {
  const engine::Vector3 p = box.transform().position();
  const engine::Vector2 s = box.size();
  const engine::Vector2 centre = engine::Vector2{p.x, p.y} + box.offset();
  targetTransform->SetLocalScale({1, 1, 1});
  targetTransform->SetRotationZ(0);
  targetTransform->SetPosition(p + engine::Vector3{0, 0, -1});
  const float z = targetTransform->position().z;
  if (targetTransform->childCount() < 2) return;
  targetTransform->GetChild(0)->SetPosition({centre.x - s.x / 4, centre.y + s.y / 4, z});
  targetTransform->GetChild(1)->SetPosition({centre.x + s.x / 4, centre.y - s.y / 4, z});
}

engine::Transform* GameManager::FindClosest(const engine::Transform& start, const std::vector<engine::Transform*>& transforms) {
  engine::Transform* closest = nullptr;
  float best = 999;
  const engine::Vector3 from = start.position();
  for (engine::Transform* candidate : transforms) {
    if (!candidate) continue;
    const engine::Vector3 at = candidate->position();
    const float distance = engine::Vector2::Distance({from.x, from.y}, {at.x, at.y});
    if (distance < best) {
      best = distance;
      closest = candidate;
    }
  }
  return closest;
}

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
  if (reselectEnemyForDefendersRoutine) StopCoroutine(reselectEnemyForDefendersRoutine);
  reselectEnemyForDefendersRoutine = StartCoroutine(ReselectEnemyForDefendersCoroutine());
}

engine::Coroutine GameManager::ReselectEnemyForDefendersCoroutine() {
  // Three frames, so a defender that stepped in meanwhile stands in the line.
  for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame{};
  SelectEnemy(targetedEnemy.get());
  reselectEnemyForDefendersRoutine = {};
}
