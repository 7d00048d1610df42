/*
 * Zeroes the loop counter that CheckForTooManyLoops holds. The work is done in StillRuns, whose
 * false result means there is nothing to wait for.
 */
#include "town_people/actions/reset_loops.h"

#include "heroes/authored_fields.h"
#include "town_people/conditions/check_for_too_many_loops.h"

std::unique_ptr<ResetLoops> ResetLoops::Read(const engine::OrderedJson& json) {
  authored::Fields(json).Done();
  return std::make_unique<ResetLoops>();
}

bool ResetLoops::StillRuns(engine::DialogueController&) {
  CheckForTooManyLoops::currentLoops = 0;
  return false;
}
