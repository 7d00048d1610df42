#include "run/item_switcher.h"

#include <algorithm>
#include <cmath>

#include "backpack/connection_manager.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "items/item2.h"
#include "items/value_changer.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/render/sprite_renderer.h"
#include "presentation/sound_manager.h"

void ItemSwitcher::Start() {
  currentItem2Comp = GetComponent<Item2>();
  if (!currentReference) ForceChoose();
}

void ItemSwitcher::Update() {
  if (changeCondition == ChangeCondition::Rotation) ChooseItem();
}

void ItemSwitcher::ChooseItem() {
  engine::Transform& turned = transform();
  const engine::Vector3 euler = turned.eulerAngles();
  // Whole degrees, halves to the even one (the default rounding mode).
  const float angle = std::nearbyint(euler.z);
  if (angle != euler.z || euler.x != 0 || euler.y != 0) turned.SetEulerAngles({0, 0, angle});
  for (const Item2Change& change : std::vector(item2Changes)) {
    if (change.alternateItem == currentReference) continue;
    if (std::fmod(change.changeNumber, 360.0f) == angle) ChangeItem2(change);
  }
}

void ItemSwitcher::ForceChoose() {
  if (item2Changes.empty()) return;
  const auto current = std::find_if(item2Changes.begin(), item2Changes.end(), [this](const Item2Change& change) {
    return currentReference && change.alternateItem == currentReference;
  });
  if (changeCondition == ChangeCondition::Rotation) transform().Rotate(180);
  const bool wraps = current == item2Changes.end() || current + 1 == item2Changes.end();
  ChangeItem2(wraps ? item2Changes.front() : *(current + 1));
}

void ItemSwitcher::ChangeItem2(const Item2Change& changingTo) {
  if (changingTo.alternateItem == currentReference || !changingTo.alternateItem) return;
  if (currentReference && SoundManager::main) SoundManager::main->PlaySFX("transform");
  auto* valueChanger = GetComponent<ValueChanger>();
  if (valueChanger) valueChanger->ResetValueForSaving();
  if (auto* renderer = GetComponent<engine::SpriteRenderer>(); renderer && changingTo.sprite) {
    renderer->sprite = changingTo.sprite;
  }
  currentReference = changingTo.alternateItem;

  // The form's record, copied whole: its lists are the item's own, never the template's.
  Item2* old = currentItem2Comp ? currentItem2Comp.get() : GetComponent<Item2>();
  auto* fresh = static_cast<Item2*>(gameObject().AddComponentCopy(*changingTo.alternateItem, old));
  ItemMovement* movement = GetComponent<ItemMovement>();
  // The template's links point into the template; the item's own are found again when the
  // record starts, and the ones read before then are set now.
  fresh->itemMovement = movement;
  fresh->spriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (old) {
    fresh->isOwned = old->isOwned;
    fresh->isForSale = old->isForSale;
    fresh->cost = old->cost;
    fresh->currentCharges = old->currentCharges;
    fresh->parentInventoryGrid = old->parentInventoryGrid;
    fresh->lastParentInventoryGrid = old->lastParentInventoryGrid;
    fresh->gridObject = old->gridObject;
    // Out of the live items at once, and found after the new one; the record itself goes at
    // the end of the frame, as callers in this frame may still hold it.
    old->SetEnabled(false);
    engine::Destroy(old);
  }
  currentItem2Comp = fresh;
  if (movement) {
    movement->myItem = fresh;
    movement->SpawnParticles();
  }
  if (ConnectionManager::main) ConnectionManager::main->FindManaNetworks();
  if (GameFlowManager::main) GameFlowManager::main->CheckConstants();
  if (valueChanger) valueChanger->FindEffectInAFrameRoutine();
}

std::vector<ItemSwitcher::Item2Change> ItemSwitcher::GetAllItemChanges() const {
  std::vector<Item2Change> changes;
  changes.reserve(item2Changes.size());
  for (const Item2Change& change : item2Changes) {
    if (change.alternateItem == currentReference) changes.push_back(change);
  }
  for (const Item2Change& change : item2Changes) {
    if (change.alternateItem != currentReference) changes.push_back(change);
  }
  return changes;
}

std::vector<Item2*> ItemSwitcher::GetItem2s() const {
  std::vector<Item2*> items;
  items.reserve(item2Changes.size());
  for (const Item2Change& change : item2Changes) items.push_back(change.alternateItem.get());
  return items;
}
