#pragma once
// The decision lists of modifier lines: a modifier without its own key reads by its exact area
// set (as turned by the item's rotation), its exact type set, its distance, its first effect and
// the further conditions of the row; an added modifier's heading by its area and type sets.
#include <optional>

#include "cards/card_decision_rows.h"

namespace card_rows {

/// The further conditions of a modifier row; a field left empty is not tested.
struct ModifierConditions {
  /// The modifier's length, `twoTurns` read as `forTurn` unless `lengthOnly`.
  Mask<Item2::Modifier::Length> lengths{};
  bool lengthOnly = false;
  std::optional<Item2::Effect::Target> target = std::nullopt;
  std::optional<Item2::Effect::MathematicalType> math = std::nullopt;
  bool rotational = false;
  /// The effect's first item status effect: its type, its length and its count.
  std::optional<Item2::ItemStatusEffect::Type> status = std::nullopt;
  std::optional<Item2::ItemStatusEffect::Length> statusLength = std::nullopt;
  int statusNum = -1;
  bool valueBelowZero = false;
  /// The kind of the modifier's own trigger.
  std::optional<Item2::Trigger::ActionTrigger> modifierTrigger = std::nullopt;
};

struct ModifierRow {
  Pair<Item2::Area> areas{};
  Pair<Item2::ItemType> types{};
  Mask<Item2::AreaDistance> distances{};
  /// The first effect's type; none for any.
  std::optional<Item2::Effect::Type> effect = std::nullopt;
  ModifierConditions when{};
  const char* key = "";
};

/// An added modifier's heading, for the distance `all` only.
struct AddModifierRow {
  Pair<Item2::Area> areas{};
  Pair<Item2::ItemType> types{};
  const char* key = "";
};

[[nodiscard]] std::span<const ModifierRow> ModifierRows();
[[nodiscard]] const Index<ModifierRow>& ModifierIndex();
[[nodiscard]] const Index<AddModifierRow>& AddModifierIndex();

}  // namespace card_rows
