#include "dungeon/dungeon_event.h"

#include "items/item2.h"
#include "platform/core/game_object.h"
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

void DungeonEvent::AddEventProperty(EventProperty::Type type, int value) {
  for (EventProperty& property : eventProperties) {
    if (property.type == type) {
      property.value += value;
      return;
    }
  }
  eventProperties.push_back({type, value, {}});
}

void DungeonEvent::FinishEvent() {
  if (!IsFinished()) AddEventProperty(EventProperty::Type::finished, 0);
}

void DungeonEvent::StoreItems(const std::vector<engine::GameObject*>& items) {
  for (engine::GameObject* item : items) {
    if (!item) continue;
    const Item2* item2 = item->GetComponent<Item2>();
    if (!item2 || item2->destroyed) continue;
    item->transform().SetParent(&transform());
    item->SetActive(false);
  }
}

bool DungeonEvent::GetItems(std::vector<engine::GameObject*>& items) {
  items.clear();
  for (engine::Transform* child : transform().children()) {
    if (!child->gameObject().GetComponent<Item2>()) continue;
    child->gameObject().SetActive(true);
    items.push_back(&child->gameObject());
  }
  return !items.empty();
}

std::vector<DungeonEvent*> DungeonEvent::FindDungeonEventsOfType(DungeonEventType type) {
  std::vector<DungeonEvent*> events = FindAllDungeonEvents();
  std::erase_if(events, [type](const DungeonEvent* event) { return event->dungeonEventType != type; });
  return events;
}
