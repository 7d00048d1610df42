#pragma once
// ChestPouch: the pouch front of an event character, which opens and closes the pouch it
// carries. So far what the character asks of it: that it says goodbye when the hero leaves.
#include "platform/core/component.h"

class ChestPouch : public engine::Cloneable<ChestPouch> {
 public:
  /// The character is leaving: the pouch closes and goes with it.
  bool leaving = false;

  void GoodBye() { leaving = true; }
};
