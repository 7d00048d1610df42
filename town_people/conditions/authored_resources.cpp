/*
 * Turns a JSON list into resource amounts, one per entry and in the authored order; a type listed
 * twice stays as two entries and is not summed.
 */
#include "town_people/conditions/authored_resources.h"

#include "heroes/authored_fields.h"
#include "town/town_enum_names.h"

Overworld_ResourceManager::Resources ReadAuthoredResources(const engine::OrderedJson& value) {
  Overworld_ResourceManager::Resources list;
  authored::Fields::Each(value, [&](const engine::OrderedJson& entry, size_t) {
    authored::Fields fields(entry);
    Overworld_ResourceManager::Resource resource;
    fields.Read("type", resource.type);
    fields.Read("amount", resource.amount);
    fields.Done();
    list.push_back(resource);
  });
  return list;
}
