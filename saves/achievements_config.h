#pragma once
// AchievementsConfig: the console ports' table of the 35 achievements' platform ids.
#include <array>
#include <string_view>

#include "saves/achievement_interface.h"

class AchievementsConfig {
 public:
  /// The records in order; record n (from 1) has the Xbox id "n" and the PlayStation ids n.
  [[nodiscard]] static const std::array<AchievementIds, 35>& Records();
  /// The first record whose `SteamId` is the achievement; an empty record, with a warning,
  /// when none is.
  [[nodiscard]] static AchievementIds GetAchievementIds(std::string_view achievement);
};
