/*
 * Supplies the names for the numbers of the item and menu enumerations, one EnumNames
 * specialization per enum. A name's index is its number, so inserting or reordering names changes
 * the number of those that follow. Array lengths are written out: one name too many does not
 * compile, but one too few compiles and leaves an empty string_view at the end, so raise the
 * length together with the list. Code that uses EnumNames with one of these enums must include
 * this header first, because a specialization has to be declared before a use that would
 * instantiate the general template.
 */
#pragma once
// The names of Item2's enumerations (and of the item menu's commands and their settings) in
// value order, as the authored item files write them.
// Keep in step with items/item2_records.h: a name's place is its stored number.
#include <array>
#include <string_view>

#include "cards/context_menu_button.h"
#include "cards/context_menu_button_and_cost.h"
#include "heroes/authored_enum.h"
#include "items/item2_records.h"

// Counting from 0, Gold is 10, undefined is 28 and Sunshine, the last of 61, is 60. undefined sits
// in the middle, so it cannot serve as an end marker.
template <>
struct EnumNames<Item2Records::ItemType> {
  static constexpr std::array<std::string_view, 61> names{
    "Any", "Grid", "GridEmpty", "Weapon", "Armor", "Shield", "Accessory", "Bow", "Arrow", "Consumable",
    "Gold", "Mana", "Key", "Curse", "Ingredient", "Wand", "Book", "Cleaver", "Clothing", "Helmet", "Footwear",
    "Fish", "Relic", "Glove", "Magic", "Gem", "ManaStone", "Structure", "undefined", "Ring", "Rune", "Sigil",
    "Carving", "Component", "Potion", "Core", "Instrument", "Shuriken", "Plant", "Melee", "Drum", "Hammer",
    "Blessing", "Scary", "Pet", "Present", "Festive", "Totem", "Dart", "Kin", "Sap", "Treat", "Hazard",
    "FloppyDisk", "Etching", "Hymn", "Fragment", "Loot", "Gear", "Summer", "Sunshine"};
};

// bottomRotation, at 16, ends differently from rightRotational, leftRotational and topRotational
// around it; a file has to use the word as it stands here.
template <>
struct EnumNames<Item2Records::Area> {
  static constexpr std::array<std::string_view, 29> names{
    "self", "adjacent", "diagonal", "top", "bottom", "column", "left", "right", "row", "board", "comboTarget",
    "oneSpaceOver", "connected", "rowThenColumn", "columnThenRow", "rightRotational", "bottomRotation",
    "leftRotational", "topRotational", "undefined", "ItemEffectArea", "myPlaySpace", "vuziHand",
    "diagonalLine", "inThisPocket", "inAnotherPocket", "inAUniquePocket", "connectedViaType",
    "AnythingEvenOutOfGrid"};
};

// adjacent is 2 here but 1 in Area, so a bare number means nothing without its enum.
template <>
struct EnumNames<Item2Records::AreaDistance> {
  static constexpr std::array<std::string_view, 4> names{
    "all", "closest", "adjacent", "zTop"};
};

// A zeroed PlayType reads as Active, since no name here stands for an unset value.
template <>
struct EnumNames<Item2Records::PlayType> {
  static constexpr std::array<std::string_view, 3> names{
    "Active", "Combo", "Movable"};
};

// Groupings have their own words and numbers: Cleavers, Keys and Hammers are plural where ItemType
// has Cleaver, Key and Hammer, and Melee is 1 here but 39 there.
template <>
struct EnumNames<Item2Records::ItemGrouping> {
  static constexpr std::array<std::string_view, 26> names{
    "Cleavers", "Melee", "Magic", "Archery", "Fish", "Spikes", "Keys", "Poison", "Hammers", "Shuriken",
    "Charmer", "Structure", "Alchemy", "Cursed", "Berserker", "Flame", "Armored", "Gold", "Shield", "Dodger",
    "Destructibles", "Pacifist", "Scratch", "Festive", "TownLoot", "SunlightSummer"};
};

// unspecified takes 0, which puts relic1 to relic3 at the numbers in their names.
template <>
struct EnumNames<Item2Records::SpawnGrouping> {
  static constexpr std::array<std::string_view, 4> names{
    "unspecified", "relic1", "relic2", "relic3"};
};

// Runs from Common at 0 to Legendary at 3, so comparing rarities by number follows this order.
template <>
struct EnumNames<Item2Records::Rarity> {
  static constexpr std::array<std::string_view, 4> names{
    "Common", "Uncommon", "Rare", "Legendary"};
};

// UseDefault comes last, at 7; a zeroed value means Attack, not the default animation.
template <>
struct EnumNames<Item2Records::PlayerAnimation> {
  static constexpr std::array<std::string_view, 8> names{
    "Attack", "OverheadAttack", "UseItem", "Block", "Hurt", "FireArrow", "Command", "UseDefault"};
};

// None has a capital here, while the EnergyEffect tables below write none in lower case.
template <>
struct EnumNames<Item2Records::SoundEffect> {
  static constexpr std::array<std::string_view, 9> names{
    "None", "cymbal", "flute", "guitar", "piano", "trumpet", "violin", "genericThud", "electricItem"};
};

// Not usable as a flag: Always is 0 and Never is 1, so a test for non-zero would pass for Never
// and fail for Always.
template <>
struct EnumNames<Item2Records::AvailabilityType> {
  static constexpr std::array<std::string_view, 4> names{
    "Always", "Never", "MarkerDependent", "UnlockDependent"};
};

// NoLimit is 0, so a zeroed value sets no restriction.
template <>
struct EnumNames<Item2Records::OneOfAKindType> {
  static constexpr std::array<std::string_view, 3> names{
    "NoLimit", "OnePerRun", "OneTotal"};
};

// The numbers give no timing order: constant is 0, constantEarly 17 and constantExtraEarly 33,
// just as onUse is 1, useEarly 18 and useLate 28. Code that needs early before late has to name
// the triggers, not compare them.
template <>
struct EnumNames<Item2Records::Trigger::ActionTrigger> {
  static constexpr std::array<std::string_view, 61> names{
    "constant", "onUse", "onCombo", "onDestroy", "onAdd", "onRemove", "onTurnStart", "onTurnEnd",
    "onCombatStart", "onCombatEnd", "onKillEnemy", "onStart", "onRotate", "onOutOfUses", "onComboSelect",
    "onComboUse", "onTakeDamage", "constantEarly", "useEarly", "onKillNonSummonEnemy", "onMovePast",
    "onMoveFinish", "onMoveCollide", "onFullCharge", "onMoveCombat", "onScratch", "onSummonCarving",
    "constantClearWhile", "useLate", "whenAttacked", "onSummonCarvingLate", "onSummonCarvingEarly", "onDie",
    "constantExtraEarly", "onDiscard", "onClearCarvings", "whenScripted", "onSummonPet", "onSummonAnyPet",
    "onPetDies", "onEnemyAsleep", "whenZombied", "whenAnEnemyIsDefeated", "endOfActions",
    "whenManaFlowsThrough", "onFirstUse", "whenLeftBehind", "onAlternateUse", "whenNotPlayed", "onReorganize",
    "recursive", "clearActivatedItems", "onUseUntilOverheat", "onOverheat", "onEnergyMove", "onHeatReset",
    "whenThisDestroys", "onUseUntilOverheatLate", "onMoveSuccess", "onSale", "whenEnemyRuns"};
};

// Spelling and capitals are part of the name: invisbleCharge, at 36, is matched as written, and
// correcting it here alone would cut off files that use it. Related names are not neighbours
// either: AddToManaCost is 7 and AddToEnergyCost 8, but AddToGoldCost is 15.
template <>
struct EnumNames<Item2Records::ItemStatusEffect::Type> {
  static constexpr std::array<std::string_view, 61> names{
    "disabled", "enflamed", "locked", "heavy", "conductive", "buoyant", "projectile", "AddToManaCost",
    "AddToEnergyCost", "canBePlayedOverOtherItems", "ductTape", "canBeUsedByVE8Directly",
    "runsAutomaticallyOnCoreUse", "strengthBasedOnDistance", "cannotBeFoundInStores", "AddToGoldCost",
    "piercing", "cantBeSold", "spawnsEvent", "allowsItemsInIllusorySpaces", "VE8ChargesReverseWhenOffGrid",
    "canBeForged", "cannotBeRotated", "isActivated", "canBeMovedInCombat",
    "canBeMovedInCombatButReturnsToOriginalPosition", "allowsFreeMove", "petsAreSummonedBehindZuvizuvu",
    "canOnlyBeHeldByZuvizuvu", "effigy", "doubleScratch", "DiscardCarving", "BanishCarving", "Natural",
    "crackedBottle", "reverseHourglass", "invisbleCharge", "onFullInventory", "cannotBeLeft",
    "cannotBeDestroyed", "Cleansed", "cannotBeDisabledByHazards", "countAsEmpty", "ghostly", "invincible",
    "energyCarriesBetweenTurns", "cannotPlaceItemsOfSameTypeAdjacent", "roundDamageTo1",
    "takingDamageDoesStartOfTurnEffects", "pauperRun", "cannotGainGold", "blockIsNotRemoved", "scalingEnergy",
    "statusEffectsAreConvertedToBurn", "cannotBePlacedAtEdge", "mustBePlacedAtEdge", "unique", "vampiric",
    "effectsGravity", "temporary", "dontTakeDamageFromBurn"};
};

// Not interchangeable with Modifier::Length, though words recur: permanent is 3 here and 5 there,
// whileItemIsInInventory 4 here and 9 there.
template <>
struct EnumNames<Item2Records::ItemStatusEffect::Length> {
  static constexpr std::array<std::string_view, 6> names{
    "whileActive", "turns", "combats", "permanent", "whileItemIsInInventory", "whileCoveredByHazards"};
};

// The entries xxxOLD2xxx (17), xxxOLD3xxx (18) and xxxOldxxx (33) hold their places. Removing the
// first would move Destroy from 19 to 18 and shift every later effect with it. DiscardCarving and
// BanishCarving are 34 and 36 here, but 31 and 32 among the item status effects.
template <>
struct EnumNames<Item2Records::Effect::Type> {
  static constexpr std::array<std::string_view, 69> names{
    "Damage", "Block", "HP", "AP", "MaxHP", "Luck", "Poison", "Regen", "Spikes", "Haste", "Slow", "Rage",
    "Weak", "resetUses", "resetUsesPerCombat", "resetUsesPerTurn", "ToughHide", "xxxOLD2xxx", "xxxOLD3xxx",
    "Destroy", "Activate", "AddToStack", "ModifierMultiplier", "Vampire", "ItemStatusEffect", "Mana", "Dodge",
    "AddCharge", "ResetCharges", "AllStatusEffects", "AddDamageToScratch", "AddToMaxMana", "DrawVuziCarvings",
    "xxxOldxxx", "DiscardCarving", "Burn", "BanishCarving", "ChangeCostOfReorganize", "Charm", "Sleep",
    "Freeze", "GetGold", "MaxHPPassive", "SummonPet", "RevivePets", "AddFood", "AddMaterial", "AddTreasure",
    "AddPopulation", "AddGiftItem", "ChangeCostOfClear", "Zombie", "ClearItemStatusEffectOfType",
    "ManaToSelfOnly", "Exhaust", "Cleanse", "Curse", "Duplicate", "RemoveFromGrid", "NextTurnAP",
    "TransformItemSwitch", "storeVE8Charge", "resetComponentHeat", "changeComponenetHeat",
    "considerTestRecurison", "removeFromLootTable", "getItemOfSameType", "GiveDiscount", "ProvideSunshine"};
};

// player (1) and truePlayer (13) are separate targets, and 0 is unspecified, not the player.
template <>
struct EnumNames<Item2Records::Effect::Target> {
  static constexpr std::array<std::string_view, 15> names{
    "unspecified", "player", "enemy", "allEnemies", "everyone", "reactiveEnemy", "allFriendlies",
    "adjacentFriendlies", "friendliesInFront", "friendliesBehind", "statusFromItem", "frontmostFriendly",
    "backmostFriendly", "truePlayer", "everyoneButZuvizuvu"};
};

// A zeroed value is summative, so multiplying has to be asked for.
template <>
struct EnumNames<Item2Records::Effect::MathematicalType> {
  static constexpr std::array<std::string_view, 2> names{
    "summative", "multiplicative"};
};

// The list goes from the widest span to the narrowest: total 0, perCombat 1, perTurn 2.
template <>
struct EnumNames<Item2Records::LimitedUses::Type> {
  static constexpr std::array<std::string_view, 3> names{
    "total", "perCombat", "perTurn"};
};

// Turn spans are split up: forTurn is 1 but twoTurns is 7, so the number says nothing about how
// long a modifier lasts.
template <>
struct EnumNames<Item2Records::Modifier::Length> {
  static constexpr std::array<std::string_view, 11> names{
    "whileActive", "forTurn", "forCombat", "untilRotate", "untilUse", "permanent", "whileComboing",
    "twoTurns", "untilDiscard", "whileItemIsInInventory", "untilUnzombied"};
};

// sunShine has a capital S inside, unlike ItemType's Sunshine and the effect ProvideSunshine.
template <>
struct EnumNames<Item2Records::Cost::Type> {
  static constexpr std::array<std::string_view, 6> names{
    "energy", "mana", "gold", "canBeUsedIndirectly", "mustMeetASpecificCondition", "sunShine"};
};

// The words are not their numbers: one is stored as 0 and zero as 1, so the limit must not be
// taken from the enum's number.
template <>
struct EnumNames<Item2Records::Cost::LowestAllowedValue> {
  static constexpr std::array<std::string_view, 3> names{
    "one", "zero", "negatives"};
};

template <>
struct EnumNames<Item2Records::MovementEffect::MovementVariety> {
  static constexpr std::array<std::string_view, 2> names{
    "setAmount", "toRandomSpace"};
};

// EnergyEffect has a MovementType of its own; 0 is global in both, but 1 is local here and
// localToThisRotation there.
template <>
struct EnumNames<Item2Records::MovementEffect::MovementType> {
  static constexpr std::array<std::string_view, 2> names{
    "global", "local"};
};

template <>
struct EnumNames<Item2Records::MovementEffect::MovementLength> {
  static constexpr std::array<std::string_view, 3> names{
    "oneSpace", "untilHit", "random"};
};

// The open-space kinds are 5, 6 and 9, with createCurse and createBlessing between them, so a
// range check would not pick them out.
template <>
struct EnumNames<Item2Records::CreateEffect::CreateType> {
  static constexpr std::array<std::string_view, 12> names{
    "set", "replace", "inOrder", "trueRandom", "byType", "inOpenSpace", "inOpenSpaceByType", "createCurse",
    "createBlessing", "inOpenSpaceRandom", "chooseItem", "sameSizeItem"};
};

// none is 0, so a zeroed effect selects no energies.
template <>
struct EnumNames<Item2Records::EnergyEffect::EnergiesToEffect> {
  static constexpr std::array<std::string_view, 5> names{
    "none", "trigger", "storedEnergy", "allEnergies", "newEnergy"};
};

template <>
struct EnumNames<Item2Records::EnergyEffect::Effect> {
  static constexpr std::array<std::string_view, 3> names{
    "none", "slide", "changeEnergy"};
};

// standard is 0; the other three name a source for the value.
template <>
struct EnumNames<Item2Records::EnergyEffect::Value> {
  static constexpr std::array<std::string_view, 4> names{
    "standard", "currentItem2Charges", "currentAP", "triggerEnergyValue"};
};

// Shares none (0) and slide (1) with EnergyEffect::Effect, but it is a type of its own and lacks
// changeEnergy.
template <>
struct EnumNames<Item2Records::EnergyEffect::SpecialMovementToApply> {
  static constexpr std::array<std::string_view, 2> names{
    "none", "slide"};
};

template <>
struct EnumNames<Item2Records::EnergyEffect::MovementType> {
  static constexpr std::array<std::string_view, 4> names{
    "global", "localToThisRotation", "localToEntranceDirection", "relative"};
};

// This enum and the two after it come from the cards headers included above, so those are the ones
// to keep in step with, not items/item2_records.h.
template <>
struct EnumNames<ContextMenuButton::Type> {
  static constexpr std::array<std::string_view, 23> names{
    "useItem", "viewCard", "useItemMax", "rerollItems", "createRoom", "startBattle", "addCombatReward",
    "duplicatePotion", "combineConsumables", "flipX", "test", "returnCarving", "sellCarving", "openPouch",
    "closePouch", "viewInventory", "recallPet", "sellItem", "unlock", "transform", "selectForComboUse",
    "alternateUse", "viewResearch"};
};

template <>
struct EnumNames<ContextMenuButton::ContextMenuButtonAndCost::TimeToRemoveCost> {
  static constexpr std::array<std::string_view, 2> names{"onClick", "onCombine"};
};

// inOrOutOfBattle is 0, so a zeroed value does not tie the button to battle or its absence.
template <>
struct EnumNames<ContextMenuButton::ContextMenuButtonAndCost::UseTime> {
  static constexpr std::array<std::string_view, 5> names{
    "inOrOutOfBattle", "inBattle", "outOfBattle", "duringCombatReward", "inAnEmptyRoom"};
};
