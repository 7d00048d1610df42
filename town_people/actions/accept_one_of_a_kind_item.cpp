/*
 * Takes the chosen item out of the town storage and adds its display name to the saved list of
 * items handed over. Nothing changes unless the storage, a chosen item and the save manager are
 * all there.
 */
#include "town_people/actions/accept_one_of_a_kind_item.h"

#include <algorithm>

#include "heroes/authored_fields.h"
#include "items/item2.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_inventory_manager.h"

std::unique_ptr<AcceptOneOfAKindItem> AcceptOneOfAKindItem::Read(const engine::OrderedJson& json) {
  authored::Fields(json).Done();
  return std::make_unique<AcceptOneOfAKindItem>();
}

void AcceptOneOfAKindItem::Start(engine::DialogueController&) {
  Overworld_InventoryManager* storage = Overworld_InventoryManager::main;
  MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!storage || !storage->chosenItem || !meta) return;
  // Copied first, so nothing below needs the item after RemoveItem.
  const std::string name = storage->chosenItem->DisplayName();
  storage->RemoveItem();
  auto& handedOver = meta->oneOfAKindItems;
  if (std::find(handedOver.begin(), handedOver.end(), name) == handedOver.end()) handedOver.push_back(name);
}
