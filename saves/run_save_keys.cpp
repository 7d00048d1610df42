/*
 * Turns run values into the texts stored in a save, and zone names back into zones.
 */
#include "saves/run_save_keys.h"

#include <array>
#include <ctime>

#include "combat/status_effect_type_names.h"
#include "dungeon/dungeon_enum_names.h"
#include "heroes/authored_enum.h"

namespace run_save {
namespace {
// Indexed by the zone's numeric value, so the names must stand in enumerator order.
constexpr const auto& kZoneNames = EnumNames<DungeonLevel::Zone>::names;
}  // namespace

std::string LocalDateTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The text takes 19 characters and a terminator, so 32 bytes suffice.
  char text[32];
  const size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text, length);
}

std::string SavedCharacterName(Character::CharacterName name) {
  if (name == Character::CharacterName::VE8) return "VE-8";
  return std::string(EnumName(name));
}

// A value outside the table gets the first name instead of reading past the end.
std::string ZoneName(DungeonLevel::Zone zone) {
  const auto index = size_t(zone);
  return index < kZoneNames.size() ? std::string(kZoneNames[index]) : std::string(kZoneNames[0]);
}

std::optional<DungeonLevel::Zone> ParseZone(std::string_view name) {
  for (size_t i = 0; i < kZoneNames.size(); ++i) {
    if (kZoneNames[i] == name) return DungeonLevel::Zone(i);
  }
  return std::nullopt;
}

// There is no range check here: the type must have an entry in the table.
std::string StatusEffectKey(StatusEffectType type) {
  return "statusEffect_" + std::string(kStatusEffectTypeNames[size_t(type)]);
}

}  // namespace run_save
