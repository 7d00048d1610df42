/*
 * Read takes the amounts through ReadAuthoredResources, and Holds leaves the comparison to the
 * resource manager.
 */
#include "town_people/conditions/check_for_resources.h"

#include "heroes/authored_fields.h"
#include "town_people/conditions/authored_resources.h"

std::unique_ptr<CheckForResources> CheckForResources::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForResources>();
  authored::Fields fields(json);
  fields.With("resources", [&](const engine::OrderedJson& v) { condition->resources = ReadAuthoredResources(v); });
  fields.Read("hasEnoughResources", condition->hasEnoughResources);
  fields.Done();
  return condition;
}

bool CheckForResources::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  // With `hasEnoughResources` left false the question is turned round: the condition holds when
  // the town cannot pay.
  return Overworld_ResourceManager::HasEnoughResources(resources, -1) == hasEnoughResources;
}
