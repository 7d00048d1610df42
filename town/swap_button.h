#pragma once
// SwapButton: one of the two buttons between the storage screen's panels; it moves everything
// that fits toward the panel lying furthest in its direction.
#include "platform/core/component.h"
#include "platform/core/math.h"

class SwapButton : public engine::Cloneable<SwapButton> {
 public:
  /// The side of the screen toward which this button moves items.
  engine::Vector2 direction;
  /// The button that moves items into the storage panel.
  bool movingToPlayer = false;

  void SwapItems();

 protected:
  void Awake() override;
};
