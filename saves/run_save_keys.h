#pragma once
// The plain keys of the run file that need more than a number: the hero's saved name, the zone
// by name, the status effects by kind, and the marks of the save and load lines in the run's
// statistics.
#include <optional>
#include <string>
#include <string_view>

#include "combat/status_effect_type.h"
#include "dungeon/dungeon_level.h"
#include "heroes/character.h"

namespace run_save {

/// A save's line: four U+FFFD and a blank before the date; a load's: two U+FFFD, U+0221, a blank.
inline constexpr std::string_view kSavedMark = "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD ";
inline constexpr std::string_view kLoadedMark = "\xEF\xBF\xBD\xEF\xBF\xBD\xC8\xA1 ";
/// The hero's health and maximum when the file has none.
inline constexpr int kDefaultHealth = 40;

/// Now, local time, as "2026-12-28 09:30:05".
[[nodiscard]] std::string LocalDateTimeText();
/// The hero's name as save slots show it: `VE8` is written "VE-8".
[[nodiscard]] std::string SavedCharacterName(Character::CharacterName name);
[[nodiscard]] std::string ZoneName(DungeonLevel::Zone zone);
/// The zone of that name; nothing for a name no zone has.
[[nodiscard]] std::optional<DungeonLevel::Zone> ParseZone(std::string_view name);
[[nodiscard]] std::string StatusEffectKey(StatusEffectType type);

}  // namespace run_save
