#include "items/item2.h"

#include "cards/context_menu_button_and_cost.h"

std::vector<Item2*> Item2::allItems;

Item2::Item2() = default;
Item2::~Item2() = default;

namespace {

// Records of a copied item are its own: a record shared with the original would let a copy
// change its template. Within one record the nested records are copied as well.
std::shared_ptr<Item2::Trigger> Copy(const std::shared_ptr<Item2::Trigger>& t) {
  return t ? std::make_shared<Item2::Trigger>(*t) : nullptr;
}
std::shared_ptr<Item2::ItemStatusEffect> Copy(const std::shared_ptr<Item2::ItemStatusEffect>& s) {
  return s ? std::make_shared<Item2::ItemStatusEffect>(*s) : nullptr;
}
template <class T>
std::vector<std::shared_ptr<T>> CopyAll(const std::vector<std::shared_ptr<T>>& list);

std::shared_ptr<Item2::Effect> Copy(const std::shared_ptr<Item2::Effect>& e) {
  if (!e) return nullptr;
  auto copy = std::make_shared<Item2::Effect>(*e);
  copy->itemStatusEffect = CopyAll(e->itemStatusEffect);
  return copy;
}
std::shared_ptr<Item2::Modifier> Copy(const std::shared_ptr<Item2::Modifier>& m) {
  if (!m) return nullptr;
  auto copy = std::make_shared<Item2::Modifier>(*m);
  copy->trigger = Copy(m->trigger);
  copy->effects = CopyAll(m->effects);
  return copy;
}
std::shared_ptr<Item2::CombattEffect> Copy(const std::shared_ptr<Item2::CombattEffect>& c) {
  if (!c) return nullptr;
  return std::make_shared<Item2::CombattEffect>(Item2::CombattEffect{Copy(c->trigger), Copy(c->effect)});
}
std::shared_ptr<Item2::AddModifier> Copy(const std::shared_ptr<Item2::AddModifier>& a) {
  if (!a) return nullptr;
  auto copy = std::make_shared<Item2::AddModifier>(*a);
  copy->trigger = Copy(a->trigger);
  copy->modifier = Copy(a->modifier);
  return copy;
}
std::shared_ptr<Item2::EffectTotal> Copy(const std::shared_ptr<Item2::EffectTotal>& t) {
  if (!t) return nullptr;
  auto copy = std::make_shared<Item2::EffectTotal>(*t);
  copy->trigger = Copy(t->trigger);
  copy->effect = Copy(t->effect);
  return copy;
}
std::shared_ptr<Item2::ModifierTotal> Copy(const std::shared_ptr<Item2::ModifierTotal>& t) {
  if (!t) return nullptr;
  auto copy = std::make_shared<Item2::ModifierTotal>(*t);
  copy->trigger = Copy(t->trigger);
  copy->modifier = Copy(t->modifier);
  return copy;
}
std::shared_ptr<ContextMenuButton::ContextMenuButtonAndCost> Copy(
    const std::shared_ptr<ContextMenuButton::ContextMenuButtonAndCost>& option) {
  if (!option) return nullptr;
  auto copy = std::make_shared<ContextMenuButton::ContextMenuButtonAndCost>(*option);
  copy->costs = CopyAll(option->costs);
  return copy;
}
// Records whose only nested record is their trigger.
template <class T>
std::shared_ptr<T> CopyWithTrigger(const std::shared_ptr<T>& record) {
  if (!record) return nullptr;
  auto copy = std::make_shared<T>(*record);
  copy->trigger = Copy(record->trigger);
  return copy;
}
std::shared_ptr<Item2::MovementEffect> Copy(const std::shared_ptr<Item2::MovementEffect>& m) { return CopyWithTrigger(m); }
std::shared_ptr<Item2::CreateEffect> Copy(const std::shared_ptr<Item2::CreateEffect>& c) { return CopyWithTrigger(c); }
std::shared_ptr<Item2::EnergyEffect> Copy(const std::shared_ptr<Item2::EnergyEffect>& e) { return CopyWithTrigger(e); }
// Records without nested records.
template <class T>
std::shared_ptr<T> Copy(const std::shared_ptr<T>& record) {
  return record ? std::make_shared<T>(*record) : nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> CopyAll(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<std::shared_ptr<T>> out;
  out.reserve(list.size());
  for (const auto& record : list) out.push_back(Copy(record));
  return out;
}

}  // namespace

Item2::Item2(const Item2& other)
    : Cloneable(other),
      resourcesToGet(other.resourcesToGet),
      markerIfBroughtHome(other.markerIfBroughtHome),
      conditions(other.conditions),  // authored conditions are read only
      oneOfAKindType(other.oneOfAKindType),
      isStandardOnlyAfterUnlock(other.isStandardOnlyAfterUnlock),
      quickGameAvailabilityType(other.quickGameAvailabilityType),
      storyModeAvailabilityType(other.storyModeAvailabilityType),
      eventTypeAvailabilityType(other.eventTypeAvailabilityType),
      createdBy(other.createdBy),
      isStandard(other.isStandard),
      canBeSpawnedStandardEver(other.canBeSpawnedStandardEver),
      isInAtlas(other.isInAtlas),
      displayName(other.displayName),
      itemType(other.itemType),
      itemGroupings(other.itemGroupings),
      spawnGroupings(other.spawnGroupings),
      hideRarity(other.hideRarity),
      rarity(other.rarity),
      originalCost(other.originalCost),
      cost(other.cost),
      isOwned(other.isOwned),
      playType(other.playType),
      costs(CopyAll(other.costs)),
      sigilEnergy(other.sigilEnergy),
      charges(other.charges),
      currentCharges(other.currentCharges),
      comboTarget(other.comboTarget),
      playerAnimation(other.playerAnimation),
      soundEffect(other.soundEffect),
      descriptions(other.descriptions),
      moveArea(other.moveArea),
      mustBePlacedOnItemType(other.mustBePlacedOnItemType),
      mustBePlacedOnItemTypeInCombat(other.mustBePlacedOnItemTypeInCombat),
      moveDistance(other.moveDistance),
      showTextForMovement(other.showTextForMovement),
      validForZones(other.validForZones),
      validForCharacters(other.validForCharacters),
      petItem(other.petItem),
      combatEffects(CopyAll(other.combatEffects)),
      usesLimits(CopyAll(other.usesLimits)),
      createEffects(CopyAll(other.createEffects)),
      modifiers(CopyAll(other.modifiers)),
      movementEffects(CopyAll(other.movementEffects)),
      modifierModifiers(CopyAll(other.modifierModifiers)),
      addModifiers(CopyAll(other.addModifiers)),
      energyEffects(CopyAll(other.energyEffects)),
      contextMenuOptions(CopyAll(other.contextMenuOptions)),
      offsetOfItemShape(other.offsetOfItemShape),
      modifierTotals(CopyAll(other.modifierTotals)),
      effectTotals(CopyAll(other.effectTotals)),
      appliedModifierModifiers(CopyAll(other.appliedModifierModifiers)),
      appliedModifiers(CopyAll(other.appliedModifiers)),
      scriptedTriggers(other.scriptedTriggers),
      activeItemStatusEffects(CopyAll(other.activeItemStatusEffects)),
      itemMovement(other.itemMovement),
      parentInventoryGrid(other.parentInventoryGrid),
      gridObject(other.gridObject),
      lastParentInventoryGrid(other.lastParentInventoryGrid),
      destroyed(other.destroyed),
      spriteRenderer(other.spriteRenderer),
      isDiscounted(other.isDiscounted),
      canBeComboed(other.canBeComboed),
      isChosenAsComboRecepient(other.isChosenAsComboRecepient),
      isForSale(other.isForSale),
      lastNumberOfModifiers(other.lastNumberOfModifiers),
      checkedForScriptedTriggers(other.checkedForScriptedTriggers),
      checkedForEnergyEmitterAndItDoesntExist(other.checkedForEnergyEmitterAndItDoesntExist) {}
// The links to the run's managers are cached again when the copy starts; `setMyColor` names a
// sequence of the original.
