#pragma once
// Item2::Cost: one price of one use of an item, with the changes made to it.
#include "items/item2.h"

struct Item2::Cost {
  enum class Type : int { energy, mana, gold, canBeUsedIndirectly, mustMeetASpecificCondition, sunShine };
  /// The floor applied to the running sum while cost modifiers are added in order.
  enum class LowestAllowedValue : int { one, zero, negatives };

  /// A change of the amount until `length` ends. A value below kCostFree makes the cost 0.
  struct CostModifier {
    Modifier::Length length = Modifier::Length::whileActive;
    int value = 0;
  };
  static constexpr int kCostFree = -900;

  /// Authored with the item; a cost added later has false and is dropped once it comes to 0.
  bool originalCost = true;
  bool displayAsX = false;
  Type type = Type::energy;
  int baseValue = 0;
  LowestAllowedValue lowestAllowedValue = LowestAllowedValue::one;
  /// The amount after the cost modifiers, recomputed on every read; unset means no cost.
  int currentValue = 0;
  std::string source;
  std::vector<CostModifier> costModifiers;

  /// Recomputes `currentValue` from `baseValue` and the cost modifiers.
  void GetCurrentValue();
};
