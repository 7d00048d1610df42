#pragma once
// SaveAnItemOnLoss: the keep-an-item-on-defeat screen, on which the fallen hero picks one item
// to keep. So far the pick a tile hands it; the screen comes with the dungeon's events.
#include "platform/core/component.h"

class Item2;

class SaveAnItemOnLoss : public engine::Cloneable<SaveAnItemOnLoss> {
 public:
  /// The item last picked.
  engine::Ref<Item2> chosenItem;

  void GetItem(Item2& item) { chosenItem = &item; }
};
