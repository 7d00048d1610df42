#pragma once
// ManaStone: the charge a mana-stone item holds, spent and refilled through the mana networks.
#include "heroes/special_item.h"

class ManaStone : public engine::Cloneable<ManaStone, SpecialItem> {
 public:
  int maxPower = 0;
  int currentPower = 0;
  /// The charge a new stone starts with.
  int startingPower = 0;

  /// Adds to the charge, kept within 0..maxPower.
  void ChangeMana(int num);
};
