#pragma once
// Gold: a pile of gold lying loose, an item object that shows its amount. Two piles never lie
// side by side: a new pile flies into one already there and their amounts add up.
#include "platform/core/component.h"
#include "platform/core/coroutine.h"

namespace engine {
class TextLabel;
}
class ItemMovement;

class Gold : public engine::Cloneable<Gold> {
 public:
  /// How fast a pile glides into the other.
  static constexpr float kCombineSpeed = 12;

  /// The amount label (made from the run's amount label when none is authored).
  engine::Ref<engine::TextLabel> goldAmountText;
  engine::Ref<ItemMovement> itemMovement;
  int amount = 1;
  /// On its way into another pile.
  bool combining = false;

  /// Flies into the first other pile not itself combining, if any.
  engine::Coroutine Combine();

 protected:
  void Start() override;
  void Update() override;
};
