#pragma once
// SpecificConditionToUse: a condition an item's use must meet. Scripts derive from it; the
// base accepts every use.
#include <string>
#include <vector>

#include "platform/core/component.h"

class Item2;

class SpecificConditionToUse : public engine::Component {
 public:
  /// When a use is being asked about.
  enum class ConditionTime : int { always = 0, onDragEnd = 1, forTurnAndCombatStart = 2, onAlternateUseSelect = 3 };

  /// Key of the refusal text; "/x" in it is replaced by `value`.
  std::string explanationKey;
  float value = 0;

  /// The refusal shown to the player: the key's text with "/x" as `value`, or "gm25"'s text
  /// when the key is too short to be one.
  [[nodiscard]] std::string ExplanationText() const;

  /// Whether the item may be used now; `conditionTimes` may be null.
  [[nodiscard]] virtual bool CanBeUsed(const std::vector<ConditionTime>* conditionTimes, Item2* combineWithItem) {
    (void)conditionTimes;
    (void)combineWithItem;
    return true;
  }

  /// Whether every condition accepts being played on a place holding these items; an item
  /// without conditions may not be played over others.
  [[nodiscard]] static bool CanBePlayedOnSpaceWithTheseItems(const std::vector<SpecificConditionToUse*>& conditions,
                                                             const std::vector<Item2*>& items) {
    if (conditions.empty()) return false;
    for (SpecificConditionToUse* condition : conditions) {
      for (Item2* item : items) {
        if (!condition->CanBeUsed(nullptr, item)) return false;
      }
    }
    return true;
  }
};
