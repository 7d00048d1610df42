#pragma once
// DungeonEvent: an event placed in a room, with its saved properties.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class Item2;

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

  /// The choices of the floor's click items; emptied for every floor.
  static inline std::vector<int> simpleClicks;
  /// Every live event, in the order they woke.
  static inline std::vector<DungeonEvent*> dungeonEvents;

  /// Replaces the room's map text when longer than one character.
  std::string mapTextOverrideKey;
  /// Unfinished and not passable: the hero's paths go around its room.
  bool passable = false;
  /// Unfinished: the hero cannot leave its room.
  bool cannotWalkAwayFrom = false;
  DungeonEventType dungeonEventType = DungeonEventType::Enemy;
  /// The objects the event hands out (the merchant's stock, a chest's items).
  std::vector<engine::Ref<engine::GameObject>> itemsToSpawn;
  /// Hero steps left before the event leaves the map; -1 never.
  int turnsToExpire = -1;
  std::vector<EventProperty> eventProperties;
  /// Handed to the doors of an exit and to the choice of the next level.
  int doorNumber = 0;
  /// Catalogue items a mini-game keeps with its event: its prizes, drawn once.
  std::vector<engine::Ref<Item2>> storedItems;

  [[nodiscard]] static std::vector<DungeonEvent*> FindAllDungeonEvents();

  /// The value of the first property of that type; -1 when absent.
  [[nodiscard]] int GetEventPropertyValue(EventProperty::Type type) const;
  /// Adds `value` to the first property of that type, or appends one with it; 0 marks presence.
  void AddEventProperty(EventProperty::Type type, int value);
  /// Removes every property of that type.
  void RemoveEventProperty(EventProperty::Type type);
  [[nodiscard]] bool IsFinished() const;
  /// Every event of the kind in the scene, in the scene search's order.
  [[nodiscard]] static std::vector<DungeonEvent*> FindDungeonEventsOfType(DungeonEventType type);
  /// Marks the room's event finished (the exit it opens comes with the dungeon's rooms).
  void FinishEvent();
  /// Plays the event of the room the hero entered; what each kind plays comes with the events.
  void Play() {}
  /// The hero walks through the room in `direction`; the cave-in comes with the events.
  void Pass(engine::Vector2 direction) { (void)direction; }
  /// Refreshes the expiry number; the number comes with the events.
  void UpdateText() {}
  /// Removes an expired event from the map.
  void DestroyWithParticles();
  /// Parks the listed items whose Item2 is not destroyed under the event, inactive, until the
  /// next visit.
  void StoreItems(const std::vector<engine::GameObject*>& items);
  /// The parked items, active again (children without an Item2 keep their state); true when
  /// there was one.
  bool GetItems(std::vector<engine::GameObject*>& items);
  void StoreItem2s(std::vector<engine::Ref<Item2>> items) { storedItems = std::move(items); }
  [[nodiscard]] const std::vector<engine::Ref<Item2>>& GetItem2s() const noexcept { return storedItems; }

 protected:
  void Awake() override { dungeonEvents.push_back(this); }
  void OnDestroy() override { std::erase(dungeonEvents, this); }
};
