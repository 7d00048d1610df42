/*
 * Read fills a list of item types and Holds compares it with the types of the item that ChosenItem
 * gives. Without a chosen item the condition fails, and the null test must come first because the
 * types are read through that pointer.
 */
#include "town_people/conditions/check_for_item_type_received.h"

#include "heroes/authored_fields.h"
#include "heroes/item2_enum_names.h"
#include "town_people/conditions/chosen_item.h"

std::unique_ptr<CheckForItemTypeReceived> CheckForItemTypeReceived::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForItemTypeReceived>();
  authored::Fields fields(json);
  fields.ReadEnums("itemsToCheckFor", condition->itemsToCheckFor);
  fields.Done();
  return condition;
}

bool CheckForItemTypeReceived::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  const Item2* chosen = ChosenItem();
  return chosen && Item2::ShareItemTypes(itemsToCheckFor, chosen->itemType);
}
