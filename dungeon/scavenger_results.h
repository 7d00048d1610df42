#pragma once
// ScavengerResults: the scavenger's delivery at a later event. In its first frame it says its
// line, lays out the ordered items beside him (more and rarer for a larger donation), finishes
// the event, ends the dialog and goes, so an order is delivered once.
#include <vector>

#include "platform/core/component.h"

class RandomEventMaster;

class ScavengerResults : public engine::Cloneable<ScavengerResults> {
 public:
  engine::Ref<RandomEventMaster> randomEventMaster;

  /// Makes the items of the floor's order (two of any type without one) and clears the order.
  void SpawnItems();
  /// Three items at x -2, 0, 2 (y -1.4), the rest a row below from x -3 on by 2 (y -3);
  /// missing objects take no place.
  static void SpreadItemsAroundScavenger(const std::vector<engine::GameObject*>& items);

 protected:
  void Start() override;
};
