/*
 * Changes the stored amount first and refreshes the counters second, so they show the new value.
 * Without a resource manager the change still stands; without a store nothing happens.
 */
#include "town_people/actions/give_resource_action.h"

#include "heroes/authored_fields.h"
#include "town/town_enum_names.h"

std::unique_ptr<GiveResourceAction> GiveResourceAction::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<GiveResourceAction>();
  authored::Fields fields(json);
  fields.Read("type", action->type);
  fields.Read("amount", action->amount);
  fields.Done();
  return action;
}

void GiveResourceAction::Start(engine::DialogueController&) {
  Overworld_ResourceManager::Resources* store = Overworld_ResourceManager::Store();
  if (!store) return;
  Overworld_ResourceManager::ChangeResourceAmountBy(*store, type, amount);
  if (Overworld_ResourceManager::main) Overworld_ResourceManager::main->UpdateCounters();
}
