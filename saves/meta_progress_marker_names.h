/*
 * Gives the progress markers their text form, as a compile-time table indexed by the marker's
 * number. The table specializes EnumNames, the template through which enumerations get their
 * authored names, so a reader of authored fields can take a marker by name while the store's own
 * files keep the number. The enumeration fixes the order and the length, the table follows it, and
 * a check after the table stops the build when the two differ in length.
 */
#pragma once
// The progress markers' names in value order, as authored files and conversations write them.
// Keep in step with saves/meta_progress_records.h: a name's place is its stored number.
#include <array>
#include <string_view>

#include "heroes/authored_enum.h"
#include "saves/meta_progress_records.h"

// A specialization has to be seen before the first use of EnumNames for this enumeration, so a
// source file that reads or writes markers by name includes this header ahead of that code.
template <>
struct EnumNames<MetaProgressRecords::MetaProgressMarker> {
  // The place in the list is the only link between a name and its marker: "none" is at 0 and
  // "runsWon" at 10, the value of MetaProgressMarker::runsWon. With "runsWon" and "runsPlayed"
  // exchanged the list would still compile, but an authored "runsWon" would then stand for marker
  // 11, the runs played. Spelling and capitals follow the enumerators, uneven ones such as
  // "HomingBeaconBuilt" included; authored files hold these strings, so a respelled name no longer
  // matches them.
  static constexpr std::array<std::string_view, MetaProgressRecords::kMarkerCount> names{
    "none", "firstConversationInTown", "firstConversationWithReza", "firstBuildingBuilt",
    "firstRunStartedFromOverworld", "backpackCollected", "unlockedVuzi", "unlockedVE8", "unlockedVaduzur",
    "unlockedZuvizuvu", "runsWon", "runsPlayed", "runsDied", "beatCrypt", "beatBramble", "beatDeepCave",
    "beatEnchantedSwamp", "beatMagmaCore", "beatFrozenHeart", "hasBeenCursed", "unlockedDadodHouse",
    "unlockedVerorid", "unlockedMagic", "unlockedCurses", "metConstance", "unlockedArchery", "unlockedHazards",
    "bossesEncountered", "unlockedVisionOfDanger", "winsWithDadod", "winsWithVE8", "winsWithVaduzur",
    "winsWithZuvizuvu", "winsWithVuzi", "metPasha", "metEdith", "metNora", "metFelix", "metJoseline", "metVE8",
    "metVaduzur", "metZuvizuvu", "metVuzi", "metClementine", "metMayor", "metSam", "metStumpy", "metVivienne",
    "metParcel", "gaveCrownToMayor", "unlockedBramble", "unlockedDeepCave", "unlockedEnchantedSwamp",
    "unlockedMagmaCore", "unlockedFrozenHeart", "unlockedFinalArea", "gaveWeaponToMayor",
    "gaveConsumableToMayor", "gaveShieldToMayor", "gaveAllItemsToMayor", "talkedToRezaAndUnlockedMissionMenu",
    "firstConversationWithCarpenter", "carpenterBuilt", "builtConstanceHouse", "gotVE8quest", "gaveVE8piece",
    "gotAllVE8pieces", "gotJobFlyer", "invitedPatitaToTown", "metPatitaInTown", "cleansedCurse",
    "completedMagicResearch", "heardAboutVuzi", "gaveProtoManastone", "builtBlackSmith", "metFisherman",
    "gaveFishToFisherman", "metBankerPurrteller", "metMasterArcherInDungeon", "metMasterArcher",
    "has12population", "has25population", "liedToDad", "toldDadYouStopAdventuring",
    "toldDadYouAreWorkingToRebuildRodaruz", "rezaGaveFirstMission", "unlockedElites", "unlockedMiniGames",
    "townRaided", "returnedToDungeonAfterRaid", "talkedToRezaAfterRaid", "talkedToStumpyAfterRaid",
    "talkedToMayorAfterRaid", "gavePlushToMayor", "builtDadodHouse", "readyForRaid",
    "talkedToRiderAfterSecondRun", "foundProtoManaStone", "talkedToRezaAboutShops", "builtFletcher",
    "unlockedForges", "invitedVaduzur", "searchingForVaduzur", "unlockedBridges", "builtHouseForMayor",
    "builtFirstHouse", "hasEnoughPopulationForClementine", "metGhost", "destroyedOldShop",
    "talkedToRezaAfterDestruction", "talkedToConstanceAfterGettingVE8Built", "foughtKingsGuardFirstTime",
    "broughtBackPradasNecklace", "gaveDadPradasNecklace", "returnedToDungeonAfterGaveDadNecklace",
    "openedDoorToDeepCave", "openedDoorToBramble", "openedDoorToEnchantedSwamp", "openedDoorToMagmaCore",
    "openedDoorToFrozenHeart", "talkedToVeroridABoutDeepCave", "talkedToVeroridABoutBramble",
    "talkedToVeroridABoutEnchantedSwamp", "talkedToVeroridABoutMagmaCore", "talkedToVeroridABoutFrozenHeart",
    "soldSomethingInTown", "heardAboutResearchFromReza", "metMissBurrough", "builtSchoolHouse", "metLily",
    "metRaven", "metKingsGuardInTown", "defeatedKingsGuardDuringRaid1", "defeatedKingsGuardDuringRaid2",
    "defeatedKingsGuardDuringRaid3", "defeatedKingsGuardDuringRaid4", "defeatedKingsGuardDuringRaid5",
    "unlockedStandardRunForVaduzur", "unlockedStandardRunForVuzi", "unlockedStandardRunForZuvizuvu",
    "unlockedStandardRunForVE8", "talkedToSamAboutVaduzur", "visitedChaoticDarkness", "ve8ReadyForFinale",
    "vaduzurReadyForFinale", "vuziReadyForFinale", "zuvizuvuReadyForFinale", "broughtBackMysteriousLetter",
    "wonTheWholeDangGame", "gotFletcherRecipeFromMasterArcher", "foundAnyLoreItem", "builtMagicalMycelium",
    "invitedVuziToTown", "beatZuvizuvuFirstTime", "beatZuvizuvuSecondTime", "beatZuvizuvuThirdTime",
    "rescuedRider", "kingDefeated", "seenCinematic2", "metJeweler", "talkedToVeroridAboutFinalLevel",
    "builtTownHall", "talkedToQuillSwishAboutTownHall", "readyToRescueRider", "unlockedHomingBeacon",
    "HomingBeaconBuilt", "talkedToConstanceAboutFinalQuest", "metZizar", "talkedToDadAboutZizar",
    "talkedToZoveAboutZizar", "talkedToConstanceAboutZizar", "talkedToRezaAboutZizar",
    "talkedToMayorAboutZizar", "talkedToVaduzurAboutZizar", "talkedToVuziAboutZizar", "talkedToVE8aboutZizar",
    "talkedToZuvizuvuAboutZizar", "broughtQuillswishPlushToTown", "gotCampaignTrailQuest",
    "completedCampaignTrailQuest", "fishingShackBuilt", "unlockedChest", "unlockedRarePrimrose",
    "unlockedGoldPile", "readyForChest", "readyForRarePrimrose", "readyForGoldPile", "unlockedTownHall",
    "storedAnItemWithParcel", "beatVE8HardMode5", "beatVaduzurHardMode5", "beatVuziHardMode5",
    "beatZuvizuvuHardMode5", "beatDadodHardMode5", "unlockedGoldenQuillswish", "hasBeenBlessed",
    "builtTheTemple"};
};
// The array's length comes from kMarkerCount, so one name too many does not compile, while one too
// few leaves an empty view in the last place and fails here. Only the last name is compared; the
// order of those before it is kept by hand. A marker appended to the enumeration needs three more
// changes: kMarkerCount, which is computed from builtTheTemple, the new name at the end of the
// list, and the name expected here.
static_assert(EnumNames<MetaProgressRecords::MetaProgressMarker>::names.back() == "builtTheTemple",
              "one name for every marker");
