#pragma once
// The names of the status effect kinds, as authored files (enemy templates, item conditions)
// write them.
#include <array>
#include <string_view>

#include "combat/status_effect_type.h"
#include "heroes/authored_enum.h"

/// The kinds' names in value order, as authored files write them.
inline constexpr std::array<std::string_view, 31> kStatusEffectTypeNames{
    "poison", "regen", "spikes", "rage", "weak", "haste", "slow", "freeze", "fire", "dodge", "toughHide",
    "charm", "sleep", "zombie", "curse", "exhaust", "reactive", "copiesPlayerX", "Shift", "Lonely", "Dependent",
    "Angry", "Windfall", "Wealthy", "Stack", "Cowardly", "Defender", "RemoveAllSpikes", "Wary", "AutoShield",
    "Sturdy"};

template <>
struct EnumNames<StatusEffectType> {
  static constexpr auto names = kStatusEffectTypeNames;
};
