#pragma once
// SlidingRune: the arrow buttons an item shows while it lies in the backpack.
#include <vector>

#include "platform/core/component.h"

class ItemMovement;

class SlidingRune : public engine::Cloneable<SlidingRune> {
 public:
  std::vector<engine::Ref<engine::GameObject>> slidingButtons;
  engine::Ref<ItemMovement> itemMovement;
  /// The rune has been slid this battle (cleared when a battle ends).
  bool used = false;

 protected:
  void Start() override;
  void Update() override;
};
