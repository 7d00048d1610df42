#pragma once
// AchievementService: the console ports' static entry for achievements; both calls hand the id
// to the console save layer.
#include <string>

class AchievementService {
 public:
  static void Unlock(const std::string& achievementId);
  static void Aggregate(const std::string& achievementId, int value);
};
