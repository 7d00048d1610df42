#pragma once
// Overworld_Dadod: the hero's walking avatar in the town. So far only whether it walks and the
// stop that windows ask for before they open.
#include "platform/core/component.h"

class Overworld_Dadod : public engine::Cloneable<Overworld_Dadod> {
 public:
  static inline Overworld_Dadod* main = nullptr;

  bool isMoving = false;

  /// Stops at once: no target, no path, no speed.
  void StopMoving() { isMoving = false; }

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
