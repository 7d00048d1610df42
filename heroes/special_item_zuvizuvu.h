#pragma once
// specialItemZuvizuvu: the pet hero's special item, whose effect every living pet performs. So
// far the backpack only tests for its presence: a click on it with no living pet is refused.
#include <memory>

#include "heroes/special_item.h"

class specialItemZuvizuvu : public engine::Cloneable<specialItemZuvizuvu, SpecialItem> {
 public:
  /// The effect each living pet performs.
  std::shared_ptr<Item2::Effect> effect;
};
