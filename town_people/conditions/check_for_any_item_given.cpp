/*
 * The condition has no settings and holds when ChosenItem gives null, so a handed-over item makes
 * it fail.
 */
#include "town_people/conditions/check_for_any_item_given.h"

#include "heroes/authored_fields.h"
#include "town_people/conditions/chosen_item.h"

std::unique_ptr<CheckForAnyItemGiven> CheckForAnyItemGiven::Read(const engine::OrderedJson& json) {
  authored::Fields(json).Done();
  return std::make_unique<CheckForAnyItemGiven>();
}

bool CheckForAnyItemGiven::Holds(engine::DialogueController&, const engine::DialogueNode&) { return !ChosenItem(); }
