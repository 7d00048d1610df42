/*
 * Supplies the compile-time text tables through which two value-changer enumerations are matched
 * to their names. Each specialisation of EnumNames holds one constexpr array, and a name's index
 * is the number of its enumerator. The two tables are independent and are selected by the enum
 * type given to the template.
 */
#pragma once
// The names of the enumerations that only mod files and their schema documents write, in value
// order (a name's place is its number).
#include <array>
#include <string_view>

#include "heroes/authored_enum.h"
#include "heroes/item2_enum_names.h"
#include "items/value_changer.h"
#include "items/value_changer_ex.h"

template <>
struct EnumNames<ValueChangerEx::ReplaceWithValue> {
  // "AP" is 0, "EXP" is 1 and "Level" is 2, so inserting or moving a name renumbers those after
  // it. The written size must match the list: surplus names do not compile, while missing ones
  // become empty views at the end.
  static constexpr std::array<std::string_view, 57> names{
    "AP", "EXP", "Level", "Gold", "Floor", "Loop", "PlayerHP", "PlayerMaxHP", "PlayerBlock", "PlayerBurn",
    "PlayerFreeze", "PlayerPoison", "PlayerHaste", "PlayerSlow", "PlayerWeak", "PlayerRage", "PlayerDodge",
    "PlayerRegen", "PlayerSpikes", "TargetHP", "TargetMaxHP", "TargetBlock", "TargetBurn", "TargetFreeze",
    "TargetPoison", "TargetHaste", "TargetSlow", "TargetWeak", "TargetRage", "TargetDodge", "TargetRegen",
    "TargetSpikes", "TargetCharm", "TargetSleep", "TargetToughHide", "ManastonePower", "ManastoneMaxPower",
    "ManastoneConnectedPower", "ManastoneConnectedMaxPower", "numOfEnemies", "numOfEnemiesDefeated",
    "numOfPetsAlive", "numOfPetsDefeated", "numOfPets", "enemyTargetPosition", "numOfTurns", "numOfItems",
    "numOfItemTypes", "carvingsPlayed", "carvingsInDiscard", "getSizeOfItem", "numOfPockets",
    "numOfSpacesInThisPocket", "numOfSpacesInAllOtherPockets", "numOfPocketsInArea", "numOfItemsInThisPouch",
    "numOfCursesOnThisItem"};
};

template <>
struct EnumNames<ValueChanger::ReplaceWithValue> {
  // Shared names do not share numbers: "carvingsPlayed" is 3 here and 48 in the table above.
  static constexpr std::array<std::string_view, 21> names{
    "block", "numOfItem", "numOfItemType", "carvingsPlayed", "carvingsInDiscard", "getSizeOfItem",
    "distanceChargeTraveled", "amountOfPoison", "numOfPockets", "numOfSpacesInThisPocket",
    "numOfSpacesInAllOtherPockets", "numOfPocketsInArea", "numOfItemsInThisPouch", "numOfCursesOnThisItem",
    "petsSummoned", "random", "amountOfCharmOnTarget", "deadPets", "gold", "numberOfTimesHurt", "currentCharges"};
};

