/*
 * Holds works in two steps: it refreshes the shared list of types when ScanCache calls it stale,
 * then counts this condition's own types in it. The shared list depends on the save and not on any
 * one condition's fields, which is why all of them can use it.
 */
#include "town_people/conditions/check_for_items_of_type_from_last_run.h"

#include <algorithm>

#include "heroes/authored_fields.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item2_enum_names.h"
#include "items/item2.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/conditions/scan_cache.h"

std::unique_ptr<CheckForItemsOfTypeFromLastRun> CheckForItemsOfTypeFromLastRun::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForItemsOfTypeFromLastRun>();
  authored::Fields fields(json);
  fields.Read("necessaryNumberOfItems", condition->necessaryNumberOfItems);
  fields.ReadEnums("itemTypes", condition->itemTypes);
  fields.Done();
  return condition;
}

bool CheckForItemsOfTypeFromLastRun::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  if (ScanCache::Stale(lastCheckTime, itemTypesStatic.empty())) {
    itemTypesStatic.clear();
    const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
    if (meta && DebugItemManager::main) {
      for (const std::string& name : meta->lastRun.itemsDiscovered) {
        if (const Item2* item = DebugItemManager::main->GetItem2ByName(name)) {
          // Duplicates are kept on purpose of the count: two items of the same type must add two
          // entries.
          itemTypesStatic.insert(itemTypesStatic.end(), item->itemType.begin(), item->itemType.end());
        }
      }
    }
  }
  int found = 0;
  // With cached types A, A, B and a list of A and B this gives 2 + 1 = 3, so an item with both
  // types counts twice.
  for (const auto type : itemTypes) found += static_cast<int>(std::count(itemTypesStatic.begin(), itemTypesStatic.end(), type));
  return found >= necessaryNumberOfItems;
}
