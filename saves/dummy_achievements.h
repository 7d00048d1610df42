#pragma once
// DummyAchievements: an achievement service that only logs what it would unlock.
#include "saves/achievement_interface.h"

class DummyAchievements : public AchievementInterface {
 public:
  void UnlockAchievement(const AchievementIds& ids, int value) override;
};
