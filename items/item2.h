#pragma once
// Item2: the component every item object carries (weapons, armor, curses, carvings, pets, mana
// stones, circuit components, town structures). It holds the item's definition, its behaviour
// lists and its run state side by side; the rest of the game reads and writes these fields.
//
// Its enumerations and nested records (Item2::Trigger, Item2::Cost, ...) are in item2_records.h.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/context_menu_button.h"
#include "dungeon/dungeon_level.h"
#include "heroes/character.h"
#include "heroes/specific_condition_to_use.h"
#include "items/item2_records.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "presentation/event_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class SpriteRenderer;
}
class Enemy;
class EnergyEmitter;
class Enemy;
class GameFlowManager;
class GameManager;
class GridObject;
class GridSquare;
class ItemMovement;
class PetItem2;
class Player;
class ScriptedTrigger;
class Status;
class TutorialManager;
class VE8Manager;

class Item2 : public engine::Cloneable<Item2>, public Item2Records {
 public:
  using CostList = std::vector<std::shared_ptr<Cost>>;

  Item2();
  /// Instantiate's copy: every record is copied, not shared with the original (an item copied
  /// from a template must not change the template); run links and sequences are not copied.
  Item2(const Item2& other);
  ~Item2() override;

  // ---- fields, in declared order ----
  /// Every live item that has started or been enabled, in the order they joined.
  static std::vector<Item2*> allItems;

  std::vector<Overworld_ResourceManager::Resource> resourcesToGet;
  MetaProgressSaveManager::MetaProgressMarker markerIfBroughtHome = MetaProgressSaveManager::MetaProgressMarker::none;
  std::vector<std::shared_ptr<MetaProgressSaveManager::MetaProgressCondition>> conditions;
  OneOfAKindType oneOfAKindType = OneOfAKindType::NoLimit;
  bool isStandardOnlyAfterUnlock = false;
  AvailabilityType quickGameAvailabilityType = AvailabilityType::Always;
  AvailabilityType storyModeAvailabilityType = AvailabilityType::Always;
  EventManager::EventType eventTypeAvailabilityType = EventManager::EventType::None;
  std::string createdBy;
  bool isStandard = true;
  bool canBeSpawnedStandardEver = true;
  bool isInAtlas = true;
  std::string displayName;
  ItemTypes itemType{ItemType::Weapon};
  std::vector<ItemGrouping> itemGroupings;
  std::vector<SpawnGrouping> spawnGroupings;
  bool hideRarity = false;
  Rarity rarity = Rarity::Common;
  int originalCost = kUnset;
  int cost = kUnset;
  bool isOwned = false;
  PlayType playType = PlayType::Active;
  CostList costs;
  int sigilEnergy = 0;
  int charges = kUnset;
  int currentCharges = kUnset;
  engine::Ref<Item2> comboTarget;
  PlayerAnimation playerAnimation = PlayerAnimation::Attack;
  SoundEffect soundEffect = SoundEffect::None;
  std::vector<std::string> descriptions;
  Area moveArea = Area::self;
  ItemType mustBePlacedOnItemType = ItemType::Grid;
  ItemType mustBePlacedOnItemTypeInCombat = ItemType::Grid;
  AreaDistance moveDistance = AreaDistance::all;
  bool showTextForMovement = false;
  std::vector<DungeonLevel::Zone> validForZones;
  std::vector<Character::CharacterName> validForCharacters;
  engine::Ref<PetItem2> petItem;
  std::vector<std::shared_ptr<CombattEffect>> combatEffects;
  std::vector<std::shared_ptr<LimitedUses>> usesLimits;
  std::vector<std::shared_ptr<CreateEffect>> createEffects;
  std::vector<std::shared_ptr<Modifier>> modifiers;
  std::vector<std::shared_ptr<MovementEffect>> movementEffects;
  std::vector<std::shared_ptr<Modifier>> modifierModifiers;
  std::vector<std::shared_ptr<AddModifier>> addModifiers;
  std::vector<std::shared_ptr<EnergyEffect>> energyEffects;
  std::vector<std::shared_ptr<ContextMenuButton::ContextMenuButtonAndCost>> contextMenuOptions;
  float offsetOfItemShape = 0;
  std::vector<std::shared_ptr<ModifierTotal>> modifierTotals;
  std::vector<std::shared_ptr<EffectTotal>> effectTotals;
  std::vector<std::shared_ptr<Modifier>> appliedModifierModifiers;
  std::vector<std::shared_ptr<Modifier>> appliedModifiers;
  std::vector<engine::Ref<ScriptedTrigger>> scriptedTriggers;
  // What the area search reads of every item it meets, together on one cache line.
  alignas(64) std::vector<std::shared_ptr<ItemStatusEffect>> activeItemStatusEffects;
  engine::Ref<ItemMovement> itemMovement;
  engine::Ref<engine::Transform> parentInventoryGrid;
  engine::Ref<GridObject> gridObject;
  engine::Ref<engine::Transform> lastParentInventoryGrid;
  bool destroyed = false;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool isDiscounted = false;
  engine::Ref<Player> player;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<VE8Manager> vE8Manager;
  bool canBeComboed = false;
  bool isChosenAsComboRecepient = false;
  bool isForSale = false;
  int lastNumberOfModifiers = 0;
  engine::Ref<TutorialManager> tutorialManager;
  std::vector<engine::Ref<ScriptedTrigger>> scripttedTriggers;
  bool checkedForScriptedTriggers = false;
  bool checkedForEnergyEmitterAndItDoesntExist = false;
  engine::Ref<EnergyEmitter> energyEmitter;
  engine::CoroutineHandle setMyColor;

  using Items = std::vector<Item2*>;
  using Objects = std::vector<engine::GameObject*>;
  using ActionTriggers = std::vector<Trigger::ActionTrigger>;

  // ---- identity (item2_display_name.cpp) ----
  /// The normalised identity of an object name: upper case, without folder, copy suffix,
  /// "VARIANT" tail or "OVERWORLD", trimmed. Items are the same item when these are equal.
  [[nodiscard]] static std::string GetDisplayName(std::string_view name);
  /// This item's display name, computed from its object's name once and kept.
  [[nodiscard]] const std::string& DisplayName();
  [[nodiscard]] bool IsSameItem(Item2& other) { return DisplayName() == other.DisplayName(); }

  // ---- life cycle and presentation (item2_life_cycle.cpp, item2_color.cpp) ----
  /// Completes the item's records with their defaults; also run on catalogue items.
  void StartProperties();
  /// An empty `areas` becomes [self], an empty `types` [Any].
  void SetTriggerToSelf(const std::shared_ptr<Trigger>& trigger);
  /// Points a create effect that names this item's own object at the run's clean template.
  void ReplaceSelfWithPrefab(CreateEffect& createEffect);
  void ConsiderReplacingSprite();
  /// Counts a free floor item taken.
  void ConsiderTakingAsLimitedItemGet();
  /// Every item becomes owned (entering a store or a room).
  static void MarkAllAsOwned();
  static void ReconsiderAllForGhostRoutine();
  /// Marks the squares under a ghostly item as empty, and unmarks them otherwise.
  void ReconsiderForGhostRoutine();
  /// Lets items destroyed earlier in this effect sequence be found in the grid until it ends.
  void TemporaryRenableAfterDestroy(const ActionTriggers& triggers, const Items& activeItems);
  void EndTemporaryRenable(const ActionTriggers& triggers, const Items& activeItems);
  /// Tints the sprite by whether the item can be used now.
  void SetColor();
  static void SetAllItemColors();
  /// Opens the item's card; its object, or none.
  engine::GameObject* ShowCard(const engine::SpritePtr& spriteOverride);

  // ---- costs and usability (item2_costs.cpp, item2_usability.cpp) ----
  /// Recomputes every cost and drops added costs that came to nothing; answers the list.
  static CostList& GetCosts(CostList& costs);
  /// The current value of the first cost of that type; unset when there is none.
  [[nodiscard]] static int GetCurrentCost(Cost::Type costType, CostList& costs);
  [[nodiscard]] static std::string GetCurrentCostText(Cost::Type costType, CostList& costs);
  /// Adds a cost modifier to the first cost of that type, or a new cost holding it.
  void AddCost(Cost::Type costType, int value, Modifier::Length length, CostList& costs);
  void RemoveCost() {}
  /// Whether the player may use the item now; with `showReason`, a refusal says why.
  bool CanBeUsedActive(bool showReason, CostList& costs, bool includeItemLimites, bool includeIndirectUse,
                       const std::vector<SpecificConditionToUse::ConditionTime>* conditionTimes, bool dontShowNegative,
                       bool isSummoning);
  /// The checks other than energy.
  bool CanBeUsed(bool showReason, CostList& costs, bool includeItemLimits,
                 const std::vector<SpecificConditionToUse::ConditionTime>* conditionTimes, bool isSummoning);
  /// The gold price in the current store.
  [[nodiscard]] static int CalculateGoldCost(int value);
  /// Pays the costs of those types (energy, mana and gold when none); callers test first.
  static void DetractCosts(Item2& activeItem, CostList& costs, const std::vector<Cost::Type>* costTypes = nullptr);
  [[nodiscard]] bool CanAffordCosts(const CostList& costs) const;

  // ---- item status effects (item2_status_effects.cpp) ----
  /// Applies the first item status effect of `effect`, its source becoming `name`.
  static void ApplyItemStatusEffect(Item2& item, const Effect& effect, const std::string& name);
  void AddStatusEffect(std::shared_ptr<ItemStatusEffect> itemStatusEffect);
  void RemoveStatusEffect(size_t i);
  /// Removes every entry of that type and length.
  void RemoveStatusEffect(ItemStatusEffect::Type type, ItemStatusEffect::Length length);
  /// Removes every entry of that type, whatever its length.
  static void ClearItemStatusEffect(Item2& item, ItemStatusEffect::Type type);
  /// Changes the count of the entries of that type and length; a count below 0 removes its entry.
  void ChangeStatusEffectValue(ItemStatusEffect::Type type, ItemStatusEffect::Length length, int value);
  /// A curse counts one more cleansing.
  void Cleanse();
  /// Fills the charges; each time they fill the item fires onFullCharge.
  void AddCharge(int amount);
  /// `num` of the first entry of that type; -1 when there is none.
  [[nodiscard]] int GetStatusEffectValue(ItemStatusEffect::Type type) const;
  [[nodiscard]] std::vector<engine::Ref<engine::GameObject>> GetStatusEffectPrefabs(ItemStatusEffect::Type type) const;
  /// The sum over the grid's items of every entry of that type; -999 when none carries it.
  [[nodiscard]] static int GetItemStatusEffectValue(ItemStatusEffect::Type type);
  /// Whether an item in the grid carries the status.
  [[nodiscard]] static bool GetItemStatusEffectBool(ItemStatusEffect::Type type);
  /// The usable items of the grid (all items when `allowOutside`) carrying the status.
  [[nodiscard]] static Items GetItemsWithStatusEffect(ItemStatusEffect::Type itemStatusEffect,
                                                     const engine::Transform* parentGrid, bool allowOutside);
  /// Starts the indirect use of every item of the inventory carrying the status that can be used
  /// now; false when none can.
  static bool UseAllItemsIndirectWithStatusEffect(ItemStatusEffect::Type type, const engine::Transform* parentGrid);
  /// The same for the first such item only.
  static bool UseItemIndirectWithStatusEffect(ItemStatusEffect::Type type, const engine::Transform* parentGrid);

  // ---- effect totals (item2_effect_totals.cpp) ----
  /// Rebuilds `effectTotals`: own effects, applied modifiers, the user's status, the rescale.
  void GetEffectTotals();
  /// Pets' effects, then every item's value changers, then every item's totals and colour.
  static void GetAllEffectTotals();
  [[nodiscard]] static std::shared_ptr<EffectTotal> GetEffectTotalFromCombatEffect(const CombattEffect& combattEffect);
  /// Adds a modifier effect to a total it matches; false, changing nothing, when it does not.
  bool ApplyToEffectTotal(EffectTotal& effectTotal, const Effect& effect, const Modifier& modifier,
                          Effect::MathematicalType mathematicalType) const;
  /// Multiplier, the user's status, the clamp.
  void CalculateEffectTotal(EffectTotal& effectTotal1);
  /// Over the grid's usable items, the sum of the totals of that type, each rounded half to even.
  [[nodiscard]] static int GetEffectValues(Effect::Type type);
  /// Whether two triggers read the same on a card. One-sided: trigger1's areas and types must be
  /// among trigger2's.
  [[nodiscard]] static bool CheckIfSameTrigger(const Trigger& trigger1, const Trigger& trigger2);

  // ---- trigger consideration passes (item2_consider.cpp) ----
  // Each appends one record per behaviour of this item that answers the triggers and the active
  // items; none applies anything.
  void ConsiderEffects(const ActionTriggers& triggers, const Items& activeItems, std::vector<ActiveEffect>& activeEffects);
  void ConsiderCreateEffects(const ActionTriggers& triggers, const Items& activeItems,
                             std::vector<ActiveCreateEffect>& activeCreateEffects);
  void ConsiderMovementEffects(const ActionTriggers& triggers, const Items& activeItems,
                               std::vector<ActiveMovementEffect>& activeMovementEffects);
  void ConsiderSpecialEffects(const ActionTriggers& triggers, const Items& activeItems,
                              std::vector<ActiveSpecialEffects>& activeEffects);
  void ConsiderEnergyEffects(const ActionTriggers& triggers, const Items& activeItems,
                             std::vector<ActiveEnergyEmitterEffects>& activeEnergyEmitterEffects);
  void ConsiderAddModifiers(const ActionTriggers& triggers, const Items& activeItems,
                            std::vector<ActiveAddModifiers>& activeEffects);
  void ConsiderModifiers(const ActionTriggers& triggers, const Items& activeItems, std::vector<ActiveModifiers>& activeEffects);
  void ConsiderConstantSelfModifiers(const ActionTriggers& triggers, const Items& activeItems,
                                     std::vector<ActiveModifiers>& activeEffects);
  /// Value changers run when totals are refreshed; nothing is queued for them.
  void ConsiderValueChangers(const ActionTriggers&, const Items&, std::vector<ActiveValueChangers>&) {}

  // ---- applying effects (item2_apply_effect.cpp) ----
  /// The effect sequence: resolves the targets and applies a copy of the total's effect.
  engine::Coroutine ApplyEffect(std::shared_ptr<EffectTotal> effectTotal, std::vector<Enemy*>& enemiesEffected,
                                std::vector<Status*> effectedStatuses);
  /// The statuses `effect` reaches, in order; enemies hit by damage join `enemiesEffected`.
  [[nodiscard]] static std::vector<Status*> GetMyStats(const Effect& effect, Status* statsOfUser,
                                                       const std::vector<Status*>* effectedStatuses,
                                                       GameFlowManager* gameFlowManager, GameManager* gameManager,
                                                       Player* player, std::vector<Enemy*>& enemiesEffected, Item2* item);
  /// Applies `effect` once to every status; changes `effect.value`, so pass a copy.
  static void ApplyMyEffect(Effect& effect, const std::vector<Status*>& stats, Status* statsOfUser,
                            Item2* applyingItem, Player* player);
  /// Where created item `num` of `total` is laid out beside the hero.
  [[nodiscard]] engine::Vector2 GetItemPos(int total, int num) const;

  // ---- movement and energy effects (item2_movement_effects.cpp, item2_energy_effects.cpp) ----
  /// Pushes or turns every item of the effect's area, one after the other.
  engine::Coroutine ApplyMovementEffect(std::shared_ptr<MovementEffect> movementEffect);
  /// Moves one item by the effect, started by `originOfMovement` on itself; a move that is not
  /// legal collides and leaves the item where it is. Leaves the queue's wait flag alone.
  engine::Coroutine ApplySingleMovement(int spacesNeeded, std::shared_ptr<MovementEffect> movementEffect,
                                        engine::Ref<engine::Transform> movingObject,
                                        engine::Ref<ItemMovement> movingObjectItemMovementScript,
                                        engine::Ref<Item2> originOfMovement);
  /// Changes or steers the chosen energy balls; one step without waits.
  engine::Coroutine ApplyEnergyEffect(std::shared_ptr<EnergyEffect> energyEffect);

  // ---- create effects (item2_create_effects.cpp) ----
  engine::Coroutine ApplyCreateEffect(std::shared_ptr<CreateEffect> createEffect, Items activeItems);
  /// After items were created: out of battle they move out where they stand, in battle the
  /// player places them. Neither form touches the queue's wait flag.
  engine::Coroutine ConsiderReorganizeEventAfterSpawn(engine::Ref<engine::GameObject> newItem);
  engine::Coroutine ConsiderReorganizeEventAfterSpawn(std::vector<engine::Ref<engine::GameObject>> newItems,
                                                      std::vector<engine::Vector2> vecs);

  // ---- applying modifiers (item2_modifiers.cpp) ----
  /// The (modifier, owner) pairs one effect sequence has activated.
  using AlreadyActivated = std::vector<ConsiderationItems>;
  /// The modifier sequence: acts on, or modifies, every item of the modifier's area.
  engine::Coroutine ApplyModifier(std::shared_ptr<Modifier> modifier, AlreadyActivated& alreadyActivatedItems,
                                  std::vector<Enemy*>& enemiesEffected);
  /// Gives a copy of the added modifier to every item of its area.
  void ApplyAddModifier(std::shared_ptr<AddModifier> addModifier, AlreadyActivated& alreadyActivatedItems,
                        std::vector<Enemy*>& enemiesEffected);
  /// Ends everything of this item whose length is listed; `value` counts down turn- and
  /// combat-long item status effects.
  void RemoveModifiers(const std::vector<Modifier::Length>& modifierLengths, int value);
  static void RemoveAllModifiers(const std::vector<Modifier::Length>& modifierLengths, int value);

  // ---- areas and the area search (area_search.cpp) ----
  /// Appends to `items` and `grids` what the areas reach from this item's cells, free of repeats
  /// and in order of discovery. `excludedTypes` and `allowSearchInPouch` have no effect.
  void FindItemsAndGridsinArea(std::vector<Item2*>& items, std::vector<GridSquare*>& grids,
                               const std::vector<Area>& areas, AreaDistance areaDistance,
                               std::vector<Item2*>* connectingItems = nullptr, const ItemTypes* validTypes = nullptr,
                               const ItemTypes* excludedTypes = nullptr, bool allowGhostly = true,
                               bool allowSearchInPouch = false, bool allowConnectingItems = true);
  /// The absolute area a rotational one stands for at the transform's quarter turn.
  [[nodiscard]] static Area TranslateArea(Area area, const engine::Transform& transform);
  static void TestAtVector(std::vector<Item2*>& items, std::vector<GridSquare*>& grids, engine::Vector2 position);
  static void TestAtVectorPublic(std::vector<Item2*>& items, std::vector<GridSquare*>& grids, engine::Vector2 position);
  void TestInLine(std::vector<Item2*>& items, std::vector<GridSquare*>& grids, engine::Vector2 startPosition,
                  engine::Vector2 direction, AreaDistance areaDistance, const ItemTypes* itemTypes = nullptr,
                  const ItemTypes* excludedTypes = nullptr);
  /// The objects of the squares under the item, one per registered cell.
  [[nodiscard]] std::vector<engine::GameObject*> FindGridSpaces();
  [[nodiscard]] bool IsAtTheEdgeOfGrid();
  /// With GridEmpty among the types, the squares that count as empty (into `emptySquares`);
  /// otherwise `gridSquares` itself.
  [[nodiscard]] static const std::vector<GridSquare*>& GetGridSquares(const ItemTypes& itemType,
                                                                      const std::vector<GridSquare*>& gridSquares,
                                                                      std::vector<GridSquare*>& emptySquares);
  [[nodiscard]] static bool ShareItemTypes(const ItemTypes& itemsA, const ItemTypes& itemsB,
                                           const ItemTypes& excludedTypes);
  /// The entry sides of every behaviour's trigger, each once.
  [[nodiscard]] std::vector<engine::Vector2> GetAllEntrances() const;
  [[nodiscard]] static const std::vector<engine::Vector2>& GetEntrancesFromTrigger(const Trigger& trigger);

  // ---- lists of live items (item2_queries.cpp) ----
  [[nodiscard]] static Items GetAllItems();
  /// The live items in the grid, and carvings wherever they lie, top row first, left to right.
  [[nodiscard]] static Items GetAllItemsInGrid();
  [[nodiscard]] static Items GetAllItemsOutsideGrid();
  static void DestroyAllItemsOutsideGrid();
  [[nodiscard]] static Items GetAllItemsIncludingPouches();
  [[nodiscard]] static bool HazardsExist();
  [[nodiscard]] static Items RemoveItemsInGrid(const Items& items);

  // ---- filters; each keeps the input's order (item2_queries.cpp) ----
  [[nodiscard]] static Items GetItemsOfTypes(const ItemTypes& itemTypes, const Items& items);
  [[nodiscard]] static Items GetItemsOfTypes(ItemType itemType, const Items& items);
  [[nodiscard]] static Objects GetItemsOfTypes(const ItemTypes& itemTypes, const Objects& objects);
  [[nodiscard]] static Items FilterByTypes(const ItemTypes& types, const Items& items);
  [[nodiscard]] static Items RemoveItemsOfTypes(const ItemTypes& itemTypes, const Items& items);
  /// Items whose own list names the type (all items for Any; an item typed Any matches only Any).
  [[nodiscard]] static Items GetItemOfType(ItemType itemType, const Items& items);
  [[nodiscard]] static Objects GetItemOfType(ItemType itemType, const Objects& objects);
  [[nodiscard]] static Items GetItemsOfRarities(const std::vector<Rarity>& rarities, const Items& items);
  [[nodiscard]] static Objects GetItemsOfRarities(const std::vector<Rarity>& rarities, const Objects& objects);
  [[nodiscard]] static Objects GetItemOfRarity(Rarity rarity, const Objects& objects);
  [[nodiscard]] static Items GetItemsWithStatusEffectInThisList(const Items& items, ItemStatusEffect::Type itemStatusEffect);
  /// The items lying, or last lying, in the grid; all of them when `parentGrid` is none.
  [[nodiscard]] static Items FilterItemsByInventory(const Items& items, const engine::Transform* parentGrid);
  [[nodiscard]] static Items GetItemsFromGameObjects(const Objects& objects);
  [[nodiscard]] static Objects GetGameObjectsFromItems(const Items& items);

  // ---- single items and tests (item2_queries.cpp) ----
  /// Inline: the area search asks it of every item it reaches, and most items hold no status.
  [[nodiscard]] bool CheckForStatusEffect(ItemStatusEffect::Type type) const {
    for (const auto& status : activeItemStatusEffects) {
      if (status->type == type) return true;
    }
    return false;
  }
  [[nodiscard]] bool IsLocked() const;
  [[nodiscard]] bool CanBeManuallyTransformed() const;
  ItemMovement* GetItemMovement();
  [[nodiscard]] ItemTypes GetComboTypes() const;
  /// False when either list is empty; true when either holds Any or they share a type.
  [[nodiscard]] static bool ShareItemTypes(const ItemTypes& itemsA, const ItemTypes& itemsB);
  [[nodiscard]] static ItemTypes GetAllItemTypesExcluding(const ItemTypes* excluding);
  [[nodiscard]] static Item2* FindSingleObjectOfType(ItemType type);
  [[nodiscard]] static Item2* GetItemByName(std::string_view name);
  /// Whether the player already holds the same item (from the same modpack, for mod items).
  [[nodiscard]] static bool CheckForItemOfName(Item2& itemToCheck);
  [[nodiscard]] static Item2* GetItemWithStatusEffect(ItemStatusEffect::Type itemStatusEffect,
                                                      const engine::Transform* parentGrid, bool allowOutside);
  void ApplyValueChangers();

  // ---- copies (item2_queries.cpp) ----
  /// The items of the list in the grid that are the same item.
  [[nodiscard]] static Items GetAllItemsCopies(Item2& item, const Items& itemsToSearch);
  [[nodiscard]] static Items GetAllItemsCopies(const Items& itemsToFindCopiesOf, const Items& itemsToSearch);
  [[nodiscard]] static Items GetAllItemsCopies(const Objects& itemsToFindCopiesOf, const Items& items);
  /// A new instance of the catalogue's template of the same item, or none.
  static engine::GameObject* CopyItem(const engine::GameObject& item, engine::Vector3 pos = {});

  // ---- random choice (item2_random.cpp) ----
  // When neither the list nor the run's loot list holds an item valid to spawn, these answer none.
  static engine::GameObject* ChooseRandomFromList(const Objects& objects, bool checkForValid);
  static Item2* ChooseRandomFromList(const Items& objects, bool checkForValid);
  static engine::GameObject* ChooseRandomFromList(const Objects& objects, const Objects& fallbacks);
  static Item2* ChooseRandomFromList(const Items& objects, const Items& fallbacks);
  static engine::GameObject* ChooseRandomAndRemoveFromList(Objects& objects);
  static Item2* ChooseRandomAndRemoveFromList(Items& objects, bool checkForValid);
  /// The player's luck per item grouping from the items in the grid, 0 to 6.
  [[nodiscard]] static std::vector<CategoryClass> BuildCategoryClassesFromItemsInBag();
  [[nodiscard]] static CategoryClass GetCategoryClass(ItemGrouping itemGrouping, const std::vector<CategoryClass>& categoryClasses);
  static Item2* ChooseRandomFromListConsideringLuckGroup(const Items& objects,
                                                         const std::vector<CategoryClass>& categoryClasses);

  // ---- orders; each is stable and answers a new list (item2_sorting.cpp) ----
  /// Left to right by centre.
  [[nodiscard]] static Items SortByDistance(const Items& objects);
  /// Top to bottom by centre.
  [[nodiscard]] static Items SortByDistanceY(const Items& objects);
  /// Rows from the top, left to right within a row.
  [[nodiscard]] static Items SortItemsByPosition(const Items& items);
  [[nodiscard]] static std::vector<engine::Transform*> SortTransformsByPosition(const std::vector<engine::Transform*>& transforms);
  [[nodiscard]] static Items SortItemsByPositionSimple(const Items& items);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Whether a behaviour's trigger fires now (never, during the circuit's dry run, unless the
  /// trigger may be used then).
  bool ContainsTrigger(const ActionTriggers& triggers, const Trigger& trigger, const Items& activeItems);
  bool ContainsTrigger(const ActionTriggers& triggers, Trigger::ActionTrigger actionTrigger, const Items& activeItems);
  /// Lets the item's scripted triggers fire `recursive` again.
  void CheckForScriptedTriggerRecursion(const ActionTriggers& triggers);
  /// The common match of the passes: the activation, trigger and entry tests, the area search,
  /// then `onMatch(activeItem)` for each active item that sets the behaviour off, until it
  /// answers false. The squares the search found, or none when a test failed.
  template <class OnMatch>
  const std::vector<GridSquare*>* MatchActiveItems(const ActionTriggers& triggers, const Trigger& trigger,
                                                   const Items& activeItems, OnMatch onMatch,
                                                   AreaDistance areaDistance = AreaDistance::all,
                                                   const ItemTypes* validTypes = nullptr);

  /// A copy or a drawn item made by a modifier: placed where `item` stands, then placed by the
  /// player as every created item is.
  engine::Coroutine PlaceNear(const Item2& item, engine::GameObject* made);

  std::string displayNameSource_;  // the object name `displayName` was computed from
};
