/*
 * Supplies the default run of a scripted item: ApplySpecialEffect collects the targets and passes
 * each to UseSpecialEffect, which scripts override. Links to the item and the managers are filled
 * in Start, so they may be empty before it.
 */
#include "heroes/special_item.h"

#include "backpack/item_movement.h"
#include "combat/enemy.h"
#include "combat/game_flow_manager.h"
#include "combat/player.h"
#include "combat/status.h"
#include "items/record_copy.h"
#include "platform/core/log.h"
#include "run/game_manager.h"

// Written by hand so that the trigger is copied as a record instead of shared. A new field has to
// be added to this list, or copies will silently get its default.
SpecialItem::SpecialItem(const SpecialItem& other)
    : Cloneable(other),
      trigger(RecordCopy::Copy(other.trigger)),
      target(other.target),
      description(other.description),
      gameFlowManager(other.gameFlowManager),
      gameManager(other.gameManager),
      player(other.player),
      value(other.value),
      item(other.item),
      itemMovement(other.itemMovement) {}

void SpecialItem::Start() {
  if (!item) item = GetComponentInParent<Item2>();
  if (!itemMovement) itemMovement = GetComponentInParent<ItemMovement>();
  gameFlowManager = GameFlowManager::main;
  gameManager = GameManager::main;
  player = Player::main;
}

// Uses its own target list, not the enemies passed in. With no targets the script does not run,
// but the waiting flag is still cleared.
engine::Coroutine SpecialItem::ApplySpecialEffect(std::vector<Enemy*>&) {
  for (Status* stat : GetTargets()) UseSpecialEffect(*stat);
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = false;
  co_return;
}

void SpecialItem::UseSpecialEffect(Status&) {
  engine::Debug::Log("Debuggig for virtual class. Did you mean to override this with a special item script?");
}

// The list is complete before any effect runs, so an effect that changes allEnemies does not
// disturb this loop.
std::vector<Status*> SpecialItem::GetTargets() const {
  using Target = Item2::Effect::Target;
  std::vector<Status*> targets;
  switch (target) {
    case Target::unspecified:
    case Target::player:
      if (Player::main && Player::main->stats) targets.push_back(Player::main->stats.get());
      break;
    case Target::enemy:
      if (Status* selected = Enemy::GetSelectedEnemyStatus()) targets.push_back(selected);
      break;
    case Target::allEnemies:
      for (Enemy* enemy : Enemy::allEnemies) {
        if (!enemy->dead && enemy->stats) targets.push_back(enemy->stats.get());
      }
      break;
    default:
      break;
  }
  return targets;
}
