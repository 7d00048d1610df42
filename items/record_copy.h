#pragma once
// RecordCopy: copies of the item model's nested records, each with its own nested records, so
// that an instance made from a template (an item, an enemy, a pet, a status effect) owns what it
// changes and never writes through to its template or a sibling.
#include <memory>
#include <vector>

#include "cards/context_menu_button.h"
#include "items/item2_records.h"

namespace RecordCopy {

using R = Item2Records;

[[nodiscard]] std::shared_ptr<R::Trigger> Copy(const std::shared_ptr<R::Trigger>& trigger);
[[nodiscard]] std::shared_ptr<R::Effect> Copy(const std::shared_ptr<R::Effect>& effect);
[[nodiscard]] std::shared_ptr<R::Modifier> Copy(const std::shared_ptr<R::Modifier>& modifier);
[[nodiscard]] std::shared_ptr<R::CombattEffect> Copy(const std::shared_ptr<R::CombattEffect>& combattEffect);
[[nodiscard]] std::shared_ptr<R::AddModifier> Copy(const std::shared_ptr<R::AddModifier>& addModifier);
[[nodiscard]] std::shared_ptr<R::EffectTotal> Copy(const std::shared_ptr<R::EffectTotal>& total);
[[nodiscard]] std::shared_ptr<R::ModifierTotal> Copy(const std::shared_ptr<R::ModifierTotal>& total);
[[nodiscard]] std::shared_ptr<R::MovementEffect> Copy(const std::shared_ptr<R::MovementEffect>& movement);
[[nodiscard]] std::shared_ptr<R::CreateEffect> Copy(const std::shared_ptr<R::CreateEffect>& create);
[[nodiscard]] std::shared_ptr<R::EnergyEffect> Copy(const std::shared_ptr<R::EnergyEffect>& energy);
/// A cost with its own cost changes.
[[nodiscard]] std::shared_ptr<R::Cost> Copy(const std::shared_ptr<R::Cost>& cost);
[[nodiscard]] std::shared_ptr<ContextMenuButton::ContextMenuButtonAndCost> Copy(
    const std::shared_ptr<ContextMenuButton::ContextMenuButtonAndCost>& option);

/// A record without nested records.
template <class T>
[[nodiscard]] std::shared_ptr<T> Copy(const std::shared_ptr<T>& record) {
  return record ? std::make_shared<T>(*record) : nullptr;
}

template <class T>
[[nodiscard]] std::vector<std::shared_ptr<T>> CopyAll(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<std::shared_ptr<T>> out;
  out.reserve(list.size());
  for (const auto& record : list) out.push_back(Copy(record));
  return out;
}

}  // namespace RecordCopy
