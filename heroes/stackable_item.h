#pragma once
// StackableItem: an item that holds an amount and may merge into a stack of its kind. The
// stacks' own rules come with the heroes; so far its amount and whether it is merging.
#include "platform/core/component.h"

class StackableItem : public engine::Cloneable<StackableItem> {
 public:
  int amount = 1;
  /// A new copy is merging into an existing stack and needs no place of its own.
  bool combining = false;

  void ChangeAmount(int value) { amount += value; }
};
