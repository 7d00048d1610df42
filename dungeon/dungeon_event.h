#pragma once
// DungeonEvent: an event placed in a room, with its saved properties.
#include <vector>

#include "platform/core/component.h"

class DungeonEvent : public engine::Cloneable<DungeonEvent> {
 public:
  /// The kinds of event a room holds. Stored by number: never reorder.
  enum class DungeonEventType : int {
    Enemy = 0, Elite = 1, Chest = 2, Store = 3, Chance = 4, Lock = 5, Exit = 6, Healer = 7, EventNoNPC = 8,
    ExitAlternate = 9, Vadivazi = 10, SimpleClickItem = 11, CaveIn = 12, Altar = 13, Burrow = 14, Parcel = 15
  };

  struct EventProperty {
    /// Stored order; the full list comes with the dungeon events.
    enum class Type : int {
      finished = 0, cost = 1, boughtItems = 2, mimic = 3, randomSeed = 4, SimpleClickItem = 5, open = 6,
      increaseCost = 7, selectedType = 8
    };
    Type type = Type::finished;
    int value = 0;
    std::vector<int> values;
  };

  std::vector<EventProperty> eventProperties;
  /// The objects the event hands out (the merchant's stock, a chest's items).
  std::vector<engine::Ref<engine::GameObject>> itemsToSpawn;

  /// The value of the first property of that type; -1 when absent.
  [[nodiscard]] int GetEventPropertyValue(EventProperty::Type type) const;
  /// Marks the room's event finished (the exit it opens comes with the dungeon's rooms).
  void FinishEvent();
};
