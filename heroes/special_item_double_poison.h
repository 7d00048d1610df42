#pragma once
// SpecialItemDoublePoison: doubles the poison its target carries.
#include "heroes/special_item.h"

class SpecialItemDoublePoison : public engine::Cloneable<SpecialItemDoublePoison, SpecialItem> {
 public:
  /// A target without poison is left alone.
  void UseSpecialEffect(Status& stat) override;
};
