// RecordCopy: copies of the item model's nested records with their own nested records.
#include "items/record_copy.h"

#include "cards/context_menu_button_and_cost.h"

namespace RecordCopy {

std::shared_ptr<R::Trigger> Copy(const std::shared_ptr<R::Trigger>& t) {
  return t ? std::make_shared<R::Trigger>(*t) : nullptr;
}
std::shared_ptr<R::Effect> Copy(const std::shared_ptr<R::Effect>& e) {
  if (!e) return nullptr;
  // Copying the struct copies its pointers too, so until the next line runs, the new effect still
  // points at the source's itemStatusEffect records.
  auto copy = std::make_shared<R::Effect>(*e);
  copy->itemStatusEffect = CopyAll(e->itemStatusEffect);
  return copy;
}
std::shared_ptr<R::Modifier> Copy(const std::shared_ptr<R::Modifier>& m) {
  if (!m) return nullptr;
  auto copy = std::make_shared<R::Modifier>(*m);
  copy->trigger = Copy(m->trigger);
  // CopyAll keeps order and length, and a null entry stays a null entry, so positions match the
  // source list.
  copy->effects = CopyAll(m->effects);
  return copy;
}
std::shared_ptr<R::CombattEffect> Copy(const std::shared_ptr<R::CombattEffect>& c) {
  if (!c) return nullptr;
  // Built directly from two fresh copies, so no shared pointer has to be replaced afterwards. A
  // missing trigger or effect stays null.
  return std::make_shared<R::CombattEffect>(R::CombattEffect{Copy(c->trigger), Copy(c->effect)});
}
std::shared_ptr<R::AddModifier> Copy(const std::shared_ptr<R::AddModifier>& a) {
  if (!a) return nullptr;
  auto copy = std::make_shared<R::AddModifier>(*a);
  copy->trigger = Copy(a->trigger);
  // This picks the Modifier overload above, so the modifier's own trigger and effects are copied
  // as well, not just the modifier.
  copy->modifier = Copy(a->modifier);
  return copy;
}
std::shared_ptr<R::EffectTotal> Copy(const std::shared_ptr<R::EffectTotal>& t) {
  if (!t) return nullptr;
  auto copy = std::make_shared<R::EffectTotal>(*t);
  copy->trigger = Copy(t->trigger);
  copy->effect = Copy(t->effect);
  return copy;
}
std::shared_ptr<R::ModifierTotal> Copy(const std::shared_ptr<R::ModifierTotal>& t) {
  if (!t) return nullptr;
  auto copy = std::make_shared<R::ModifierTotal>(*t);
  copy->trigger = Copy(t->trigger);
  copy->modifier = Copy(t->modifier);
  return copy;
}
std::shared_ptr<R::Cost> Copy(const std::shared_ptr<R::Cost>& c) {
  if (!c) return nullptr;
  auto copy = std::make_shared<R::Cost>(*c);
  // A record type that gains nested records needs its own overload, declared in the header above
  // CopyAll. Otherwise the generic template is chosen there and the nested records stay shared.
  copy->costModifiers = CopyAll(c->costModifiers);
  return copy;
}
std::shared_ptr<ContextMenuButton::ContextMenuButtonAndCost> Copy(
    const std::shared_ptr<ContextMenuButton::ContextMenuButtonAndCost>& option) {
  if (!option) return nullptr;
  auto copy = std::make_shared<ContextMenuButton::ContextMenuButtonAndCost>(*option);
  copy->costs = CopyAll(option->costs);
  return copy;
}

namespace {

// Records whose only nested record is their trigger.
template <class T>
std::shared_ptr<T> CopyWithTrigger(const std::shared_ptr<T>& record) {
  if (!record) return nullptr;
  auto copy = std::make_shared<T>(*record);
  // The plain Trigger overload wins over the header's template here, as a non-template function
  // does when both match equally well.
  copy->trigger = Copy(record->trigger);
  return copy;
}

}  // namespace

// These three must exist as named overloads: without them a call would fall to the header's
// generic template, which leaves the trigger shared with the source.
std::shared_ptr<R::MovementEffect> Copy(const std::shared_ptr<R::MovementEffect>& m) { return CopyWithTrigger(m); }
std::shared_ptr<R::CreateEffect> Copy(const std::shared_ptr<R::CreateEffect>& c) { return CopyWithTrigger(c); }
std::shared_ptr<R::EnergyEffect> Copy(const std::shared_ptr<R::EnergyEffect>& e) { return CopyWithTrigger(e); }

}  // namespace RecordCopy
