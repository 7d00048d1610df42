#pragma once
// ItemBorderBackground: one tile of an item's border background. It takes the colour of the
// square under it, or a dark red while its item is locked.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class ItemBorderBackground : public engine::Cloneable<ItemBorderBackground> {
 public:
  engine::Color storedColor{1, 1, 1, 1};

  void SetColor();
  static void SetAllColors();
  static void SetAllColors(const std::vector<ItemBorderBackground*>& itemBorderBackgrounds);
};
