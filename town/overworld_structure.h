#pragma once
// Overworld_Structure: a building placed in the town. Its cells live in the shared cell index;
// the town's own rules for structures come with the town.
#include "platform/core/component.h"

class Overworld_Structure : public engine::Cloneable<Overworld_Structure> {
 public:
  /// Whether the player is carrying this structure.
  bool isDragging = false;

  /// Picks the structure up. The town's rules (one structure at a time, only in the new-build
  /// state unless `ignoreMode`, structures that may not move) come with the town.
  void StartDrag(bool ignoreMode) {
    (void)ignoreMode;
    isDragging = true;
  }
};
