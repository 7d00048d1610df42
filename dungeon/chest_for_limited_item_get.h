#pragma once
// ChestForLimitedItemGet: the chest picture beside a reward pick, whose lid stands open while
// items may still be taken and closes when none may.
#include "platform/core/component.h"

class ChestForLimitedItemGet : public engine::Cloneable<ChestForLimitedItemGet> {
 public:
  enum class ChestState : int { open = 0, close = 1 };

  engine::Ref<engine::Transform> chest;
  /// The lid, which slides down by `offsetY` to open.
  engine::Ref<engine::Transform> chestTop;
  ChestState chestState = ChestState::close;
  /// Units per second.
  float speedOfOpening = 4;
  float offsetY = 0;

 protected:
  void Start() override;
  void Update() override;
};
