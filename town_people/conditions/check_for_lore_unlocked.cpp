/*
 * Holds walks the one-of-a-kind names in the save, leaves out those still in storage, and counts
 * the rest that have the wanted type.
 */
#include "town_people/conditions/check_for_lore_unlocked.h"

#include <algorithm>
#include <string>

#include "heroes/authored_fields.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item2_enum_names.h"
#include "items/item2.h"
#include "saves/meta_progress_save_manager.h"

std::unique_ptr<CheckForLoreUnlocked> CheckForLoreUnlocked::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForLoreUnlocked>();
  authored::Fields fields(json);
  fields.Read("itemType", condition->itemType);
  fields.Read("num", condition->num);
  fields.Done();
  return condition;
}

bool CheckForLoreUnlocked::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  int handedOver = 0;
  if (meta && DebugItemManager::main) {
    for (const std::string& name : meta->oneOfAKindItems) {
      const std::string shown = Item2::GetDisplayName(name);
      // The stored list is searched by display name, while the item lookup below takes the name as
      // saved, so the two forms must not be swapped.
      if (std::find(meta->storedItems.begin(), meta->storedItems.end(), shown) != meta->storedItems.end()) continue;
      const Item2* item = DebugItemManager::main->GetItem2ByName(name);
      if (item && std::find(item->itemType.begin(), item->itemType.end(), itemType) != item->itemType.end()) ++handedOver;
    }
  }
  // With `num` at its default 0 this holds even without a save, since 0 >= 0; names that match no
  // item add nothing.
  return handedOver >= num;
}
