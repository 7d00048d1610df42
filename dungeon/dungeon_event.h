#pragma once
// DungeonEvent: what waits in a room of the floor map (a fight, a chest, a merchant, a dialog, an
// exit, a cave-in, ...), with the typed properties that record its state. Playing it creates the
// objects of its kind beside the hero and hands over to them.
// Its files: dungeon_event.cpp (the record, the look-ups, the properties and the parked items),
// dungeon_event_start.cpp (the start's decisions, the expiry number and the cave-in's markers),
// dungeon_event_play.cpp (the four ways of playing, the collapse and the removal).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine
class GameFlowManager;
class GameManager;
class Item2;

class DungeonEvent : public engine::Cloneable<DungeonEvent> {
 public:
  /// The kinds of event a room holds. Stored by number: never reorder.
  enum class DungeonEventType : int {
    Enemy = 0, Elite = 1, Chest = 2, Store = 3, Chance = 4, Lock = 5, Exit = 6, Healer = 7, EventNoNPC = 8,
    ExitAlternate = 9, Vadivazi = 10, SimpleClickItem = 11, CaveIn = 12, Altar = 13, Burrow = 14, Parcel = 15
  };

  /// A typed fact kept on the event and saved with the run; its presence is itself information.
  struct EventProperty {
    /// Stored by number: never reorder.
    enum class Type : int {
      finished = 0, cost = 1, boughtItems = 2, mimic = 3, randomSeed = 4, SimpleClickItem = 5, open = 6,
      increaseCost = 7, selectedType = 8
    };
    Type type = Type::finished;
    int value = 0;
    std::vector<int> values;
  };

  /// Every live event, in the order they woke.
  static inline std::vector<DungeonEvent*> dungeonEvents;
  /// For a cave-in, the axis along which walking through its room collapses it.
  engine::Vector2 caveIn;
  /// The click-item variants already used on this floor; emptied for every floor.
  static inline std::vector<int> simpleClicks;
  /// Replaces the room's map text when longer than one character.
  std::string mapTextOverrideKey;
  /// Unfinished and not passable: the hero's paths go around its room.
  bool passable = false;
  /// Unfinished: the hero cannot leave its room.
  bool cannotWalkAwayFrom = false;
  DungeonEventType dungeonEventType = DungeonEventType::Enemy;
  /// What playing creates: a fight's enemies, dialog templates, an exit's doors, or the event object.
  std::vector<engine::Ref<engine::GameObject>> itemsToSpawn;
  /// Created beside the event when it finishes.
  engine::Ref<engine::GameObject> exitPrefab;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  /// The parent room's sprite, whose colour the event's own follows.
  engine::Ref<engine::SpriteRenderer> parentRoomSR;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// The look of each click-item variant.
  std::vector<engine::SpritePtr> sprites;
  /// A cave-in's marker particles.
  std::vector<engine::Ref<engine::GameObject>> particles;
  /// The burst made when the event collapses or expires.
  engine::Ref<engine::GameObject> destroyParticles;
  /// Hero steps left before the event leaves the map; -1 never; 999 derives it from the distance.
  int turnsToExpire = -1;
  /// Shows `turnsToExpire`.
  engine::Ref<engine::WorldText> text;
  std::vector<EventProperty> eventProperties;
  /// Handed to the doors of an exit and to the choice of the next level.
  int doorNumber = 0;
  /// Catalogue items a mini-game keeps with its event: its prizes, drawn once.
  std::vector<engine::Ref<Item2>> storedItems;

  /// The authored value that makes the expiry count derive from the distance to the hero.
  static constexpr int kExpiresByDistance = 999;

  // ---- look-ups ----
  /// The first live event of the kind, or none.
  [[nodiscard]] static DungeonEvent* FindDungeonEventOfType(DungeonEventType type);
  /// Every live event of the kind, in the scene search's order.
  [[nodiscard]] static std::vector<DungeonEvent*> FindDungeonEventsOfType(DungeonEventType type);
  [[nodiscard]] static std::vector<DungeonEvent*> FindAllDungeonEvents();

  // ---- properties ----
  /// Adds `value` to the first property of that type, or appends one with it; 0 marks presence.
  void AddEventProperty(EventProperty::Type type, int value);
  /// Makes `values` the list of the first property of that type, or appends one holding it.
  void AddEventProperty(EventProperty::Type type, const std::vector<int>& values);
  /// The first property of that type, or none.
  [[nodiscard]] EventProperty* GetEventProperty(EventProperty::Type type);
  /// The value of the first property of that type; -1 when absent.
  [[nodiscard]] int GetEventPropertyValue(EventProperty::Type type) const;
  /// Removes every property of that type.
  void RemoveEventProperty(EventProperty::Type type);
  [[nodiscard]] bool IsFinished() const;

  // ---- playing and ending ----
  /// Marks the event finished and makes its exit, if it has one, in its room.
  void FinishEvent();
  /// Nothing: the chest and the event objects finish through `FinishEvent`.
  void Finished() {}
  /// Plays the event of the room the hero entered, once a visit.
  void Play();
  /// The hero walks through the room in `direction`: a cave-in walked along its axis collapses.
  void Pass(engine::Vector2 direction);
  /// Derives `turnsToExpire` from the way to the hero, once the map has settled.
  engine::Coroutine FindDistance();
  /// Shows the expiry number, enlarged a moment.
  void UpdateText();
  /// Removes an expired event from the map with a burst.
  void DestroyWithParticles();
  /// A cave-in's marker particles, made again.
  void BuildParticles();
  /// The run save writes no particles: they go before it writes and come back after.
  static void RemoveAllParticlesInDungeonEvents();
  static void BuildParticlesInDungeonEvents();
  /// Where the `i`-th figure of a fight stands, in the local space of the hero's parent: in a
  /// row leftward from the run director's spawn position, on the ground by its box's size.
  [[nodiscard]] static engine::Vector3 FightPosition(size_t i, const engine::GameObject& figure);

  // ---- items kept with the event ----
  /// Parks the listed items whose Item2 is not destroyed under the event, inactive, until the
  /// next visit.
  void StoreItems(const std::vector<engine::GameObject*>& items);
  /// The parked items, active again (children without an Item2 keep their state); true when
  /// there was one.
  bool GetItems(std::vector<engine::GameObject*>& items);
  void StoreItem2s(std::vector<engine::Ref<Item2>> items) { storedItems = std::move(items); }
  [[nodiscard]] const std::vector<engine::Ref<Item2>>& GetItem2s() const noexcept { return storedItems; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override { std::erase(dungeonEvents, this); }

 private:
  void ChooseMimic();
  void ChooseClickItemVariant();
  void ShowExpiry();
  void PlayFight();
  void PlayDialog();
  void PlayExit();
  void PlayObject();
  /// The x of the run director's spawn position in the world.
  [[nodiscard]] static float SpawnX();
};
