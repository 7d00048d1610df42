/*
 * Specialises EnumNames for enumerations that item files spell as words, one constexpr array for
 * each. A reader picks the list by the type of the field it fills, so two enumerations may share a
 * word without a clash. Each array states its length: a surplus name fails to compile, while a
 * missing one leaves an empty string at the end without an error. A new enumerator therefore needs
 * its name at its own place and a higher count.
 */
#pragma once
// The names of the item scripts' and use conditions' enumerations in value order, as the
// authored item files write them. Keep in step with the classes: a name's place is its number.
#include <array>
#include <string_view>

#include "combat/status_effect_type_names.h"
#include "heroes/authored_enum.h"
#include "heroes/curse.h"
#include "heroes/custom_descriptions.h"
#include "heroes/energy_emitter.h"
#include "heroes/item_sprite_changer.h"
#include "heroes/special_item_cram.h"
#include "heroes/special_item_unique.h"
#include "heroes/special_item_vuzi.h"
#include "heroes/specific_condition_to_use.h"
#include "heroes/visual_effect_on_item_use.h"
#include "items/scripted_trigger.h"
#include "run/item_switcher.h"

template <>
struct EnumNames<ItemSwitcher::ChangeCondition> {
  // Rotation is also what SwitcherRead starts from, so an item switcher without a
  // "changeCondition" gets it.
  static constexpr std::array<std::string_view, 2> names{"Rotation", "Toggle"};
};

template <>
struct EnumNames<SpecialItemVuzi::Type> {
  static constexpr std::array<std::string_view, 7> names{
      "reduceAllTo0", "redrawHand", "banishRandom", "banishSelf", "getEnergyForEachSpaceDestroyed",
      "getGoldForEachSpaceDestroyed", "getManaForEachSpaceDestroyed"};
};

template <>
struct EnumNames<SpecialItemUnique::Type> {
  static constexpr std::array<std::string_view, 16> names{
      "reOrganize", "createVE8charge", "createVE8TutorialItems", "eatBreadBowl", "MoveToFront",
      "ChangeValueOfEffect", "ChangeValueOfEffectRandom", "moveBackOneSpot", "moveEnemyToFront", "moveEnemyToBack",
      "ChangeValueOfThisManaStone", "DeleteAllManaStonesMaybe", "AddToCombatRewards", "RerollCombatRewards",
      "RemovePlayerAP", "FeedbackMicrophone"};
};

template <>
struct EnumNames<SpecificConditionToUse::ConditionTime> {
  static constexpr std::array<std::string_view, 4> names{"always", "onDragEnd", "forTurnAndCombatStart",
                                                         "onAlternateUseSelect"};
};

template <>
struct EnumNames<SpecificConditionToUse::ConditionType> {
  static constexpr std::array<std::string_view, 15> names{
      "mustBeUsedOnDefeatedPet", "mustHaveAPetInFront", "mustBeUsedOnTypesListed", "mustHaveLessThanXPercentHealth",
      "targetMustHaveLessThanXHealth", "ifYouUsedTheItemTypeLastTurnCantUse", "mustHaveMoreThanXPercentHealth",
      "youMustUseItemTypeFirst", "mustHaveAPetOnBothSides", "mustHaveNotClearedCarvings", "mustNotBeValidPetSummon",
      "mustBeUsedOnUncleansedCurse", "mustHaveItemInArea", "mustHaveAP", "mustHaveStatusEffect"};
};

template <>
struct EnumNames<ScriptedTrigger::ScriptedTriggerType> {
  static constexpr std::array<std::string_view, 9> names{
      "whenConnectedToXItemsOfType", "whenOutOfMana", "whenXInvisibleCharges", "whenXMana", "whenMoreThanXBlock",
      "whenEqualToOrLessThanXBlock", "whenDealtNoDamage", "whenYouHaveEnergy", "repeatMultipleTimes"};
};

template <>
struct EnumNames<ScriptedTrigger::TriggerValueType> {
  // These two words appear again for CustomDescriptions::Description::ValueType below. The
  // enumerations are separate, so a change to one list does not reach the other.
  static constexpr std::array<std::string_view, 2> names{"integer", "numberOfInvincbleHitsTaken"};
};

template <>
struct EnumNames<ItemSpriteChanger::SpriteChangerMode> {
  // The enumeration in item_sprite_changer.h runs Auto 0, UseLimitTotal 1, UseLimitTurn 2,
  // UseLimitCombat 3, ManaStone 4. Swapping two names here would still compile, but files would
  // then follow the wrong kind of limit.
  static constexpr std::array<std::string_view, 5> names{"Auto", "UseLimitTotal", "UseLimitTurn", "UseLimitCombat",
                                                         "ManaStone"};
};

template <>
struct EnumNames<VisualEffectOnItemUse::EffectType> {
  static constexpr std::array<std::string_view, 1> names{"text"};
};

template <>
struct EnumNames<EnergyEmitter::Type> {
  // A name put in the middle shifts those behind it: "booster" stands at place 13, and an
  // insertion before it would make the word read as 14.
  static constexpr std::array<std::string_view, 16> names{
      "creator", "rotator", "splitter", "repeater", "filter", "charger", "toggle", "grinder", "reverser", "amplifier",
      "switcher", "newCharge", "newChargeDouble", "booster", "blank", "reverserWithExitOnOverheat"};
};

template <>
struct EnumNames<EnergyEmitter::EnergyValueType> {
  static constexpr std::array<std::string_view, 2> names{"setValue", "playerAP"};
};

template <>
struct EnumNames<SpecialItemCram::Type> {
  static constexpr std::array<std::string_view, 2> names{"piston", "bouncer"};
};

template <>
struct EnumNames<Curse::Type> {
  static constexpr std::array<std::string_view, 2> names{"Curse", "Blessing"};
};

template <>
struct EnumNames<CustomDescriptions::Description::ValueType> {
  static constexpr std::array<std::string_view, 2> names{"integer", "numberOfInvincbleHitsTaken"};
};
