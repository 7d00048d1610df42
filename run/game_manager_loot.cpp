// GameManager: the special reorganisation and item pick in which the player places or picks items.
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
