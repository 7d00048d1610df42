#pragma once
// Item2::Effect and the small records around it: item status effects, an item's base effects
// and its use limits.
#include "items/item2.h"

namespace engine {
class GameObject;
}

/// A flag or counter carried by an item.
struct Item2::ItemStatusEffect {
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
struct Item2::Effect {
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
  std::vector<std::shared_ptr<Item2::ItemStatusEffect>> itemStatusEffect;
  std::string effectOverrideKey;

  /// A copy with its own copies of the item status effects, each shown on the card.
  [[nodiscard]] std::shared_ptr<Effect> Clone() const;
};

/// One base effect of an item: a trigger and its effect.
struct Item2::CombattEffect {
  std::shared_ptr<Trigger> trigger;
  std::shared_ptr<Effect> effect;
};

/// A limit on how often an item may be used.
struct Item2::LimitedUses {
  enum class Type : int { total, perCombat, perTurn };

  Type type = Type::total;
  float value = 0;
  /// Uses left; unset until the item starts, then `value`.
  float currentValue = kUnset;
};
