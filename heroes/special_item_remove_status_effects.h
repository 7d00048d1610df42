#pragma once
// SpecialItemRemoveStatusEffects: clears its target's poison, freeze, regen, spikes, haste, slow,
// rage, weak and fire.
#include "heroes/special_item.h"

class SpecialItemRemoveStatusEffects : public engine::Cloneable<SpecialItemRemoveStatusEffects, SpecialItem> {
 public:
  void UseSpecialEffect(Status& stat) override;
};
