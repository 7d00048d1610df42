#pragma once
// SpecialItemVuzi: one action on Zodo's carving deck: costs brought to nothing, a new hand,
// banishing, or a gain for every square the items under it fill.
#include "heroes/special_item.h"

class SpecialItemVuzi : public engine::Cloneable<SpecialItemVuzi, SpecialItem> {
 public:
  /// Stored by number: never reorder.
  enum class Type : int {
    reduceAllTo0,
    redrawHand,
    banishRandom,
    banishSelf,
    getEnergyForEachSpaceDestroyed,
    getGoldForEachSpaceDestroyed,
    getManaForEachSpaceDestroyed,
  };

  Type type = Type::reduceAllTo0;

  /// Without a deck in the scene nothing happens.
  void UseSpecialEffect(Status& stat) override;

 private:
  /// Bursts the carving into particles shaped like its picture, then the deck banishes it.
  static void Banish(engine::GameObject& carving);
  /// `gain(squares)` once for each item in the item's play space, with the squares it fills.
  template <class Gain>
  void ForEachItemPlayedOver(Gain gain);
};
