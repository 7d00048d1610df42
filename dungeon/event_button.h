#pragma once
// EventButton: a choice of a dungeon event that asks the player for an item.
#include <vector>

#include "items/item2.h"

class EventButton : public engine::Cloneable<EventButton> {
 public:
  enum class Requirements : int {
    none = 0, itemSacrifice = 1, goldCost = 2, itemSelect = 3, itemSelectNonForged = 4,
    carvingSelectNonForged = 5, pumpkinKing = 6, specificItemSacrifice = 7
  };

  Requirements requirement = Requirements::none;
  Item2::ItemTypes requiredItemType;
  std::vector<Item2::Rarity> requiredRarities;
  /// The player may leave the choice without picking.
  bool skippable = false;
  /// The item template a specific sacrifice asks for.
  engine::Ref<engine::GameObject> requiredItem;
  /// The event's result object, shown when an item is accepted.
  engine::Ref<engine::GameObject> randomEventMaster;
  /// The item the player chose, and whether the event took it.
  engine::Ref<Item2> sacrificedItem;
  bool sacrificeAccepted = false;
};
