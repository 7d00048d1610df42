// AchievementService: forwarding to the console save layer.
#include "saves/achievement_service.h"

#include "saves/console_wrapper.h"

// Passes 0 as the value, so Unlock(id) and Aggregate(id, 0) make the very same call on the console
// layer.
void AchievementService::Unlock(const std::string& achievementId) {
  ConsoleWrapper::Instance().UnlockAchievement(achievementId, 0);
}

void AchievementService::Aggregate(const std::string& achievementId, int value) {
  ConsoleWrapper::Instance().UnlockAchievement(achievementId, value);
}
