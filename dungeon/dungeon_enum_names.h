/*
 * Gives the dungeon's enumerations their text form, one `EnumNames` specialisation for each,
 * holding a constant array of strings. A name's place in its array stands for the enumerator's
 * number, so the arrays must follow the order of the enumerations and grow together with them. A
 * specialisation has to be visible before the first code that uses `EnumNames` for its type, so
 * such code includes this header. The checks at the end tie three of the arrays to their last
 * enumerators at compile time.
 */
#pragma once
// The names the authored level files write for the dungeon's enumerations.
#include <array>
#include <string_view>

#include "dungeon/dungeon_event.h"
#include "dungeon/dungeon_spawner.h"
#include "heroes/authored_enum.h"

template <>
struct EnumNames<DungeonLevel::Zone> {
  static constexpr std::array<std::string_view, 7> names{"dungeon", "deepCave", "magmaCore", "EnchantedSwamp",
                                                         "theBramble", "ice", "Chaos"};
};

template <>
struct EnumNames<DungeonLevel::Floor> {
  static constexpr std::array<std::string_view, 6> names{"all", "intro", "first", "second", "third", "boss"};
};

template <>
struct EnumNames<EventManager::EventType> {
  static constexpr std::array<std::string_view, 6> names{"None",   "Winter",        "Thanksgiving",
                                                         "Halloween", "Summer", "ValentinesDay"};
};

template <>
struct EnumNames<MetaProgressRecords::LastRun::RunEvents> {
  static constexpr std::array<std::string_view, 15> names{
      "none",          "metParcel",     "wentShopping",   "forgedAnItem",         "gotARelic",
      "metShadyTrader", "playedAMinigame", "gotACurse",    "wentToCrypt",          "wentToBramble",
      "wentToDeepCave", "wentToEnchantedSwamp", "wentToMagmaCore", "wentToFrozenHeart", "gotABlessing"};
};

template <>
struct EnumNames<DungeonSpawner::DungeonEventSpawn::Type> {
  static constexpr std::array<std::string_view, 8> names{"mandatoryFight", "mainPath",       "optional",
                                                         "exitEntrance",   "connectionRoom", "optionalDanger",
                                                         "emptyRoom",      "entranceOnly"};
};

template <>
struct EnumNames<DungeonSpawner::DungeonProperty::Type> {
  static constexpr std::array<std::string_view, 3> names{"chosenBoss", "eventInFloors", "scavenger"};
};

template <>
struct EnumNames<DungeonSpawner::DungeonProperty::Length> {
  static constexpr std::array<std::string_view, 3> names{"forZone", "forFloor", "Perm"};
};

// Place and number agree throughout: "Lock" is at index 5 and DungeonEventType::Lock is 5. Leaving
// a string out would shift every later name and leave an empty one at the end.
template <>
struct EnumNames<DungeonEvent::DungeonEventType> {
  static constexpr std::array<std::string_view, 16> names{
      "Enemy", "Elite", "Chest", "Store", "Chance", "Lock", "Exit", "Healer", "EventNoNPC", "ExitAlternate",
      "Vadivazi", "SimpleClickItem", "CaveIn", "Altar", "Burrow", "Parcel"};
};

// The last number must be the array's size less one: 16 names end at 15, 15 at 14 and 8 at 7. Only
// the last enumerator is compared, so the order before it has to be kept by hand.
static_assert(static_cast<int>(DungeonEvent::DungeonEventType::Parcel) == 15);
static_assert(static_cast<int>(MetaProgressRecords::LastRun::RunEvents::gotABlessing) == 14);
static_assert(static_cast<int>(DungeonSpawner::DungeonEventSpawn::Type::entranceOnly) == 7);
