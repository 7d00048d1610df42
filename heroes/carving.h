#pragma once
// Carving: the component of a carving-deck item. The deck's rules come with the hero.
#include <memory>
#include <vector>

#include "items/item2.h"
#include "items/record_copy.h"
#include "platform/core/component.h"

class Carving : public engine::Cloneable<Carving> {
 public:
  /// The prices paid to play it.
  Item2::CostList summoningCosts;
  /// Its slot in the hand display, or none.
  engine::Ref<engine::GameObject> myUIlocation;

  /// A copy owns its prices.
  [[nodiscard]] std::unique_ptr<engine::Component> Clone() const override {
    auto copy = Cloneable::Clone();
    auto& carving = static_cast<Carving&>(*copy);
    carving.summoningCosts = RecordCopy::CopyAll(carving.summoningCosts);
    return copy;
  }
};
