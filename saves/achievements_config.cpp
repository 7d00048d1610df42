// AchievementsConfig: the console id table and its lookup.
#include "saves/achievements_config.h"

#include <string>

#include "platform/core/log.h"

namespace {

// The position in this list is data: MakeRecords numbers the entries from 1, so "GotPradasLocket"
// gets 1 and "DefeatedChaos" gets 35. The order differs from AchievementAbstractor::Achievements,
// and inserting or sorting here would renumber the entries that move.
constexpr std::array<std::string_view, 35> kSteamIds = {
    "GotPradasLocket", "UnlockedDeepCave", "ItemDiscoverer", "UnlockedBramble", "Popular", "BuiltTownHall",
    "Multipurpose", "ShivMaster", "UnlockedVaduzur", "UnlockedEnchantedSwamp", "Glutton", "FullyArmored",
    "ItemExpert", "StatusMaster", "Mage", "UnlockedVuzi", "Builder", "UnlockedMagmaCore", "PoisonStack",
    "Haggler", "UnlockedFrozenHeart", "UnlockedZuvizuvu", "UnlockedVE8", "WonAQuickRun", "WonAQuickRunAsDadod",
    "Archer", "ItemHero", "WonAQuickRunAsVaduzur", "BeatAHardMode", "CursedRun", "WonAQuickRunAsVE8",
    "WonAQuickRunAsZuvizuvu", "WonAQuickRunAsVuzi", "SurvivedTheRaid", "DefeatedChaos"};

std::array<AchievementIds, 35> MakeRecords() {
  std::array<AchievementIds, 35> records;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const int number = int(i) + 1;
    // Values follow the member order of AchievementIds; index 1 gives {"UnlockedDeepCave", "2", 2,
    // 2, 0, 0}.
    records[i] = {std::string(kSteamIds[i]), std::to_string(number), number, number, 0, 0};
  }
  return records;
}

}  // namespace

const std::array<AchievementIds, 35>& AchievementsConfig::Records() {
  // Built on the first call and kept for the rest of the process, so the returned reference stays
  // valid.
  static const std::array<AchievementIds, 35> records = MakeRecords();
  return records;
}

AchievementIds AchievementsConfig::GetAchievementIds(std::string_view achievement) {
  for (const AchievementIds& ids : Records()) {
    if (ids.SteamId == achievement) return ids;
  }
  engine::Debug::LogWarning("GetAchievementIds achievement " + std::string(achievement) + " not found");
  return {};
}
