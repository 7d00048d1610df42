/*
 * Holds engine references, tested just before each call, so a component destroyed by an earlier
 * handler is skipped.
 */
#include "core/on_controller_switch_event.h"

#include "platform/core/object_registry.h"

void OnControllerSwitchEvent::CallAllEvents() {
  std::vector<engine::Ref<OnControllerSwitchEvent>> all;
  for (auto* c : engine::FindObjectsOfType<OnControllerSwitchEvent>()) all.emplace_back(c);
  for (const auto& c : all) {
    if (c) c->CallEvent();
  }
}
