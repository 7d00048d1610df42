/*
 * Turns the item's type and sides into calls on the Vaduzur. Use, preview and query share the walk
 * in ForEachChain, so they go through the same sides in the same order.
 */
#include "heroes/special_item_cram.h"

#include "platform/core/object_registry.h"

template <class Cram>
void SpecialItemCram::ForEachChain(Cram cram) {
  // Looked up on first need and then kept. If it or the owning item cannot be found, no chain is
  // visited.
  if (!vaduzur) vaduzur = engine::FindObjectOfType<Vaduzur>();
  Item2* owner = item ? item.get() : GetComponentInParent<Item2>();
  if (!vaduzur || !owner) return;
  using Area = Item2::Area;
  if (type == Type::bouncer) {
    for (Area side : {Area::top, Area::left, Area::right, Area::bottom}) {
      cram(*vaduzur, *owner, side, Item2::AreaDistance::adjacent, Area::self);
    }
    return;
  }
  for (Area area : areas) {
    // Passing self means no override. With areas left and self and an override of top, left keeps
    // its own direction and self pushes top; with overrideDirection set, both push top.
    cram(*vaduzur, *owner, area, areaDistance, area == Area::self || overrideDirection ? directionalOverride : Area::self);
  }
}

void SpecialItemCram::UseSpecialEffect(Status&) {
  ForEachChain([](Vaduzur& vaduzur, Item2& owner, Item2::Area area, Item2::AreaDistance distance, Item2::Area override) {
    vaduzur.Cram(owner, area, distance, override);
  });
}

void SpecialItemCram::ShowHighlights() {
  ForEachChain([](Vaduzur& vaduzur, Item2& owner, Item2::Area area, Item2::AreaDistance distance, Item2::Area override) {
    vaduzur.CramHightlight(owner, area, distance, override);
  });
}

std::vector<Vaduzur::Chain> SpecialItemCram::Chains() {
  std::vector<Vaduzur::Chain> chains;
  ForEachChain([&](const Vaduzur& vaduzur, Item2& owner, Item2::Area area, Item2::AreaDistance distance, Item2::Area override) {
    chains.push_back(vaduzur.FindChain(owner, area, distance, override));
  });
  return chains;
}
