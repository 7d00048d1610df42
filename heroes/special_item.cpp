#include "heroes/special_item.h"

#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "items/record_copy.h"

SpecialItem::SpecialItem(const SpecialItem& other)
    : Cloneable(other), trigger(RecordCopy::Copy(other.trigger)), item(other.item), itemMovement(other.itemMovement) {}

void SpecialItem::Start() {
  if (!item) item = GetComponentInParent<Item2>();
  if (!itemMovement) itemMovement = GetComponentInParent<ItemMovement>();
}

engine::Coroutine SpecialItem::ApplySpecialEffect(std::vector<Enemy*>&) {
  if (GameFlowManager::main) GameFlowManager::main->isWaitingForItemRoutine = false;
  co_return;
}
