#pragma once
// ContextMenuButton: one command of the long-press item menu. Each item lists the commands it
// offers, each with its own costs (ContextMenuButtonAndCost, in context_menu_button_and_cost.h).
#include "platform/core/component.h"

class ContextMenuButton : public engine::Cloneable<ContextMenuButton> {
 public:
  enum class Type : int {
    useItem, viewCard, useItemMax, rerollItems, createRoom, startBattle, addCombatReward,
    duplicatePotion, combineConsumables, flipX, test, returnCarving, sellCarving, openPouch,
    closePouch, viewInventory, recallPet, sellItem, unlock, transform, selectForComboUse,
    alternateUse, viewResearch
  };
  struct ContextMenuButtonAndCost;
};
