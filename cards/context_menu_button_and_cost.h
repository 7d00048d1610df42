#pragma once
// ContextMenuButton::ContextMenuButtonAndCost: one item-menu command an item offers, with the
// costs of carrying it out, when they are paid and when the command may be used.
#include "cards/context_menu_button.h"
#include "items/item2.h"

struct ContextMenuButton::ContextMenuButtonAndCost {
  /// Whether the press pays the costs or the command takes them along.
  enum class TimeToRemoveCost : int { onClick, onCombine };
  enum class UseTime : int { inOrOutOfBattle, inBattle, outOfBattle, duringCombatReward, inAnEmptyRoom };

  Type type = Type::useItem;
  Item2::CostList costs;
  TimeToRemoveCost timeToRemoveCost = TimeToRemoveCost::onClick;
  UseTime useTime = UseTime::inOrOutOfBattle;
  /// Handed to the use command.
  Item2::PlayerAnimation playerAnimation = Item2::PlayerAnimation::UseDefault;
};
