#pragma once
// SpecialItemCram: a cram item of the Vaduzur hero. Used, a piston shoves the chains against the
// sides its data names, a bouncer those against all four of its sides; looked at, it outlines
// the items it would shove.
#include <vector>

#include "heroes/special_item.h"
#include "heroes/vaduzur.h"

class SpecialItemCram : public engine::Cloneable<SpecialItemCram, SpecialItem> {
 public:
  enum class Type { piston, bouncer };

  Type type = Type::piston;
  /// The sides a piston pushes from, relative to the item (rotational areas follow its rotation).
  std::vector<Item2::Area> areas;
  /// How far from the item a piston looks for the first items of a chain.
  Item2::AreaDistance areaDistance = Item2::AreaDistance::adjacent;
  /// A push direction that replaces the side's own; `self`: none.
  Item2::Area directionalOverride = Item2::Area::self;
  /// The override applies to every side, not only to an entry `self`.
  bool overrideDirection = false;
  engine::Ref<Vaduzur> vaduzur;

  void UseSpecialEffect(Status& stat) override;
  void ShowHighlights() override;
  /// The chains a use would shove from the bag as it stands, side by side as the preview
  /// outlines them.
  [[nodiscard]] std::vector<Vaduzur::Chain> Chains();

 private:
  /// Calls `cram` once per chain the item shoves, in order.
  template <class Cram>
  void ForEachChain(Cram cram);
};
