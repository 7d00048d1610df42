/*
 * Tests a dialogue condition on what stands in town. Read fills the condition from its authored
 * JSON; Holds then goes through Overworld_Structure::structures once for each listed template and
 * matches by display name.
 */
#include "town_people/conditions/check_if_building_exists.h"

#include "heroes/authored_fields.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "town/overworld_structure.h"
#include "town_people/conditions/dialogue_template_names.h"

std::unique_ptr<CheckIfBuildingExists> CheckIfBuildingExists::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckIfBuildingExists>();
  authored::Fields fields(json);
  fields.With("itemsToCheckFor", [&](const engine::OrderedJson& names) { condition->itemsToCheckFor = DialogueTemplateNames::Templates(names); });
  fields.Read("isTrue", condition->isTrue);
  fields.Done();
  return condition;
}

bool CheckIfBuildingExists::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  int built = 0;
  for (const auto& entry : itemsToCheckFor) {
    if (!entry || !entry->GetComponent<Overworld_Structure>()) {
      engine::Debug::LogError("Item to check for is not a structure");
      return true;
    }
    const std::string kind = Item2::GetDisplayName(entry->name);
    for (const Overworld_Structure* structure : Overworld_Structure::structures) {
      if (Item2::GetDisplayName(structure->gameObject().name) == kind) ++built;
    }
  }
  // One total is kept for the whole list, not one per kind: with two kinds listed, three
  // structures of the first and none of the second give 3 >= 2. An empty list gives 0 >= 0, so it
  // holds when isTrue is set.
  return (built >= static_cast<int>(itemsToCheckFor.size())) == isTrue;
}
