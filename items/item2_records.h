#pragma once
// The enumerations and nested records of Item2, gathered in a base that holds nothing but
// types (as the stream base holds the types of streams), so that Item2's own operations can
// name them: Item2::Trigger, Item2::Effect::Type, Item2::Cost ...
//
// Enumerations are closed sets whose numbers are stored in saves and mod files: never reorder
// them, and keep retired values in place. Records are reference objects held by shared_ptr, so
// two records naming the same trigger share it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class GameObject;
}
class Item2;
class SpecialItem;
class ValueChanger;

struct Item2Records {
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

  using ItemTypes = std::vector<ItemType>;

  // ---- when and where behaviours fire ----

  struct Trigger {
    /// The 61 kinds of event, in stored order.
    enum class ActionTrigger : int {
      constant, onUse, onCombo, onDestroy, onAdd, onRemove, onTurnStart, onTurnEnd, onCombatStart,
      onCombatEnd, onKillEnemy, onStart, onRotate, onOutOfUses, onComboSelect, onComboUse,
      onTakeDamage, constantEarly, useEarly, onKillNonSummonEnemy, onMovePast, onMoveFinish,
      onMoveCollide, onFullCharge, onMoveCombat, onScratch, onSummonCarving, constantClearWhile,
      useLate, whenAttacked, onSummonCarvingLate, onSummonCarvingEarly, onDie, constantExtraEarly,
      onDiscard, onClearCarvings, whenScripted, onSummonPet, onSummonAnyPet, onPetDies, onEnemyAsleep,
      whenZombied, whenAnEnemyIsDefeated, endOfActions, whenManaFlowsThrough, onFirstUse,
      whenLeftBehind, onAlternateUse, whenNotPlayed, onReorganize, recursive, clearActivatedItems,
      onUseUntilOverheat, onOverheat, onEnergyMove, onHeatReset, whenThisDestroys,
      onUseUntilOverheatLate, onMoveSuccess, onSale, whenEnemyRuns
    };

    /// Sides from which travelling energy may enter the item for the trigger to count.
    std::vector<engine::Vector2> validEntrances;
    ActionTrigger trigger = ActionTrigger::onUse;
    /// Types of the acting item.
    ItemTypes types{ItemType::Any};
    ItemTypes excludedTypes;
    /// Where the acting item must lie, relative to the owner.
    std::vector<Area> areas{Area::self};
    AreaDistance areaDistance = AreaDistance::all;
    std::string triggerOverrideKey;
    bool requiresActivation = false;
    bool canBeUsedDuringTest = false;

    /// The always-on kinds, which hold while the item is in play rather than firing once.
    [[nodiscard]] static constexpr bool IsConstant(ActionTrigger kind) noexcept {
      return kind == ActionTrigger::constant || kind == ActionTrigger::constantEarly ||
             kind == ActionTrigger::constantExtraEarly || kind == ActionTrigger::constantClearWhile;
    }
  };

  // ---- effects, item status effects, base effects and use limits ----

  /// A flag or counter carried by an item.
  struct ItemStatusEffect {
    enum class Type : int {
      disabled, enflamed, locked, heavy, conductive, buoyant, projectile, AddToManaCost,
      AddToEnergyCost, canBePlayedOverOtherItems, ductTape, canBeUsedByVE8Directly,
      runsAutomaticallyOnCoreUse, strengthBasedOnDistance, cannotBeFoundInStores, AddToGoldCost,
      piercing, cantBeSold, spawnsEvent, allowsItemsInIllusorySpaces, VE8ChargesReverseWhenOffGrid,
      canBeForged, cannotBeRotated, isActivated, canBeMovedInCombat,
      canBeMovedInCombatButReturnsToOriginalPosition, allowsFreeMove, petsAreSummonedBehindZuvizuvu,
      canOnlyBeHeldByZuvizuvu, effigy, doubleScratch, DiscardCarving, BanishCarving, Natural,
      crackedBottle, reverseHourglass, invisbleCharge, onFullInventory, cannotBeLeft,
      cannotBeDestroyed, Cleansed, cannotBeDisabledByHazards, countAsEmpty, ghostly, invincible,
      energyCarriesBetweenTurns, cannotPlaceItemsOfSameTypeAdjacent, roundDamageTo1,
      takingDamageDoesStartOfTurnEffects, pauperRun, cannotGainGold, blockIsNotRemoved, scalingEnergy,
      statusEffectsAreConvertedToBurn, cannotBePlacedAtEdge, mustBePlacedAtEdge, unique, vampiric,
      effectsGravity, temporary, dontTakeDamageFromBurn
    };
    enum class Length : int { whileActive, turns, combats, permanent, whileItemIsInInventory, whileCoveredByHazards };

    bool applyRightAway = false;
    Type type = Type::disabled;
    Length length = Length::whileActive;
    int num = 0;
    std::string source;
    /// Visual markers shown on the item while it lasts (templates).
    std::vector<engine::Ref<engine::GameObject>> prefabs;
    bool showOnCard = true;

    /// A field-by-field copy; the marker templates stay shared.
    [[nodiscard]] std::shared_ptr<ItemStatusEffect> Clone() const;
  };

  /// One game effect.
  struct Effect {
    enum class Type : int {
      Damage, Block, HP, AP, MaxHP, Luck, Poison, Regen, Spikes, Haste, Slow, Rage, Weak, resetUses,
      resetUsesPerCombat, resetUsesPerTurn, ToughHide,
      xxxOLD2xxx, xxxOLD3xxx,  // retired; kept so that later values keep their numbers
      Destroy, Activate, AddToStack, ModifierMultiplier, Vampire, ItemStatusEffect, Mana, Dodge,
      AddCharge, ResetCharges, AllStatusEffects, AddDamageToScratch, AddToMaxMana, DrawVuziCarvings,
      xxxOldxxx,  // retired
      DiscardCarving, Burn, BanishCarving, ChangeCostOfReorganize, Charm, Sleep, Freeze, GetGold,
      MaxHPPassive, SummonPet, RevivePets, AddFood, AddMaterial, AddTreasure, AddPopulation,
      AddGiftItem, ChangeCostOfClear, Zombie, ClearItemStatusEffectOfType, ManaToSelfOnly, Exhaust,
      Cleanse, Curse, Duplicate, RemoveFromGrid, NextTurnAP, TransformItemSwitch, storeVE8Charge,
      resetComponentHeat, changeComponenetHeat, considerTestRecurison, removeFromLootTable,
      getItemOfSameType, GiveDiscount, ProvideSunshine
    };
    enum class Target : int {
      unspecified, player, enemy, allEnemies, everyone, reactiveEnemy, allFriendlies,
      adjacentFriendlies, friendliesInFront, friendliesBehind, statusFromItem, frontmostFriendly,
      backmostFriendly, truePlayer, everyoneButZuvizuvu
    };
    enum class MathematicalType : int { summative, multiplicative };

    Type type = Type::Damage;
    float value = 0;
    /// The share of `value` an effect total took from the user's status effects.
    float valueFromStatusEffects = 0;
    Target target = Target::unspecified;
    /// Name of the base piece of its total; empty reads "Base".
    std::string originName;
    MathematicalType mathematicalType = MathematicalType::summative;
    /// What an effect of type ItemStatusEffect applies.
    std::vector<std::shared_ptr<ItemStatusEffect>> itemStatusEffect;
    std::string effectOverrideKey;

    /// A copy with its own copies of the item status effects, each shown on the card.
    [[nodiscard]] std::shared_ptr<Effect> Clone() const;
  };

  /// One base effect of an item: a trigger and its effect.
  struct CombattEffect {
    std::shared_ptr<Trigger> trigger;
    std::shared_ptr<Effect> effect;
  };

  /// A limit on how often an item may be used.
  struct LimitedUses {
    enum class Type : int { total, perCombat, perTurn };

    Type type = Type::total;
    float value = 0;
    /// Uses left; unset until the item starts, then `value`.
    float currentValue = kUnset;
  };

  // ---- modifiers: rules that change the effects of items in an area while their trigger holds ----

  struct Modifier {
    enum class Length : int {
      whileActive, forTurn, forCombat, untilRotate, untilUse, permanent, whileComboing, twoTurns,
      untilDiscard, whileItemIsInInventory, untilUnzombied
    };

    std::string descriptionKey;
    std::string triggerKey;
    float triggerDisplayValue = kUnset;
    float descriptionDisplayValue = kUnset;
    /// The effect value a value changer bound, kept to find the effect again.
    float originalValue = 0;
    std::shared_ptr<Trigger> trigger;
    std::vector<std::shared_ptr<Effect>> effects;
    ItemTypes typesToModify;
    ItemTypes excludedTypes;
    std::vector<Area> areasToModify;
    AreaDistance areaDistance = AreaDistance::all;
    Length length = Length::whileActive;
    /// Shown in effect breakdowns.
    std::string name;
    bool stackable = false;
    /// Display name of the item that gave it; "self" for an item's own modifiers.
    std::string origin;
    /// How long the modifier itself stays on an item that received it.
    Length lengthForThisModifier = Length::permanent;

    /// A copy with its own effect copies; trigger, lists and texts stay as the source's.
    [[nodiscard]] std::shared_ptr<Modifier> Clone() const;
    /// Whether the modifier always acts on its own item only.
    [[nodiscard]] bool IsSelf() const;
  };

  struct AddModifier {
    std::string descriptionKey;
    std::shared_ptr<Trigger> trigger;
    ItemTypes typesToModify;
    std::vector<Area> areasToModify;
    AreaDistance areaDistance = AreaDistance::all;
    std::shared_ptr<Modifier> modifier;
    Modifier::Length lengthForThisModifier = Modifier::Length::whileActive;
  };

  // ---- one price of one use, with the changes made to it ----

  struct Cost {
    enum class Type : int { energy, mana, gold, canBeUsedIndirectly, mustMeetASpecificCondition, sunShine };
    /// The floor applied to the running sum while cost modifiers are added in order.
    enum class LowestAllowedValue : int { one, zero, negatives };

    /// A change of the amount until `length` ends. A value below kCostFree makes the cost 0.
    struct CostModifier {
      Modifier::Length length = Modifier::Length::whileActive;
      int value = 0;
    };
    static constexpr int kCostFree = -900;

    /// Authored with the item; a cost added later has false and is dropped once it comes to 0.
    bool originalCost = true;
    bool displayAsX = false;
    Type type = Type::energy;
    int baseValue = 0;
    LowestAllowedValue lowestAllowedValue = LowestAllowedValue::one;
    /// The amount after the cost modifiers, recomputed on every read; unset means no cost.
    int currentValue = 0;
    std::string source;
    /// Each change is a record of its own, so that a value changer bound to one keeps it when
    /// an earlier change ends.
    std::vector<std::shared_ptr<CostModifier>> costModifiers;

    /// Recomputes `currentValue` from `baseValue` and the cost modifiers.
    void GetCurrentValue();
  };

  // ---- the other behaviours: moving items, creating items, acting on travelling energy ----

  /// Moves or rotates items.
  struct MovementEffect {
    enum class MovementVariety : int { setAmount, toRandomSpace };
    /// Amounts in grid axes, or in the item's own rotated axes.
    enum class MovementType : int { global, local };
    enum class MovementLength : int { oneSpace, untilHit, random };

    std::string descriptionKey;
    std::shared_ptr<Trigger> trigger;
    std::vector<Area> itemsToMove;
    AreaDistance areaDistance = AreaDistance::all;
    engine::Vector2 movementAmount;
    float rotationAmount = 0;
    MovementVariety movementVariety = MovementVariety::setAmount;
    MovementType movementType = MovementType::global;
    MovementLength movementLength = MovementLength::oneSpace;
  };

  /// Creates items.
  struct CreateEffect {
    enum class CreateType : int {
      set, replace, inOrder, trueRandom, byType, inOpenSpace, inOpenSpaceByType, createCurse,
      createBlessing, inOpenSpaceRandom, chooseItem, sameSizeItem
    };

    std::shared_ptr<Trigger> trigger;
    CreateType createType = CreateType::set;
    std::vector<Area> areasToCreateTheItem;
    AreaDistance areaDistance = AreaDistance::all;
    bool skippable = false;
    bool allowNonStandard = false;
    /// Fixed items to create (templates).
    std::vector<engine::Ref<engine::GameObject>> itemsToCreate;
    ItemTypes typesToCreate;
    std::vector<Rarity> raritiesToCreate;
    std::string descriptor;
    int luckBonus = 0;
    int numberToCreate = 1;
  };

  /// An effect of an energy-circuit component on travelling energy.
  struct EnergyEffect {
    enum class EnergiesToEffect : int { none, trigger, storedEnergy, allEnergies, newEnergy };
    enum class Effect : int { none, slide, changeEnergy };
    enum class Value : int { standard, currentItem2Charges, currentAP, triggerEnergyValue };
    enum class SpecialMovementToApply : int { none, slide };
    enum class MovementType : int { global, localToThisRotation, localToEntranceDirection, relative };

    std::string descriptionKey;
    std::shared_ptr<Trigger> trigger;
    EnergiesToEffect energiesToEffect = EnergiesToEffect::trigger;
    bool worksWithForeignCurrentEnergyBall = true;
    Effect effect = Effect::none;
    float num2 = 0;
    Value value = Value::standard;
    SpecialMovementToApply specialMovementToApply = SpecialMovementToApply::none;
    std::vector<engine::Vector2> specialMovementAmount;
    MovementType specialMovementType = MovementType::global;
    bool applyRotation = true;
    MovementType movementType = MovementType::global;
    float rotationAmount = 0;
  };

  // ---- computed totals, queue records, loot-luck records ----

  /// The computed value of one effect of an item, with its breakdown for the card.
  struct EffectTotal {
    struct EffectPiece {
      std::string name;
      float value = 0;
      int numberOfTimes = 1;
      Effect::MathematicalType mathematicalType = Effect::MathematicalType::summative;
    };

    std::shared_ptr<Trigger> trigger;
    std::vector<EffectPiece> effectPieces;
    /// A copy of the effect holding the final value.
    std::shared_ptr<Effect> effect;
    float multiplier = 0;
  };

  /// The computed total of one modifier acting on an item.
  struct ModifierTotal {
    struct EffectPiece {
      std::string name;
      float value = 0;
      Effect::MathematicalType mathematicalType = Effect::MathematicalType::summative;
    };

    std::shared_ptr<Trigger> trigger;
    std::vector<EffectPiece> effectPieces;
    std::shared_ptr<Modifier> modifier;
  };

  // One record per fired behaviour, for one pass of the effect queue: the owner and the behaviour.
  struct ActiveMovementEffect {
    engine::Ref<Item2> item;
    std::shared_ptr<MovementEffect> movementEffect;
  };
  struct ActiveCreateEffect {
    engine::Ref<Item2> item;
    std::shared_ptr<CreateEffect> createEffect;
  };
  struct ActiveEffect {
    engine::Ref<Item2> item;
    std::shared_ptr<EffectTotal> effect;
  };
  struct ActiveModifiers {
    engine::Ref<Item2> item;
    std::shared_ptr<Modifier> effect;
  };
  struct ActiveAddModifiers {
    engine::Ref<Item2> item;
    std::shared_ptr<AddModifier> effect;
  };
  struct ActiveSpecialEffects {
    engine::Ref<Item2> item;
    engine::Ref<SpecialItem> effect;
  };
  struct ActiveEnergyEmitterEffects {
    engine::Ref<Item2> item;
    std::shared_ptr<EnergyEffect> effect;
  };
  /// A (modifier, item) pair the effect queue has activated in its running sequence.
  struct ConsiderationItems {
    std::shared_ptr<Modifier> modifier;
    engine::Ref<Item2> item;
  };
  struct ActiveValueChangers {
    engine::Ref<Item2> item;
    engine::Ref<ValueChanger> effect;
  };

  /// The player's luck for one item grouping.
  struct CategoryClass {
    float luck = 0;
    ItemGrouping itemGrouping = ItemGrouping::Cleavers;
  };

  /// An item's stretch of the weight line: x is its lower bound, y its upper bound.
  struct ItemClass {
    engine::Vector2 range;
    Item2* item2 = nullptr;
  };};
