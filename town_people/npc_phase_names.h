#pragma once
// A townsperson's phases as authored files write them.
#include <array>
#include <string_view>

#include "heroes/authored_enum.h"
#include "town_people/overworld_npc.h"

template <>
struct EnumNames<Overworld_NPC::Phase> {
  static constexpr std::array<std::string_view, 7> names{"Idle",    "Moving",  "LeaveBuilding", "EnterBuilding",
                                                         "Talking", "Waiting", "ExitOffMap"};
};
