// DummyAchievements: the log lines of a pretended unlock.
#include "saves/dummy_achievements.h"

#include <string>

#include "platform/core/log.h"

// Only writes a log line: a value of 0 logs a plain unlock, another value logs progress.
void DummyAchievements::UnlockAchievement(const AchievementIds& ids, int value) {
  if (value == 0) {
    engine::Debug::Log("Unlock achievement: " + ids.SteamId);
    return;
  }
  // Multiplying first keeps the fraction: 3 of 8 gives 300 / 8 = 37.
  const long long percentage = ids.UnlockCount == 0 ? 0 : (long long)value * 100 / ids.UnlockCount;
  engine::Debug::Log("Unlock achievement: " + ids.SteamId + ". Unlocked " + std::to_string(value) + " of " +
                     std::to_string(ids.UnlockCount) + ", percentage: " + std::to_string(percentage) + "%");
}
