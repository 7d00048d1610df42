/*
 * Rebuilds which items hazards disable. FindAllHazards first strips the status entries of length
 * whileCoveredByHazards from all items, then counts the hazards on each candidate's play space and
 * disables the item anew when that count reaches its number of grid positions.
 */
#include "combat/hazard_manager.h"

#include <algorithm>

#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "combat/game_flow_manager.h"
#include "items/item2.h"

namespace {

using IsType = Item2::ItemStatusEffect::Type;
using IsLength = Item2::ItemStatusEffect::Length;

bool IsHazard(const Item2& item) {
  return std::find(item.itemType.begin(), item.itemType.end(), Item2::ItemType::Hazard) != item.itemType.end();
}

bool InGrid(const Item2& item) { return item.itemMovement && item.itemMovement->inGrid; }

// Destroyed hazards and those outside the grid do not count.
int HazardsOnPlaySpace(Item2& item) {
  std::vector<Item2*> found;
  std::vector<GridSquare*> squares;
  item.FindItemsAndGridsinArea(found, squares, {Item2::Area::myPlaySpace}, Item2::AreaDistance::all, nullptr, nullptr,
                               nullptr, true, false, true);
  return static_cast<int>(std::count_if(found.begin(), found.end(), [](const Item2* other) {
    return IsHazard(*other) && !other->destroyed && InGrid(*other);
  }));
}

}  // namespace

void HazardManager::FindAllHazards() {
  // The loops run over a copy, so a change to allItems meanwhile cannot invalidate them.
  const std::vector<Item2*> items = Item2::allItems;
  for (Item2* item : items) {
    std::erase_if(item->activeItemStatusEffects,
                  [](const auto& status) { return status && status->length == IsLength::whileCoveredByHazards; });
  }
  for (Item2* item : items) {
    if (!item->gridObject || !InGrid(*item) || IsHazard(*item) ||
        item->CheckForStatusEffect(IsType::cannotBeDisabledByHazards)) {
      continue;
    }
    // With 3 grid positions, a count of 2 skips the item and 3 disables it.
    if (HazardsOnPlaySpace(*item) < static_cast<int>(item->gridObject->gridPositions.size())) continue;
    if (GameFlowManager::main) {
      GameFlowManager::main->AddItemStatusEffectToApplyAtEndOfQueuedActions(*item, IsType::disabled,
                                                                          IsLength::whileCoveredByHazards, 1);
    } else {
      // Without a manager there is no queue to defer to, so the status applies at once.
      item->ChangeStatusEffectValue(IsType::disabled, IsLength::whileCoveredByHazards, 1);
    }
  }
}
