#pragma once
// Store: the merchant of the current room.
#include "platform/core/component.h"

class DungeonEvent;

class Store : public engine::Cloneable<Store> {
 public:
  engine::Ref<DungeonEvent> dungeonEvent;
  /// The shop trades carvings.
  bool carvingStore = false;

  // The merchant's purchase line and the gold pile flying to it come with the merchant.
  void AddCost() {}
  void AddFakeGold() {}
  /// Prices the items that have none yet; the prices come with the merchant.
  void SetPrices() {}
};
