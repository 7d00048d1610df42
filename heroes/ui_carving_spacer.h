#pragma once
// UICarvingSpacer: a slot in a strip of the battle line (carvings, enemies) that grows in and
// shrinks away, so that its neighbours glide aside.
#include "platform/core/component.h"

class UICarvingSpacer : public engine::Cloneable<UICarvingSpacer> {
 public:
  /// The width the slot grows toward.
  float width = 0;

  /// Sets the slot's starting width and grows it in.
  void CreateWidth(float startWidth) { width = startWidth; }
  /// Shrinks the slot away and destroys it (the shrinking comes with the strips' layout).
  void Remove();
};
