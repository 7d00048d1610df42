#pragma once
// ContextMenuButton::ContextMenuButtonAndCost: one item-menu command an item offers, with the
// costs of carrying it out.
#include "cards/context_menu_button.h"
#include "items/item2.h"

struct ContextMenuButton::ContextMenuButtonAndCost {
  Type type = Type::useItem;
  Item2::CostList costs;
};
