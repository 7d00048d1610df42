// DungeonEvent: the record, the look-ups over the live events, the properties and the items
// parked under the event between visits.
#include "dungeon/dungeon_event.h"

#include <algorithm>

#include "core/langauge_manager.h"
#include "items/item2.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/ui/font_glyph_metrics.h"
#include "platform/ui/text_label.h"
#include "platform/ui/world_text.h"

void DungeonEvent::Awake() {
  // The check keeps an event from being listed twice if Awake runs again; OnDestroy takes it out,
  // so the list holds no dead pointers.
  if (std::ranges::find(dungeonEvents, this) == dungeonEvents.end()) dungeonEvents.push_back(this);
  if (!text) text = GetComponentInChildren<engine::WorldText>(true);
  const LangaugeManager* language = LangaugeManager::main;
  if (text && text->label() && language && language->knapwrightFont) text->label()->font = language->knapwrightFont;
}

// ---- look-ups ----

std::vector<DungeonEvent*> DungeonEvent::FindAllDungeonEvents() {
  // Builds a new list, so a caller may create or destroy events while going through the result.
  // Events that are inactive, themselves or through a parent, are left out.
  std::vector<DungeonEvent*> events;
  for (DungeonEvent* event : dungeonEvents) {
    if (event->gameObject().activeInHierarchy()) events.push_back(event);
  }
  return events;
}

std::vector<DungeonEvent*> DungeonEvent::FindDungeonEventsOfType(DungeonEventType type) {
  std::vector<DungeonEvent*> events = FindAllDungeonEvents();
  std::erase_if(events, [type](const DungeonEvent* event) { return event->dungeonEventType != type; });
  return events;
}

DungeonEvent* DungeonEvent::FindDungeonEventOfType(DungeonEventType type) {
  for (DungeonEvent* event : dungeonEvents) {
    if (event->dungeonEventType == type && event->gameObject().activeInHierarchy()) return event;
  }
  return nullptr;
}

// ---- properties ----

DungeonEvent::EventProperty* DungeonEvent::GetEventProperty(EventProperty::Type type) {
  const auto found = std::ranges::find(eventProperties, type, &EventProperty::type);
  return found == eventProperties.end() ? nullptr : &*found;
}

// Since -1 means absent, a property whose stored value is -1 cannot be told from a missing one;
// GetEventProperty tells them apart.
int DungeonEvent::GetEventPropertyValue(EventProperty::Type type) const {
  const auto found = std::ranges::find(eventProperties, type, &EventProperty::type);
  return found == eventProperties.end() ? -1 : found->value;
}

// Values add up: cost 5 followed by cost 3 leaves one property of 8. Adding 0 to an existing
// property changes nothing, so presence marks can be set again.
void DungeonEvent::AddEventProperty(EventProperty::Type type, int value) {
  if (EventProperty* property = GetEventProperty(type)) {
    property->value += value;
    return;
  }
  eventProperties.push_back({type, value, {}});
}

// Unlike the sum above, a new list replaces the old one, and the property's `value` stays as it
// was.
void DungeonEvent::AddEventProperty(EventProperty::Type type, const std::vector<int>& values) {
  if (EventProperty* property = GetEventProperty(type)) {
    property->values = values;
    return;
  }
  eventProperties.push_back({type, 0, values});
}

void DungeonEvent::RemoveEventProperty(EventProperty::Type type) {
  std::erase_if(eventProperties, [type](const EventProperty& property) { return property.type == type; });
}

// FinishEvent stores 0, so presence is what counts here, not a positive value.
bool DungeonEvent::IsFinished() const { return GetEventPropertyValue(EventProperty::Type::finished) != -1; }

// ---- items kept with the event ----

void DungeonEvent::StoreItems(const std::vector<engine::GameObject*>& items) {
  for (engine::GameObject* item : items) {
    if (!item) continue;
    const Item2* item2 = item->GetComponent<Item2>();
    // An item already marked destroyed may still exist for the moment; parking it would bring it
    // back on the next visit.
    if (!item2 || item2->destroyed) continue;
    item->transform().SetParent(&transform());
    item->SetActive(false);
  }
}

// Wakes the parked items and lists them in child order, dropping whatever `items` held. They
// remain children of the event, so moving them elsewhere is up to the caller.
bool DungeonEvent::GetItems(std::vector<engine::GameObject*>& items) {
  items.clear();
  for (engine::Transform* child : transform().children()) {
    if (!child->gameObject().GetComponent<Item2>()) continue;
    child->gameObject().SetActive(true);
    items.push_back(&child->gameObject());
  }
  return !items.empty();
}
