#include "dungeon/dungeon_event.h"

#include "platform/core/object_registry.h"

std::vector<DungeonEvent*> DungeonEvent::FindAllDungeonEvents() {
  std::vector<DungeonEvent*> events;
  for (DungeonEvent* event : dungeonEvents) {
    if (event->gameObject().activeInHierarchy()) events.push_back(event);
  }
  return events;
}

void DungeonEvent::RemoveEventProperty(EventProperty::Type type) {
  std::erase_if(eventProperties, [type](const EventProperty& property) { return property.type == type; });
}

bool DungeonEvent::IsFinished() const { return GetEventPropertyValue(EventProperty::Type::finished) != -1; }

void DungeonEvent::DestroyWithParticles() { engine::Destroy(&gameObject()); }

int DungeonEvent::GetEventPropertyValue(EventProperty::Type type) const {
  for (const EventProperty& property : eventProperties) {
    if (property.type == type) return property.value;
  }
  return -1;
}

void DungeonEvent::FinishEvent() {
  if (GetEventPropertyValue(EventProperty::Type::finished) == -1) eventProperties.push_back({EventProperty::Type::finished, 1, {}});
}
