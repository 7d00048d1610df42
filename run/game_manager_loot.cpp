// GameManager: the loot choices the item model asks for, and the special reorganisation and
// item pick in which the player places or picks items.
#include <algorithm>

#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "dungeon/event_button.h"
#include "items/item2.h"
#include "platform/core/templates.h"
#include "run/game_manager.h"

namespace {

bool HasType(const Item2& item, Item2::ItemType type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

}  // namespace

std::vector<engine::GameObject*> GameManager::ItemsValidToSpawn(const std::vector<engine::GameObject*>& originalItemList,
                                                                bool store, bool) const {
  std::vector<engine::GameObject*> valid;
  for (engine::GameObject* object : originalItemList) {
    const Item2* item = object ? object->GetComponent<Item2>() : nullptr;
    if (item && ItemValidToSpawn(*item, store, false)) valid.push_back(object);
  }
  if (!valid.empty()) return valid;
  for (const engine::Ref<Item2>& loot : itemsToSpawn) {
    if (loot) valid.push_back(&loot->gameObject());
  }
  return valid;
}

// The rarity roll comes with the loot rules; until then every rarity of that size may come.
engine::GameObject* GameManager::SpawnItemOfSize(int sizeNeeded, bool isbox) {
  std::vector<engine::GameObject*> pool;
  for (const engine::Ref<Item2>& loot : itemsToSpawn) {
    if (loot) pool.push_back(&loot->gameObject());
  }
  Item2::Items sized;
  for (engine::GameObject* object : ItemsValidToSpawn(pool, false, isbox)) {
    if (object->GetComponent<ItemMovement>() && ItemMovement::GetSpacesNeededStatic(*object) == sizeNeeded) {
      sized.push_back(object->GetComponent<Item2>());
    }
  }
  if (sized.empty()) return nullptr;
  Item2* chosen = Item2::ChooseRandomFromList(sized, true);
  return chosen ? engine::Instantiate(chosen->gameObject(), engine::Vector3{}, 0) : nullptr;
}

void GameManager::EnterSpecialOrganization(const std::vector<engine::GameObject*>& itemsCreated,
                                           const std::vector<engine::Vector2>& areasToPlace, bool skippable,
                                           engine::Transform* gridParent) {
  inSpecialReorg = true;
  skippableReorganization = skippable;
  areasForSpecialReorganizations.push_back({areasToPlace, gridParent});
  itemsForSpecialReorganization.assign(itemsCreated.begin(), itemsCreated.end());
  for (engine::GameObject* object : itemsCreated) {
    const Item2* item = object ? object->GetComponent<Item2>() : nullptr;
    if (item && (HasType(*item, Item2::ItemType::Curse) || HasType(*item, Item2::ItemType::Hazard))) {
      skippableReorganization = false;
    }
  }
  inventoryPhase = InventoryPhase::specialReorganization;
  UpdateFinishButton();
}

void GameManager::FinishReorganizeButton() {
  isReorganizing = false;
  if (inventoryPhase == InventoryPhase::choose) inventoryPhase = InventoryPhase::open;
  if (!inSpecialReorg) return;
  itemsForSpecialReorganization.clear();
  itemsReplacedBySpecialReorgItem.clear();
  inSpecialReorg = false;
  skippableReorganization = true;
  ClearAreasForSpecialReorganization();
  const bool inBattle =
      GameFlowManager::main && GameFlowManager::main->battlePhase != GameFlowManager::BattlePhase::outOfBattle;
  inventoryPhase = inBattle ? InventoryPhase::locked : InventoryPhase::open;
}

void GameManager::ChooseMatchingItem(EventButton* mySearch, bool willDestroy) {
  ClearEvent();
  eventButton = mySearch;
  destroySelectedItem = willDestroy;
  inventoryPhase = InventoryPhase::choose;
}
