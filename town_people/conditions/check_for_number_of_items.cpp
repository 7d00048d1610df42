/*
 * Compares the number of entries in the save's stored items with an authored number; without a
 * save it fails for either setting of the flag.
 */
#include "town_people/conditions/check_for_number_of_items.h"

#include "heroes/authored_fields.h"
#include "saves/meta_progress_save_manager.h"

std::unique_ptr<CheckForNumberOfItems> CheckForNumberOfItems::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForNumberOfItems>();
  authored::Fields fields(json);
  fields.Read("numberOfItems", condition->numberOfItems);
  fields.Read("isGreaterThanOrEqual", condition->isGreaterThanOrEqual);
  fields.Done();
  return condition;
}

bool CheckForNumberOfItems::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const MetaProgressSaveManager* meta = MetaProgressSaveManager::main;
  if (!meta) return false;
  // With `numberOfItems` 5, five stored items hold when the flag is true; when it is false the
  // test becomes "fewer than 5", so four hold and five do not.
  return (static_cast<int>(meta->storedItems.size()) >= numberOfItems) == isGreaterThanOrEqual;
}
