#pragma once
// LevelUpManager: the level-up screen, which grows the backpack by the level's reward.
//
// So far only what the hero's levels and starting bag call.
#include "platform/core/component.h"

class LevelUpManager : public engine::Cloneable<LevelUpManager> {
 public:
  static inline LevelUpManager* main = nullptr;

  /// Spaces the next level-up may add.
  int spacesSaved = 0;
  bool levelingUp = false;

  /// The timed level-up sequence.
  engine::Coroutine LevelUp(int num) {
    (void)num;
    co_return;
  }
  /// Fits every backpack frame to its cells.
  void ResizeAllBackpacks() {}

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
