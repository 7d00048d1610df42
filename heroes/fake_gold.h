#pragma once
// FakeGold: the copy of a merging pile that flies to the pile it joins, then goes.
#include "platform/core/component.h"

class FakeGold : public engine::Cloneable<FakeGold> {
 public:
  /// Flight speed in world units per second.
  static constexpr float kSpeed = 14;
  /// It has arrived this close to its destination.
  static constexpr float kArrival = 0.1f;

  /// Where it flies; it goes at once when that is gone.
  engine::Ref<engine::Transform> dest;

 protected:
  void Update() override;
};
