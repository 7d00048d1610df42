#pragma once
// Curse: the marker of a curse or blessing item. So far its fields; what a curse does to the
// backpack comes with the carvings and curses.
#include <memory>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"

class Curse : public engine::Cloneable<Curse> {
 public:
  enum class Type : int { Curse, Blessing };

  Type type = Type::Curse;
  std::vector<std::shared_ptr<Item2::Modifier>> modifiers;
  int size = 0;
  engine::Ref<Item2> myItem;
  int difficulty = 0;
};
