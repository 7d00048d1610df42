#pragma once
// SpecialItemCleansingFlame: the cleansing flame remembers every square it was used on in this
// run, outlines them in red while it is handled, and is never dropped on one of them again.
// While the flame is carried, the highlights of other items stay up under its movement squares.
#include <vector>

#include "heroes/special_item.h"

class SpecialItemCleansingFlame : public engine::Cloneable<SpecialItemCleansingFlame, SpecialItem> {
 public:
  /// The squares the flame was used on in this run; it only grows.
  std::vector<engine::Ref<engine::GameObject>> tilesUsed;

  /// Remembers the squares the flame covers now.
  void UseSpecialEffect(Status& stat) override;
  /// Red outlines over the remembered squares.
  void ShowHighlights() override;
  /// Refuses, with the "Meditation Idol1" pop-up, a drop that covers a remembered square.
  [[nodiscard]] bool ConsiderPlacement(engine::Vector2 endPosition) override;
};
