#pragma once
// SlidingRune: the arrow buttons an item shows while it lies in the backpack. So far the flag the
// battle clears; the buttons themselves come with the front end.
#include "platform/core/component.h"

class SlidingRune : public engine::Cloneable<SlidingRune> {
 public:
  /// The rune has been slid this battle.
  bool used = false;
};
