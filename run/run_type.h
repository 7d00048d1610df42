#pragma once
// RunType: a quick-play mode, described by the run properties it sets, and the run property
// record that modes, missions and the run in progress share.
#include <memory>
#include <string>
#include <vector>

#include "heroes/character.h"
#include "items/item2.h"

class RunType {
 public:
  /// One property of a run: a kind, a number and the lists the kind refers to.
  struct RunProperty {
    /// Stored by number in run saves and authored lists: never reorder.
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

    RunProperty() = default;
    explicit RunProperty(Type kind, int number = 0) : type(kind), value(number) {}

    Type type = Type::noXP;
    int value = 0;
    /// Whether the description card lists the property.
    bool showOnCard = true;
    Item2::ItemTypes itemTypes;
    /// The templates the kind refers to: items, figures, rooms or encounters.
    std::vector<engine::Ref<engine::GameObject>> assignedPrefabs;
    /// The objects made for this property during the run (items to keep, puzzle items).
    std::vector<engine::Ref<engine::GameObject>> assignedGameObject;

    /// Takes the kind, number and lists of `clone`; `showOnCard` and `assignedGameObject` stay
    /// this record's. The lists are copied (the templates in them are shared), so that what a
    /// run adds to its own records never reaches the mode or mission they came from.
    void Clone(const RunProperty& clone);
  };

  /// The asset's name, which identifies it in the records of won run types.
  std::string name;
  /// A won run of this mode asks for the hard-mode achievement.
  bool hardMode = false;
  /// The title's key; the key followed by "d" is its optional description.
  std::string runTypeLanguageKey;
  /// The modes the chosen hero must have won before this one is played.
  std::vector<std::shared_ptr<RunType>> requiredToUnlock;
  /// The heroes the mode is listed for; none, or `Any`, means every hero.
  std::vector<Character::CharacterName> validForCharacters;
  std::vector<RunProperty> runProperties;
};
