/*
 * Unlocks a list of item templates and announces them in one window. ListedItems filters the
 * templates first, so the save and the window receive the same items.
 */
#include "town_people/actions/unlock_item.h"

#include "heroes/authored_fields.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_manager.h"
#include "town_people/actions/listed_items.h"
#include "town_people/conditions/dialogue_template_names.h"

std::unique_ptr<UnlockItem> UnlockItem::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<UnlockItem>();
  authored::Fields fields(json);
  fields.With("itemsToGive", [&](const engine::OrderedJson& names) { action->itemsToGive = DialogueTemplateNames::Templates(names); });
  fields.Done();
  return action;
}

void UnlockItem::Start(engine::DialogueController&) {
  const std::vector<Item2*> items = ListedItems(itemsToGive);
  if (MetaProgressSaveManager::main) MetaProgressSaveManager::main->UnlockItems(items);
  // The unlock above doesn't depend on the town manager; without one, window is null and the
  // conversation isn't held.
  window = Overworld_Manager::main ? Overworld_Manager::main->OpenNewItemsWindow(items) : nullptr;
}
