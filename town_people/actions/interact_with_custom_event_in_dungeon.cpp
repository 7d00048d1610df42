/*
 * Carries one authored number to the scene's custom event. The event is searched for when the
 * action starts, so no reference is held from reading until then, and finding none only writes a
 * log line.
 */
#include "town_people/actions/interact_with_custom_event_in_dungeon.h"

#include "dungeon/custom_event.h"
#include "heroes/authored_fields.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"

std::unique_ptr<InteractWithCustomEventInDungeon> InteractWithCustomEventInDungeon::Read(const engine::OrderedJson& json) {
  auto action = std::make_unique<InteractWithCustomEventInDungeon>();
  authored::Fields fields(json);
  fields.Read("num", action->num);
  fields.Done();
  return action;
}

void InteractWithCustomEventInDungeon::Start(engine::DialogueController&) {
  if (CustomEvent* event = engine::FindObjectOfType<CustomEvent>()) {
    event->InteractFromDialogue(num);
  } else {
    engine::Debug::Log("No custom event found");
  }
}
