#pragma once
// Carving: the component of a carving-deck item. The deck's rules come with the hero.
#include <memory>
#include <vector>

#include "items/item2.h"
#include "platform/core/component.h"

class Carving : public engine::Cloneable<Carving> {
 public:
  /// The prices paid to play it.
  Item2::CostList summoningCosts;
  /// Its slot in the hand display, or none.
  engine::Ref<engine::GameObject> myUIlocation;
};
