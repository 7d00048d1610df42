#pragma once
// SpecialItemSpawn: adds items to the rewards offered after the battle.
#include <vector>

#include "heroes/special_item.h"

class SpecialItemSpawn : public engine::Cloneable<SpecialItemSpawn, SpecialItem> {
 public:
  /// The items to offer; each is looked up in the catalogue by its name.
  std::vector<engine::Ref<engine::GameObject>> rewardItems;

  /// Each catalogue item of the same name joins the run director's rewards, in order; a name the
  /// catalogue lacks is logged and skipped.
  void UseSpecialEffect(Status& stat) override;
};
