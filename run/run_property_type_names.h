/*
 * Supplies the text for each run property kind as a compile-time table indexed by the enum's
 * number, with an assertion below that ties the table's end to the enum's last value.
 */
#pragma once
// The names of the run property kinds in value order, as authored modes and missions and the
// start's log lines write them. Keep in step with run/run_type.h: a name's place is its number.
#include <array>
#include <string_view>

#include "heroes/authored_enum.h"
#include "run/run_type.h"

template <>
struct EnumNames<RunType::RunProperty::Type> {
  // Position 0 is "noXP" and 1 is "mustKeep". A name beyond the 61 fails to compile, while one too
  // few leaves an empty last entry, which the assertion catches.
  static constexpr std::array<std::string_view, 61> names{
      "noXP", "mustKeep", "getExtraItem", "increaseHP", "increaseXP", "increaseGold", "increaseEnemyHealth",
      "limitBackpackWidth", "allItemsCommonOrUncommon", "startWith", "startFromZove", "cannotFind",
      "chestsContainExtra", "enemyAttacksMultipler", "cannotFindItemOfType", "bonusDamage", "increaseLuck",
      "changeStatusEffectsToDamage", "setHP", "replaceItemGetWithChest", "replaceItemGetWithStore",
      "itemSizeExact", "itemSizeLarger", "scalingEnergy", "setEnergy", "noRelics", "oneFloorBeforeBoss",
      "enemiesWontPoison", "puzzleMode", "dontStartWithStandard", "enemiesWontCurse", "startingBackpackSize",
      "bossRush", "replaceAllItems", "startFromAssignedPrefab", "unlimitedForges",
      "youCanStillFindItemsOfExludedTypeIfTheyAlsoHaveThisType", "cannotFindEvent", "youCanSeeTheWholeMap",
      "additionalEncounter", "replaceEncounter", "increaseChanceOfFindingItemType", "doTutorial",
      "startOnLevel", "resetTutorials", "doStoryIntro", "metaProgressRun", "runEndsAfterZone1",
      "runEndsAfterZone2", "runEndsAfterZone3", "cryptDisabled", "brambleDisabled", "deepCavesDisabled",
      "enchantedSwampDisabled", "magmaCoreDisabled", "frozenHeartDisabled", "storyModeProgressDisabled",
      "classicVerorid", "startWithItemFromTown", "finalRun", "stillSpawnPets"};
};
// This pins the end of the table only; two names swapped in the middle still compile, so compare
// the order with the enum whenever either changes.
static_assert(EnumNames<RunType::RunProperty::Type>::names.back() == "stillSpawnPets" &&
              static_cast<int>(RunType::RunProperty::Type::stillSpawnPets) == 60);
