#pragma once
// Item2::Modifier: a rule that changes the effects of items in an area while its trigger holds;
// Item2::AddModifier gives other items a modifier of their own.
#include "items/item2.h"

struct Item2::Modifier {
  enum class Length : int {
    whileActive, forTurn, forCombat, untilRotate, untilUse, permanent, whileComboing, twoTurns,
    untilDiscard, whileItemIsInInventory, untilUnzombied
  };

  std::string descriptionKey;
  std::string triggerKey;
  float triggerDisplayValue = kUnset;
  float descriptionDisplayValue = kUnset;
  /// The effect value a value changer bound, kept to find the effect again.
  float originalValue = 0;
  std::shared_ptr<Trigger> trigger;
  std::vector<std::shared_ptr<Effect>> effects;
  ItemTypes typesToModify;
  ItemTypes excludedTypes;
  std::vector<Area> areasToModify;
  AreaDistance areaDistance = AreaDistance::all;
  Length length = Length::whileActive;
  /// Shown in effect breakdowns.
  std::string name;
  bool stackable = false;
  /// Display name of the item that gave it; "self" for an item's own modifiers.
  std::string origin;
  /// How long the modifier itself stays on an item that received it.
  Length lengthForThisModifier = Length::permanent;

  /// A copy with its own effect copies; trigger, lists and texts stay as the source's.
  [[nodiscard]] std::shared_ptr<Modifier> Clone() const;
  /// Whether the modifier always acts on its own item only.
  [[nodiscard]] bool IsSelf() const;
};

struct Item2::AddModifier {
  std::string descriptionKey;
  std::shared_ptr<Trigger> trigger;
  ItemTypes typesToModify;
  std::vector<Area> areasToModify;
  AreaDistance areaDistance = AreaDistance::all;
  std::shared_ptr<Modifier> modifier;
  Modifier::Length lengthForThisModifier = Modifier::Length::whileActive;
};
