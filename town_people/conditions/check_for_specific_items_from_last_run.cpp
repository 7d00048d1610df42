/*
 * Read turns the listed names into templates, and Holds compares each of them with each name found
 * in the last run, adding up the matches.
 */
#include "town_people/conditions/check_for_specific_items_from_last_run.h"

#include "heroes/authored_fields.h"
#include "items/item2.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/conditions/dialogue_template_names.h"

std::unique_ptr<CheckForSpecificItemsFromLastRun> CheckForSpecificItemsFromLastRun::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForSpecificItemsFromLastRun>();
  authored::Fields fields(json);
  fields.With("items", [&](const engine::OrderedJson& names) { condition->items = DialogueTemplateNames::Templates(names); });
  fields.Read("necessaryNumberOfItems", condition->necessaryNumberOfItems);
  fields.Done();
  return condition;
}

bool CheckForSpecificItemsFromLastRun::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  // Without a save the condition fails, even if the necessary number is 0.
  if (!meta) return false;
  int found = 0;
  for (const std::string& name : meta->lastRun.itemsDiscovered) {
    const std::string shown = Item2::GetDisplayName(name);
    for (const auto& item : items) {
      // An item found twice and listed once adds 2, and so does one found once and listed twice. A
      // total of 2 therefore does not prove that two different listed items were found.
      if (item && Item2::GetDisplayName(item->name) == shown) ++found;
    }
  }
  return found >= necessaryNumberOfItems;
}
