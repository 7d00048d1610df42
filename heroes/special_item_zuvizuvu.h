#pragma once
// specialItemZuvizuvu: the pet hero's special item, whose effect every living pet performs in
// turn, each with its own pet item's modifiers. A click on it with no living pet is refused.
#include <memory>

#include "heroes/special_item.h"

class specialItemZuvizuvu : public engine::Cloneable<specialItemZuvizuvu, SpecialItem> {
 public:
  specialItemZuvizuvu() = default;
  /// A copy owns its effect.
  specialItemZuvizuvu(const specialItemZuvizuvu& other);

  /// The effect each living pet performs.
  std::shared_ptr<Item2::Effect> effect;

  /// Each living pet, left to right, performs the effect through its pet item, then rests 0.25 s;
  /// the effect queue waits until the last one has.
  engine::Coroutine ApplySpecialEffect(std::vector<Enemy*>& effectedEnemies) override;
};
