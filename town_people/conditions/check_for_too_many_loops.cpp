/*
 * Asking is not free of effects: each time Holds says yes it also raises the shared counter.
 */
#include "town_people/conditions/check_for_too_many_loops.h"

#include "heroes/authored_fields.h"

std::unique_ptr<CheckForTooManyLoops> CheckForTooManyLoops::Read(const engine::OrderedJson& json) {
  auto condition = std::make_unique<CheckForTooManyLoops>();
  authored::Fields fields(json);
  fields.Read("maxLoops", condition->maxLoops);
  fields.Done();
  return condition;
}

bool CheckForTooManyLoops::Holds(engine::DialogueController&, const engine::DialogueNode&) {
  // With the counter at 3, a condition with `maxLoops` 3 fails, while one with 5 can still hold
  // twice.
  if (currentLoops >= maxLoops) return false;
  ++currentLoops;
  return true;
}
