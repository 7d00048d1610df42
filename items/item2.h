#pragma once
// Item2: the component every item object carries (weapons, armor, curses, carvings, pets, mana
// stones, circuit components, town structures). It holds the item's definition, its behaviour
// lists and its run state side by side; the rest of the game reads and writes these fields.
//
// Enumerations are closed sets whose numbers are stored in saves and mod files: never reorder
// them, and keep retired values in place. The nested records are reference objects held by
// shared_ptr, so two records naming the same trigger share it; each is defined in its own
// header, included at the end of this one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/context_menu_button.h"
#include "dungeon/dungeon_level.h"
#include "heroes/character.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "presentation/event_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "town/overworld_resource_manager.h"

namespace engine {
class SpriteRenderer;
}
class EnergyEmitter;
class GameFlowManager;
class GameManager;
class GridObject;
class GridSquare;
class ItemMovement;
class PetItem2;
class Player;
class ScriptedTrigger;
class SpecialItem;
class SpecificConditionToUse;
class TutorialManager;
class ValueChanger;
class VE8Manager;

class Item2 : public engine::Cloneable<Item2> {
 public:
  /// The value of a numeric field that has not been given.
  static constexpr int kUnset = -999;

  enum class ItemType : int {
    Any, Grid, GridEmpty, Weapon, Armor, Shield, Accessory, Bow, Arrow, Consumable, Gold, Mana, Key,
    Curse, Ingredient, Wand, Book, Cleaver, Clothing, Helmet, Footwear, Fish, Relic, Glove, Magic,
    Gem, ManaStone, Structure, undefined, Ring, Rune, Sigil, Carving, Component, Potion, Core,
    Instrument, Shuriken, Plant, Melee, Drum, Hammer, Blessing, Scary, Pet, Present, Festive, Totem,
    Dart, Kin, Sap, Treat, Hazard, FloppyDisk, Etching, Hymn, Fragment, Loot, Gear, Summer, Sunshine
  };
  enum class Area : int {
    self, adjacent, diagonal, top, bottom, column, left, right, row, board, comboTarget,
    oneSpaceOver, connected, rowThenColumn, columnThenRow, rightRotational, bottomRotation,
    leftRotational, topRotational, undefined, ItemEffectArea, myPlaySpace, vuziHand, diagonalLine,
    inThisPocket, inAnotherPocket, inAUniquePocket, connectedViaType, AnythingEvenOutOfGrid
  };
  enum class AreaDistance : int { all, closest, adjacent, zTop };
  enum class PlayType : int { Active, Combo, Movable };
  enum class ItemGrouping : int {
    Cleavers, Melee, Magic, Archery, Fish, Spikes, Keys, Poison, Hammers, Shuriken, Charmer,
    Structure, Alchemy, Cursed, Berserker, Flame, Armored, Gold, Shield, Dodger, Destructibles,
    Pacifist, Scratch, Festive, TownLoot, SunlightSummer
  };
  enum class SpawnGrouping : int { unspecified, relic1, relic2, relic3 };
  enum class Rarity : int { Common, Uncommon, Rare, Legendary };
  enum class PlayerAnimation : int { Attack, OverheadAttack, UseItem, Block, Hurt, FireArrow, Command, UseDefault };
  enum class SoundEffect : int { None, cymbal, flute, guitar, piano, trumpet, violin, genericThud, electricItem };
  enum class AvailabilityType : int { Always, Never, MarkerDependent, UnlockDependent };
  enum class OneOfAKindType : int { NoLimit, OnePerRun, OneTotal };

  // Nested records (item2_trigger.h, item2_effect.h, item2_modifier.h, item2_cost.h,
  // item2_actions.h, item2_totals.h).
  struct Trigger;
  struct Effect;
  struct ItemStatusEffect;
  struct CombattEffect;
  struct LimitedUses;
  struct MovementEffect;
  struct Modifier;
  struct AddModifier;
  struct CreateEffect;
  struct EnergyEffect;
  struct Cost;
  struct EffectTotal;
  struct ModifierTotal;
  struct ActiveMovementEffect;
  struct ActiveCreateEffect;
  struct ActiveEffect;
  struct ActiveModifiers;
  struct ActiveAddModifiers;
  struct ActiveSpecialEffects;
  struct ActiveEnergyEmitterEffects;
  struct ActiveValueChangers;
  struct CategoryClass;
  struct ItemClass;

  using CostList = std::vector<std::shared_ptr<Cost>>;
  using ItemTypes = std::vector<ItemType>;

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
  engine::Ref<engine::Transform> parentInventoryGrid;
  engine::Ref<engine::Transform> lastParentInventoryGrid;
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
  std::vector<std::shared_ptr<ItemStatusEffect>> activeItemStatusEffects;
  std::vector<std::shared_ptr<ContextMenuButton::ContextMenuButtonAndCost>> contextMenuOptions;
  float offsetOfItemShape = 0;
  std::vector<std::shared_ptr<ModifierTotal>> modifierTotals;
  std::vector<std::shared_ptr<EffectTotal>> effectTotals;
  std::vector<std::shared_ptr<Modifier>> appliedModifierModifiers;
  std::vector<std::shared_ptr<Modifier>> appliedModifiers;
  std::vector<engine::Ref<ScriptedTrigger>> scriptedTriggers;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool isDiscounted = false;
  engine::Ref<ItemMovement> itemMovement;
  engine::Ref<GridObject> gridObject;
  engine::Ref<Player> player;
  engine::Ref<GameManager> gameManager;
  engine::Ref<GameFlowManager> gameFlowManager;
  engine::Ref<VE8Manager> vE8Manager;
  bool canBeComboed = false;
  bool isChosenAsComboRecepient = false;
  bool isForSale = false;
  bool destroyed = false;
  int lastNumberOfModifiers = 0;
  engine::Ref<TutorialManager> tutorialManager;
  std::vector<engine::Ref<ScriptedTrigger>> scripttedTriggers;
  bool checkedForScriptedTriggers = false;
  bool checkedForEnergyEmitterAndItDoesntExist = false;
  engine::Ref<EnergyEmitter> energyEmitter;
  engine::CoroutineHandle setMyColor;

  // ---- identity ----
  /// The normalised identity of an object name: upper case, without folder, copy suffix,
  /// "VARIANT" tail or "OVERWORLD", trimmed. Items are the same item when these are equal.
  [[nodiscard]] static std::string GetDisplayName(std::string_view name);
  /// This item's display name, computed from its object's name once and kept.
  [[nodiscard]] const std::string& DisplayName();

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

 private:
  std::string displayNameSource_;  // the object name `displayName` was computed from
};

#include "items/item2_trigger.h"
#include "items/item2_effect.h"
#include "items/item2_modifier.h"
#include "items/item2_cost.h"
#include "items/item2_actions.h"
#include "items/item2_totals.h"
