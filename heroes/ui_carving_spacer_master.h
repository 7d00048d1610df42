#pragma once
// UICarvingSpacerMaster: keeps the carving hand strip beside the backpack as the backpack half
// slides in and out.
#include "platform/core/component.h"

class UICarvingSpacerMaster : public engine::Cloneable<UICarvingSpacerMaster> {
 public:
  engine::Ref<engine::GameObject> backpack;
  /// The strip's height above the backpack, taken when the backpack is first found.
  float differenceY = 0;

 protected:
  void Update() override;
};
