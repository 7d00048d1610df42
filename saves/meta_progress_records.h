#pragma once
// The meta-progress store's saved fields and the records they hold, gathered in a base of
// MetaProgressSaveManager (as Item2Records is of Item2): the code names them
// MetaProgressSaveManager::LastRun, ::MetaProgressMarker ..., and a file is read into a fresh
// copy that the store takes over only once every key has read.
//
// Enumerations are stored by number and records by field name: never reorder the enumerations,
// never rename a field.
#include <string>
#include <vector>

#include "heroes/character.h"
#include "town/overworld_resource_manager.h"

struct MetaProgressRecords {
  /// The progress markers: named facts of the story and the unlocks, each present or absent with
  /// a counter. `none` is no marker and is never stored.
  enum class MetaProgressMarker : int {
    none, firstConversationInTown, firstConversationWithReza, firstBuildingBuilt, firstRunStartedFromOverworld,
    backpackCollected, unlockedVuzi, unlockedVE8, unlockedVaduzur, unlockedZuvizuvu, runsWon, runsPlayed,
    runsDied, beatCrypt, beatBramble, beatDeepCave, beatEnchantedSwamp, beatMagmaCore, beatFrozenHeart,
    hasBeenCursed, unlockedDadodHouse, unlockedVerorid, unlockedMagic, unlockedCurses, metConstance,
    unlockedArchery, unlockedHazards, bossesEncountered, unlockedVisionOfDanger, winsWithDadod, winsWithVE8,
    winsWithVaduzur, winsWithZuvizuvu, winsWithVuzi, metPasha, metEdith, metNora, metFelix, metJoseline,
    metVE8, metVaduzur, metZuvizuvu, metVuzi, metClementine, metMayor, metSam, metStumpy, metVivienne,
    metParcel, gaveCrownToMayor, unlockedBramble, unlockedDeepCave, unlockedEnchantedSwamp, unlockedMagmaCore,
    unlockedFrozenHeart, unlockedFinalArea, gaveWeaponToMayor, gaveConsumableToMayor, gaveShieldToMayor,
    gaveAllItemsToMayor, talkedToRezaAndUnlockedMissionMenu, firstConversationWithCarpenter, carpenterBuilt,
    builtConstanceHouse, gotVE8quest, gaveVE8piece, gotAllVE8pieces, gotJobFlyer, invitedPatitaToTown,
    metPatitaInTown, cleansedCurse, completedMagicResearch, heardAboutVuzi, gaveProtoManastone,
    builtBlackSmith, metFisherman, gaveFishToFisherman, metBankerPurrteller, metMasterArcherInDungeon,
    metMasterArcher, has12population, has25population, liedToDad, toldDadYouStopAdventuring,
    toldDadYouAreWorkingToRebuildRodaruz, rezaGaveFirstMission, unlockedElites, unlockedMiniGames, townRaided,
    returnedToDungeonAfterRaid, talkedToRezaAfterRaid, talkedToStumpyAfterRaid, talkedToMayorAfterRaid,
    gavePlushToMayor, builtDadodHouse, readyForRaid, talkedToRiderAfterSecondRun, foundProtoManaStone,
    talkedToRezaAboutShops, builtFletcher, unlockedForges, invitedVaduzur, searchingForVaduzur,
    unlockedBridges, builtHouseForMayor, builtFirstHouse, hasEnoughPopulationForClementine, metGhost,
    destroyedOldShop, talkedToRezaAfterDestruction, talkedToConstanceAfterGettingVE8Built,
    foughtKingsGuardFirstTime, broughtBackPradasNecklace, gaveDadPradasNecklace,
    returnedToDungeonAfterGaveDadNecklace, openedDoorToDeepCave, openedDoorToBramble,
    openedDoorToEnchantedSwamp, openedDoorToMagmaCore, openedDoorToFrozenHeart, talkedToVeroridABoutDeepCave,
    talkedToVeroridABoutBramble, talkedToVeroridABoutEnchantedSwamp, talkedToVeroridABoutMagmaCore,
    talkedToVeroridABoutFrozenHeart, soldSomethingInTown, heardAboutResearchFromReza, metMissBurrough,
    builtSchoolHouse, metLily, metRaven, metKingsGuardInTown, defeatedKingsGuardDuringRaid1,
    defeatedKingsGuardDuringRaid2, defeatedKingsGuardDuringRaid3, defeatedKingsGuardDuringRaid4,
    defeatedKingsGuardDuringRaid5, unlockedStandardRunForVaduzur, unlockedStandardRunForVuzi,
    unlockedStandardRunForZuvizuvu, unlockedStandardRunForVE8, talkedToSamAboutVaduzur, visitedChaoticDarkness,
    ve8ReadyForFinale, vaduzurReadyForFinale, vuziReadyForFinale, zuvizuvuReadyForFinale,
    broughtBackMysteriousLetter, wonTheWholeDangGame, gotFletcherRecipeFromMasterArcher, foundAnyLoreItem,
    builtMagicalMycelium, invitedVuziToTown, beatZuvizuvuFirstTime, beatZuvizuvuSecondTime,
    beatZuvizuvuThirdTime, rescuedRider, kingDefeated, seenCinematic2, metJeweler,
    talkedToVeroridAboutFinalLevel, builtTownHall, talkedToQuillSwishAboutTownHall, readyToRescueRider,
    unlockedHomingBeacon, HomingBeaconBuilt, talkedToConstanceAboutFinalQuest, metZizar, talkedToDadAboutZizar,
    talkedToZoveAboutZizar, talkedToConstanceAboutZizar, talkedToRezaAboutZizar, talkedToMayorAboutZizar,
    talkedToVaduzurAboutZizar, talkedToVuziAboutZizar, talkedToVE8aboutZizar, talkedToZuvizuvuAboutZizar,
    broughtQuillswishPlushToTown, gotCampaignTrailQuest, completedCampaignTrailQuest, fishingShackBuilt,
    unlockedChest, unlockedRarePrimrose, unlockedGoldPile, readyForChest, readyForRarePrimrose,
    readyForGoldPile, unlockedTownHall, storedAnItemWithParcel, beatVE8HardMode5, beatVaduzurHardMode5,
    beatVuziHardMode5, beatZuvizuvuHardMode5, beatDadodHardMode5, unlockedGoldenQuillswish, hasBeenBlessed,
    builtTheTemple
  };
  static constexpr int kMarkerCount = int(MetaProgressMarker::builtTheTemple) + 1;

  /// One present marker; the store holds at most one per marker.
  struct MetaProgressTracker {
    MetaProgressMarker metaProgressMarker = MetaProgressMarker::none;
    int number = 0;
    /// Added for the current story run only.
    bool isTemporary = false;

    template <class Fields>
    void SaveFields(Fields& fields) {
      fields("metaProgressMarker", metaProgressMarker);
      fields("number", number);
      fields("isTemporary", isTemporary);
    }
    bool operator==(const MetaProgressTracker&) const = default;
  };

  /// One authored condition on the markers (conversations, townspeople, buildings, items).
  struct MetaProgressCondition {
    enum class Type : int { Boolean = 0, Integer = 1 };
    Type type = Type::Boolean;
    /// Never holds outside story mode.
    bool storyModeOnly = true;
    MetaProgressMarker marker = MetaProgressMarker::none;
    bool isTrue = true;
    /// The counter an `Integer` condition compares with.
    int greaterThanOrEqualToValue = 0;
  };

  /// A run type won outside story mode.
  struct RunCompleted {
    /// The run type's name.
    std::string runType;
    Character::CharacterName character = Character::CharacterName::Any;
    bool ironMan = false;

    template <class Fields>
    void SaveFields(Fields& fields) {
      fields("runType", runType);
      fields("character", character);
      fields("ironMan", ironMan);
    }
    bool operator==(const RunCompleted&) const = default;
  };

  /// A townsperson's tickets: how many may live in the town and how many walk it now.
  struct NPCsUnlocked {
    std::string npcName;
    int numberUnlocked = 0;
    int numberSpawned = 0;

    template <class Fields>
    void SaveFields(Fields& fields) {
      fields("npcName", npcName);
      fields("numberUnlocked", numberUnlocked);
      fields("numberSpawned", numberSpawned);
    }
    bool operator==(const NPCsUnlocked&) const = default;
  };

  /// The last story run, which the town's conversations read.
  struct LastRun {
    enum class RunEvents : int {
      none, metParcel, wentShopping, forgedAnItem, gotARelic, metShadyTrader, playedAMinigame, gotACurse,
      wentToCrypt, wentToBramble, wentToDeepCave, wentToEnchantedSwamp, wentToMagmaCore, wentToFrozenHeart,
      gotABlessing
    };
    enum class Result : int { none, success, died, quit };

    std::string missionName;
    /// Each event at most once, in the order they happened.
    std::vector<RunEvents> events;
    Character::CharacterName character = Character::CharacterName::Any;
    /// Display names of the items the hero had at the end; duplicates kept.
    std::vector<std::string> itemsDiscovered;
    Result result = Result::none;

    template <class Fields>
    void SaveFields(Fields& fields) {
      fields("missionName", missionName);
      fields("events", events);
      fields("character", character);
      fields("itemsDiscovered", itemsDiscovered);
      fields("result", result);
    }
    bool operator==(const LastRun&) const = default;
  };

  /// What the town yields of one resource after a run.
  struct ResourceToAdd {
    Overworld_ResourceManager::ResourceType type = Overworld_ResourceManager::ResourceType::Food;
    int amount = 0;
    float currentEfficiencyBonus = 0;

    template <class Fields>
    void SaveFields(Fields& fields) {
      fields("type", type);
      fields("amount", amount);
      fields("currentEfficiencyBonus", currentEfficiencyBonus);
    }
    bool operator==(const ResourceToAdd&) const = default;
  };

  // ---- the saved fields ----
  std::vector<Overworld_ResourceManager::Resource> resources;
  std::vector<RunCompleted> runsCompleted;
  /// Display names of the items seen and of the enemies defeated.
  std::vector<std::string> itemsDiscovered;
  std::vector<std::string> enemysDiscovered;
  /// Display names of the items unlocked for the loot lists.
  std::vector<std::string> itemsUnlocked;
  /// Display names of the items brought home; each copy counts.
  std::vector<std::string> storedItems;
  std::vector<std::string> oneOfAKindItems;
  std::vector<MetaProgressTracker> metaProgressTrackers;
  /// Mission names.
  std::vector<std::string> missionsUnlocked;
  std::vector<std::string> missionsComplete;
  std::vector<NPCsUnlocked> nPCsUnlocked;
  std::vector<std::string> loresUnlocked;
  /// Research progress strings and completion entries.
  std::vector<std::string> researchNamesComplete;
  LastRun lastRun;
  std::vector<ResourceToAdd> resourcesToAdd;
  /// Names of the town structures and tiles the player may build and place.
  std::vector<std::string> availableBuildings;
  std::vector<std::string> availableTiles;
  /// Alternate conversation graphs already played.
  std::vector<std::string> dialoguesPerformed;
  /// Costume (animation controller) names.
  std::vector<std::string> availableCostumes;
  /// Kept and saved; nothing fills it.
  std::vector<std::string> completedNewResearch;
  std::vector<std::string> researchBuildingsDiscovered;

  /// The file's keys 1 to 21 and the fields they hold, in write order; the 22nd,
  /// "completedTutorials", has a list of its own that the tutorial manager shares.
  template <class Keys>
  void SaveKeys(Keys& keys) {
    keys("resources", resources);
    keys("metaProgress", runsCompleted);
    keys("itemsDiscovered", itemsDiscovered);
    keys("enemysDiscovered", enemysDiscovered);
    keys("itemsUnlocked", itemsUnlocked);
    keys("storedItems", storedItems);
    keys("oneOfAKindItems", oneOfAKindItems);
    keys("metaProgressMarkers", metaProgressTrackers);
    keys("missionsUnlocked", missionsUnlocked);
    keys("missionsComplete", missionsComplete);
    keys("npcsUnlocked", nPCsUnlocked);
    keys("loresUnlocked", loresUnlocked);
    keys("researches", researchNamesComplete);
    keys("lastRun", lastRun);
    keys("resourcesToAdd", resourcesToAdd);
    keys("availableBuildings", availableBuildings);
    keys("availableTiles", availableTiles);
    keys("dialoguesPerformed", dialoguesPerformed);
    keys("availableCostumes", availableCostumes);
    keys("completedNewResearch", completedNewResearch);
    keys("researchBuildingsDiscovered", researchBuildingsDiscovered);
  }
};
