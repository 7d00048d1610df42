#pragma once
// SpecialItemMontoyaBlade: strikes its target for as many points as there are items in its area.
#include "heroes/special_item.h"

class SpecialItemMontoyaBlade : public engine::Cloneable<SpecialItemMontoyaBlade, SpecialItem> {
 public:
  /// The area around the item whose items are counted.
  Item2::Area area = Item2::Area::adjacent;

  /// The text of `description` with "/x" as the live count, so that the card shows the blow the
  /// blade would strike now.
  [[nodiscard]] std::string GetDescription() override;
  /// The hero attacks the target for the count.
  void UseSpecialEffect(Status& stat) override;

 private:
  [[nodiscard]] int CountItemsInArea() const;
};
