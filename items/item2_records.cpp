// The operations that belong to the nested records themselves.
#include "items/item2.h"

std::shared_ptr<Item2Records::ItemStatusEffect> Item2Records::ItemStatusEffect::Clone() const {
  return std::make_shared<ItemStatusEffect>(*this);
}

// The copied list still points at the source's status records, so it is refilled with clones;
// otherwise setting showOnCard would change the source too.
std::shared_ptr<Item2Records::Effect> Item2Records::Effect::Clone() const {
  auto copy = std::make_shared<Effect>(*this);
  copy->itemStatusEffect.clear();
  for (const auto& status : itemStatusEffect) {
    auto statusCopy = status->Clone();
    statusCopy->showOnCard = true;
    copy->itemStatusEffect.push_back(std::move(statusCopy));
  }
  return copy;
}

// The trigger stays shared, so a change made through the copy's trigger shows in the source.
std::shared_ptr<Item2Records::Modifier> Item2Records::Modifier::Clone() const {
  auto copy = std::make_shared<Modifier>(*this);
  copy->effects.clear();
  for (const auto& effect : effects) copy->effects.push_back(effect->Clone());
  return copy;
}

namespace {
template <class T>
bool EmptyOrOnly(const std::vector<T>& list, T only) {
  return list.empty() || (list.size() == 1 && list.front() == only);
}
}  // namespace

// An empty list counts like the default entry. A constant trigger with areas {self} and empty
// typesToModify can pass, while one with onUse cannot.
bool Item2Records::Modifier::IsSelf() const {
  if (!trigger) return false;
  return EmptyOrOnly(trigger->areas, Area::self) && EmptyOrOnly(trigger->types, ItemType::Any) &&
         Trigger::IsConstant(trigger->trigger) && EmptyOrOnly(typesToModify, ItemType::Any) &&
         EmptyOrOnly(areasToModify, Area::self);
}
