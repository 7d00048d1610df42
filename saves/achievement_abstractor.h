#pragma once
// AchievementAbstractor: unlocks the game's achievements on the platform.
//
// So far only the entry point combat calls; until the platform layer exists it logs the id.
#include <string>

#include "platform/core/component.h"
#include "platform/core/log.h"

class AchievementAbstractor : public engine::Cloneable<AchievementAbstractor> {
 public:
  static inline AchievementAbstractor* instance = nullptr;

  void ConsiderAchievement(const std::string& id) {
    if (!id.empty()) engine::Debug::Log("Achievement considered: " + id);
  }

 protected:
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
