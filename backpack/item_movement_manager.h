#pragma once
// ItemMovementManager: the rules run after every change of the grid (falling and floating items,
// neighbour and edge rules, puzzle linking). So far the entry points and the flags that keep
// drags and presses out while they run; the rules themselves come with the post-move checks.
#include "platform/core/component.h"

class ItemMovementManager : public engine::Cloneable<ItemMovementManager> {
 public:
  static inline ItemMovementManager* main = nullptr;

  /// The post-move rules run; drags and presses wait.
  bool isRunning = false;
  bool isCheckingForPuzzle = false;

  static void CheckForMovementPublic() {}
  static void CheckAllForValidPlacementPublic() {}

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
