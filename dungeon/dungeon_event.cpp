#include "dungeon/dungeon_event.h"

int DungeonEvent::GetEventPropertyValue(EventProperty::Type type) const {
  for (const EventProperty& property : eventProperties) {
    if (property.type == type) return property.value;
  }
  return -1;
}

void DungeonEvent::FinishEvent() {
  if (GetEventPropertyValue(EventProperty::Type::finished) == -1) eventProperties.push_back({EventProperty::Type::finished, 1, {}});
}
