#pragma once
// DungeonSpawner: the floor spawner of the run scene. It builds every floor from room blocks,
// places the hero, the exit and the encounters, and checks the result; it holds the level
// catalogue, the run facts kept across floors (the dungeon properties) and the choice of enemy
// groups, events and the boss. Its own files: dungeon_spawner.cpp (the catalogue and the
// record's life), dungeon_spawner_floor.cpp (floor generation and validation),
// dungeon_spawner_slots.cpp (the placeholder slots), dungeon_spawner_placement.cpp (encounter
// placement), dungeon_spawner_properties.cpp and dungeon_spawner_encounters.cpp.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon_level.h"
#include "items/item2_records.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/render/sprite.h"
#include "run/run_type.h"

class DungeonPlaceholder;
class DungeonRoom;
class GameManager;

class DungeonSpawner : public engine::Cloneable<DungeonSpawner> {
 public:
  using EnemyEncounter = std::shared_ptr<DungeonLevel::EnemyEncounter2>;
  using EventEncounter = std::shared_ptr<DungeonLevel::EventEncounter2>;

  /// One kind of event object to place on a floor.
  struct DungeonEventSpawn {
    /// The kind of placeholder slot that receives it. Stored by number: never reorder.
    enum class Type : int {
      mandatoryFight = 0, mainPath = 1, optional = 2, exitEntrance = 3, connectionRoom = 4, optionalDanger = 5,
      emptyRoom = 6, entranceOnly = 7
    };

    /// Empty or holding `Any`: every hero.
    std::vector<Character::CharacterName> validForCharacters;
    EventManager::EventType eventType = EventManager::EventType::None;
    /// One is drawn for each copy placed.
    std::vector<engine::Ref<engine::GameObject>> prefabList;
    Type type = Type::mandatoryFight;
    /// The number of copies: a fractional draw between x and y, rounded half to even.
    engine::Vector2 num{0, 0};
    /// The most copies one spawn places, far beyond the rooms of any floor: a larger count
    /// (a hand-edited level or run file) would hold up the floor's building for minutes.
    static constexpr float kMostCopies = 100;
    /// Placed only from floor 10 on.
    bool repeatLoopsOnly = false;
    /// Not placed while a story mission's own levels are played.
    bool ignoreOnLastFloor = false;
    bool storyModeOnly = false;
    /// When not empty, all must be active.
    std::vector<RunType::RunProperty::Type> requiredRunProperties;
    /// When not empty, none may be active.
    std::vector<RunType::RunProperty::Type> disablingRunProperties;
    /// In story mode, all must hold.
    std::vector<MetaProgressRecords::MetaProgressCondition> storyModeConditions;

    /// A copy to count down; it owns its lists, so nothing done to it reaches the authored record.
    [[nodiscard]] DungeonEventSpawn Clone() const { return *this; }
  };

  /// A run fact kept across floors, with its lifetime.
  struct DungeonProperty {
    /// Stored by number: never reorder.
    enum class Type : int { chosenBoss = 0, eventInFloors = 1, scavenger = 2 };
    /// Stored by number: never reorder.
    enum class Length : int { forZone = 0, forFloor = 1, Perm = 2 };

    Type type = Type::chosenBoss;
    Length length = Length::Perm;
    int value = 0;
    engine::Ref<engine::GameObject> prefabToSpawn;
    /// The event to place, for `eventInFloors`.
    DungeonEventSpawn dungeonEventSpawn1;
    Item2Records::ItemType itemType = Item2Records::ItemType::Any;
    std::string text;
  };

  /// The spawner of the current run scene: set when it wakes, cleared when it is destroyed.
  static inline DungeonSpawner* main = nullptr;
  /// Regenerations of an invalid floor before it is kept as built.
  static constexpr int MaxSpawnLayoutValidationRetries = 8;

  /// The boss fixed in story mode until the necklace has been brought back.
  EnemyEncounter kingsGuardFirstEncounter;
  /// The fixed layout of the `intro` floor.
  engine::Ref<engine::GameObject> brambleOrCryptRooms;
  /// Placed on every floor but boss floors.
  engine::Ref<engine::GameObject> exitPrefab;
  /// The working list of encounter placement.
  std::vector<DungeonEventSpawn> itemsThatNeedAHome;
  /// Replaces the exit on the boss floor of a story mission's own levels.
  engine::Ref<engine::GameObject> victoryChestPrefab;

  /// The four fog-edge sprites of the map (right, left, up, down) and one fog edge.
  std::vector<engine::SpritePtr> roomFadeSprites;
  engine::Ref<engine::GameObject> roomFade;
  /// Three variants of the fifteen room shapes, indexed by `DungeonRoomSelector::ShapeIndex`.
  std::vector<engine::SpritePtr> roomSprites;
  std::vector<engine::SpritePtr> roomSprites2;
  std::vector<engine::SpritePtr> roomSprites3;
  /// The parent of every map room of the floor.
  engine::Ref<engine::Transform> roomsParent;
  /// The hero's figure on the map.
  engine::Ref<engine::GameObject> player;
  std::vector<engine::Ref<engine::GameObject>> dungeonRoomBlockPrefabs;
  /// Small room groups that replace a block's attachment markers.
  std::vector<engine::Ref<engine::GameObject>> dungeonRoomAttachmentPrefabs;
  std::vector<engine::Ref<engine::GameObject>> dungeonBossRoomsPrefabs;
  /// Boss layouts of the run's third zone.
  std::vector<engine::Ref<engine::GameObject>> dungeonFinalBossRoomsPrefabs;
  /// The level catalogue: every level a zone can name.
  std::vector<std::shared_ptr<DungeonLevel>> dungeonLevels;
  /// Run facts kept across floors, in insertion order ("the first of a kind" is the first here).
  std::vector<DungeonProperty> dungeonProperties;
  /// The groups and events given out on the current floor.
  std::vector<EnemyEncounter> usedEnemyEncounters;
  std::vector<EventEncounter> usedEventEncounters;
  /// The run director, taken from `GameManager::main` when unset.
  engine::Ref<GameManager> gameManager;

  /// The first level of the catalogue for the zone, or none.
  [[nodiscard]] std::shared_ptr<DungeonLevel> GetDungeonLevel(DungeonLevel::Zone zone) const;

  // ---- floor generation (dungeon_spawner_floor.cpp) ----
  /// Builds the current floor, regenerating it while it is invalid.
  engine::Coroutine SpawnChambers();
  /// One generation attempt; `validationAttempt` counts the earlier attempts of the floor.
  engine::Coroutine SpawnChambersInternal(int validationAttempt);
  /// Places the level's (or a run property's) hand-made layout for this floor; true when it did.
  bool ConsiderSpecialRooms();
  /// Puts the hero's figure on a start slot.
  void SpawnPlayer();
  /// The exit slot seen from `startPosition` (see the generation notes), or none.
  DungeonPlaceholder* ChooseBestExitEntrancePlaceholder(engine::Vector2 startPosition);
  /// Whether a walk through open sides of rooms leads from one position to the other.
  [[nodiscard]] static bool HasPathBetweenRooms(engine::Vector2 startPosition, engine::Vector2 endPosition);
  /// Every map room's local position rounded half to even to whole units.
  static void RoundAllRoomPositions();
  /// Every room recomputes which neighbours it opens to.
  static void RefreshAllRoomConnections();
  /// The hero stands in a room from which an exit can be reached; on false `invalidReason` says why.
  [[nodiscard]] bool IsCurrentFloorLayoutValid(std::string& invalidReason);
  /// Generates the floor again when it is invalid; `context` names the caller in the log.
  engine::Coroutine RegenerateCurrentFloorIfInvalid(std::string context);

  // ---- encounter placement (dungeon_spawner_placement.cpp) ----
  /// Room sprites, the mandatory path to the exit, the encounters, the removal of empty
  /// deletable rooms, room sprites again.
  engine::Coroutine SetAllRoomSpritesAndEncounters();
  /// Gathers the floor's spawns into `itemsThatNeedAHome`, places them, fills forced slots and
  /// gives every fight a group and every chance event an event.
  void SetAllEncounters();
  /// The events of items carrying `spawnsEvent`, each item's in one free room.
  void ItemsSpawnEvents();
  /// Adds a spawn of the one template to the working list (no copies; it joins the forced pools).
  void CreateDungeonEvent(const engine::Ref<engine::GameObject>& eventPrefab, DungeonEventSpawn::Type type);

  // ---- placeholder slots (dungeon_spawner_slots.cpp) ----
  /// Takes a free slot of the kind among those of the lowest priority (999 at most), or none;
  /// the slots around it change their priorities.
  DungeonPlaceholder* FindDungeonPlaceholder(DungeonEventSpawn::Type type);
  /// Takes any free slot and returns its room, or none.
  DungeonRoom* ChooseRandomRoom();
  /// Slots holding something become used, empty ones free; forced slots grow more eager.
  static void MarkAllFilledRoomsAsUsed();
  /// Every slot of the kind, used ones only when asked, in the scene search's order.
  [[nodiscard]] static std::vector<DungeonPlaceholder*> GetDungeonPlaceholdersOfType(DungeonEventSpawn::Type type,
                                                                                    bool includeUsed);

  // ---- dungeon properties (dungeon_spawner_properties.cpp) ----
  void ClearPropertiesByLength(DungeonProperty::Length length);
  void ClearPropertiesByType(DungeonProperty::Type type);
  /// Appends a copy of the record: the caller's (often an authored one) stays as it is.
  void AddDungeonProperty(const DungeonProperty& dungeonProperty);
  void AddDungeonProperty(DungeonProperty::Type type, DungeonProperty::Length length, int value,
                          engine::Ref<engine::GameObject> prefabToSpawn, std::string text);
  /// A `Perm` promise of the event `floorsToSpawn` eligible floors on.
  void AddDungeonPropertyEvent(const DungeonEventSpawn& dungeonEventSpawn, int floorsToSpawn);
  /// The records of the kind themselves, in order.
  [[nodiscard]] std::vector<DungeonProperty*> GetAllDungeonPropertiesOfType(DungeonProperty::Type type);
  /// The first record of the kind gets the value; a new `Perm` one when there is none.
  void SetDungeonPropertyValue(DungeonProperty::Type type, int num);
  /// The first record of the kind gains `num`; a new `Perm` one holding `num` when there is none.
  void AddDungeonPropertyValue(DungeonProperty::Type type, int num);
  /// The first record's value, or -1 when there is none.
  [[nodiscard]] int GetDungeonPropertyValue(DungeonProperty::Type type) const;
  void SetDungeonPropertyString(DungeonProperty::Type type, const std::string& text);
  /// The first record's text, or "" when there is none.
  [[nodiscard]] std::string GetDungeonPropertyString(DungeonProperty::Type type) const;

  // ---- encounter and boss choice (dungeon_spawner_encounters.cpp) ----
  /// An elite or a normal group for a fight on the current floor.
  [[nodiscard]] EnemyEncounter GetEnemyEncounter(bool findElite);
  /// The groups that may be drawn, in level order.
  [[nodiscard]] std::vector<EnemyEncounter> GetAllPossibleEnemyEncounters(const std::vector<EnemyEncounter>& exclusionList,
                                                                          bool findElite) const;
  /// A non-combat event for a chance event, drawn by weight.
  [[nodiscard]] EventEncounter GetEventEncounter();
  /// The events that may be drawn, in level order.
  [[nodiscard]] std::vector<EventEncounter> GetAllPossibleEventEncounters(const std::vector<EventEncounter>& exclusionList) const;
  /// The candidate of a weighted draw `r` in [0, total weight]: the first whose running sum of
  /// weights reaches it (the first candidate when rounding leaves none).
  [[nodiscard]] static EventEncounter ChooseByWeight(const std::vector<EventEncounter>& candidates, float r);
  /// Some template of the first list is in the second.
  [[nodiscard]] static bool ShareObjs(const std::vector<engine::Ref<engine::GameObject>>& aList,
                                      const std::vector<engine::Ref<engine::GameObject>>& bList);
  /// Records the group as the chosen boss.
  void SetBoss(const EnemyEncounter& enemyEncounter);
  /// Chooses a boss for the current level unless one is chosen.
  void SetBoss();
  /// The level's boss groups that the run may meet, and all of them.
  [[nodiscard]] std::vector<EnemyEncounter> GetPossibleBossEncounters();
  [[nodiscard]] std::vector<EnemyEncounter> GetAllBossEncounters();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  /// The current level and floor kind, through the run director.
  [[nodiscard]] const DungeonLevel* CurrentLevel() const;
  [[nodiscard]] DungeonLevel::Floor CurrentFloor() const;
  [[nodiscard]] GameManager* RunDirector() const;
  /// Creates a layout template under `roomsParent` at local (-1, 0, 0).
  void PlaceLayout(const engine::GameObject& layout);
  /// Draws and places the blocks of a generated floor, one per offset.
  std::vector<engine::Ref<engine::GameObject>> PlaceBlocks(std::initializer_list<float> offsets);
  /// Joins neighbouring blocks by corridors and turns the unused connections into exit candidates.
  void JoinBlocks(const std::vector<engine::Ref<engine::GameObject>>& blocks);
  /// Puts the exit on the slot chosen from the hero's start.
  void PlaceExit();
  /// On the boss floor of a story mission's own levels, the first exit becomes the victory chest.
  void ReplaceExitsWithVictoryChest();
  /// The slots on the hero's way to the exit become mandatory fights, taken first.
  void MarkMandatoryPath();
  void GatherLevelSpawns();
  /// Counts the promised events down and adds those due.
  void DeliverPendingEvents();
  /// `additionalEncounter` and `replaceEncounter`.
  void ApplyEncounterRunProperties();
  void PlaceSpawn(const DungeonEventSpawn& spawn);
  void FillForcedSlots();
  void HandOutEncounters();
};
