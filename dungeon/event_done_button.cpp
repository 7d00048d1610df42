/*
 * Passes a click to the dialog above, looked up each time; without one nothing happens.
 */
#include "dungeon/event_done_button.h"

#include "dungeon/random_event_master.h"

void EventDoneButton::OnPointerClick(engine::PointerEventData&) {
  if (auto* dialog = GetComponentInParent<RandomEventMaster>()) dialog->EndEvent();
}
