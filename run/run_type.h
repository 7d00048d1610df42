#pragma once
// RunType: a kind of run, described by the run properties it sets.
#include <string>
#include <vector>

#include "items/item2.h"

class RunType {
 public:
  /// The asset's name, which identifies it in the records of won run types.
  std::string name;
  bool hardMode = false;

  /// One property of a run; a property counts as set when present.
  struct RunProperty {
    enum class Type : int {
      noXP, mustKeep, getExtraItem, increaseHP, increaseXP, increaseGold, increaseEnemyHealth,
      limitBackpackWidth, allItemsCommonOrUncommon, startWith, startFromZove, cannotFind,
      chestsContainExtra, enemyAttacksMultipler, cannotFindItemOfType, bonusDamage, increaseLuck,
      changeStatusEffectsToDamage, setHP, replaceItemGetWithChest, replaceItemGetWithStore,
      itemSizeExact, itemSizeLarger, scalingEnergy, setEnergy, noRelics, oneFloorBeforeBoss,
      enemiesWontPoison, puzzleMode, dontStartWithStandard, enemiesWontCurse, startingBackpackSize,
      bossRush, replaceAllItems, startFromAssignedPrefab, unlimitedForges,
      youCanStillFindItemsOfExludedTypeIfTheyAlsoHaveThisType, cannotFindEvent, youCanSeeTheWholeMap,
      additionalEncounter, replaceEncounter, increaseChanceOfFindingItemType, doTutorial,
      startOnLevel, resetTutorials, doStoryIntro, metaProgressRun, runEndsAfterZone1,
      runEndsAfterZone2, runEndsAfterZone3, cryptDisabled, brambleDisabled, deepCavesDisabled,
      enchantedSwampDisabled, magmaCoreDisabled, frozenHeartDisabled, storyModeProgressDisabled,
      classicVerorid, startWithItemFromTown, finalRun, stillSpawnPets
    };

    Type type = Type::noXP;
    int value = 0;
    Item2::ItemTypes itemTypes;
    /// The item templates the property names (the items to keep, the marked puzzle items).
    std::vector<engine::Ref<engine::GameObject>> assignedPrefabs;
  };
};
