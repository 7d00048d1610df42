/*
 * Gives three enums their text names by specialising EnumNames with one constant array each. A
 * name's index is the enum value it stands for, so the enums must count up from 0 without gaps,
 * and a value inserted or moved there needs the same change here.
 */
#pragma once
// The names of the event dialogs' requirements and actions and of the chests' kinds in value
// order, as the authored files write them.
#include <array>
#include <string_view>

#include "dungeon/chest.h"
#include "dungeon/event_button.h"
#include "heroes/authored_enum.h"

// The array size is fixed at 8: a ninth name fails to compile, but a missing one compiles and
// leaves an empty name at the end.
template <>
struct EnumNames<EventButton::Requirements> {
  static constexpr std::array<std::string_view, 8> names{"none",        "itemSacrifice",          "goldCost",    "itemSelect",
                                                         "itemSelectNonForged", "carvingSelectNonForged", "pumpkinKing",
                                                         "specificItemSacrifice"};
};

// Spelling and capitals are mixed and belong to the name: "heal" is value 3 and
// "StartSpecialFight" is value 12.
template <>
struct EnumNames<EventButton::EventButtonAction::Action> {
  static constexpr std::array<std::string_view, 34> names{
      "gainMaxHP",        "getSpecificItems",         "getCurse",
      "heal",             "getGold",                  "spawnEnemyEncounter",
      "leaveLockedDoor",  "openLockedDoor",           "removeAllHazards",
      "newGame",          "nextLevel",                "getItemOfTypeAndRarity",
      "StartSpecialFight", "getRandomItems",          "repeatWithFlavorText",
      "allowReopen",      "getSameTypeBetterRarity",  "getDifferentItemSameRarity",
      "upgradeItem",      "winRun",                   "addNewModifier",
      "getItemOfSameSize", "increaseCost",            "upgradeMana",
      "DestroySelectedItem", "AddEventNextFloor",     "SpecialEffectViaScript",
      "AddForgeSlots",    "healAllPets",              "SpawnItemNewIfPossible",
      "copyARandomItem",  "SetMetaProgressMarkerBoolean", "SetMetaProgressMarkerValue",
      "DestroyAllCurrentItems"};
};

// Runs from "standard" at 0 to "cursed" at 5.
template <>
struct EnumNames<Chest::Type> {
  static constexpr std::array<std::string_view, 6> names{"standard", "carving", "components", "pets", "victory", "cursed"};
};
