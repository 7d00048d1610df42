#pragma once
// AchievementInterface: a platform's achievement service behind the console save layer, and
// AchievementIds, one achievement's ids on each platform. No edition creates a service yet.
#include <cstdint>
#include <string>

struct AchievementIds {
  std::string SteamId;
  std::string XboxId;
  int PS4Id = 0;
  int PS5Id = 0;
  int Steam = 0;
  std::uint32_t UnlockCount = 0;
};

class AchievementInterface {
 public:
  virtual ~AchievementInterface() = default;
  virtual void UnlockAchievement(const AchievementIds& ids, int value) = 0;
};
