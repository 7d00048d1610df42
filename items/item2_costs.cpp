// Cost arithmetic: the current value of a price from its base and its cost modifiers, and
// reading and adding prices of a cost list.
#include <algorithm>

#include "items/item2.h"

void Item2Records::Cost::GetCurrentValue() {
  if (baseValue == kUnset && costModifiers.empty()) {
    currentValue = kUnset;
    return;
  }
  int sum = std::max(baseValue, 0);
  bool madeFree = false;
  for (const auto& change : costModifiers) {
    const CostModifier& modifier = *change;
    const bool free = modifier.value < kCostFree;
    madeFree = madeFree || free;
    const int next = sum + (free ? 0 : modifier.value);
    // A combat-long reduction leaves an authored positive price at 1 rather than nothing.
    if (baseValue >= 1 && next <= 0 && modifier.length == Modifier::Length::forCombat &&
        lowestAllowedValue == LowestAllowedValue::one) {
      sum = 1;
      continue;
    }
    sum = next;
    if (sum < 0 && lowestAllowedValue == LowestAllowedValue::zero) sum = 0;
  }
  currentValue = madeFree ? 0 : std::max(sum, 0);
}

Item2::CostList& Item2::GetCosts(CostList& costs) {
  for (size_t i = 0; i < costs.size();) {
    Cost& cost = *costs[i];
    cost.GetCurrentValue();
    // A cost added by an effect whose changes have all ended is gone; authored zeros stay.
    if (cost.currentValue == 0 && cost.costModifiers.empty() && !cost.originalCost) {
      costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return costs;
}

namespace {
Item2::Cost* FirstOfType(Item2::Cost::Type type, const Item2::CostList& costs) {
  auto it = std::find_if(costs.begin(), costs.end(), [type](const auto& cost) { return cost->type == type; });
  return it == costs.end() ? nullptr : it->get();
}
}  // namespace

int Item2::GetCurrentCost(Cost::Type costType, CostList& costs) {
  GetCosts(costs);
  const Cost* cost = FirstOfType(costType, costs);
  return cost ? cost->currentValue : kUnset;
}

std::string Item2::GetCurrentCostText(Cost::Type costType, CostList& costs) {
  const Cost* cost = FirstOfType(costType, costs);
  if (!cost) return "";
  if (cost->displayAsX) return "X";
  return std::to_string(std::max(cost->currentValue, 0));
}

void Item2::AddCost(Cost::Type costType, int value, Modifier::Length length, CostList& costs) {
  const auto modifier = std::make_shared<Cost::CostModifier>(Cost::CostModifier{length, value});
  GetCosts(costs);
  if (Cost* cost = FirstOfType(costType, costs)) {
    cost->costModifiers.push_back(modifier);
    return;
  }
  auto added = std::make_shared<Cost>();
  added->type = costType;
  added->baseValue = 0;
  added->originalCost = false;
  added->costModifiers.push_back(modifier);
  costs.push_back(std::move(added));
}
