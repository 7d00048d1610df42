/*
 * Turns the authored names into template references on reading, then on Start gives the save
 * manager everything ListedItems makes of them in one call. Without a save manager nothing is
 * given.
 */
#include "town_people/actions/give_item.h"

#include "heroes/authored_fields.h"
#include "saves/meta_progress_save_manager.h"
#include "town_people/actions/listed_items.h"
#include "town_people/conditions/dialogue_template_names.h"

std::unique_ptr<GiveItem> GiveItem::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<GiveItem>();
  authored::Fields fields(json);
  fields.With("itemsToGive", [&](const engine::OrderedJson& names) { action->itemsToGive = DialogueTemplateNames::Templates(names); });
  fields.Done();
  return action;
}

void GiveItem::Start(engine::DialogueController&) {
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->AddItems(ListedItems(itemsToGive));
}
