#pragma once
// Locket: the dungeon event in which the hero picks up a locket that is snatched away, and the
// thief's battle starts.
#include "dungeon/custom_event.h"

class Locket : public engine::Cloneable<Locket, CustomEvent> {
 public:
  /// How long the snatching plays before the thief stands to fight.
  static constexpr float kSnatchSeconds = 2.35f;

  engine::Coroutine Interact() override;
};
