#pragma once
// RandomEventMaster: the window of a dungeon event in progress. So far what the backpack and the
// run director need: an event that accepts the item offered to it takes every such window away,
// and whether one stands open.
#include "platform/core/component.h"

class RandomEventMaster : public engine::Cloneable<RandomEventMaster> {
 public:
  /// An event dialog stands open in the scene.
  [[nodiscard]] static bool IsOpen() { return open_ > 0; }

 protected:
  void OnEnable() override { ++open_; }
  void OnDisable() override { --open_; }

 private:
  static inline int open_ = 0;
};
