/*
 * Tells the save store how to walk the structs nested inside items, by specialising
 * engine::SaveFieldsOf for them. They are not registered by name as the components are, but are
 * reached through the member that holds them. The store runs Fields with a writer or a reader, and
 * a member that is itself a record leads on to the next specialisation: a combat effect unfolds
 * into its trigger and its effect. The calls share no state. A source file whose field lists touch
 * these records has to include this header first, so that the specialisations are seen before they
 * are used.
 */
#pragma once
// The save format of the items' nested records: triggers, effects, limits, modifiers, costs and
// the other behaviours, each with its fields in declared order. The store keeps a shared record
// as a copy of its own, so an item's records never stay shared with its template after a load.
#include "cards/context_menu_button_and_cost.h"
#include "items/item2.h"
#include "platform/savestore/save_value.h"

// Fields is a template defined inside the struct, so several source files can include it without
// clashing definitions. The holders below store their record under the key trigger, and the record
// has a trigger key of its own; the two are on different levels and do not collide.
template <>
struct engine::SaveFieldsOf<Item2Records::Trigger> {
  template <class F>
  static void Fields(Item2Records::Trigger& trigger, F& fields) {
    fields("validEntrances", trigger.validEntrances);
    fields("trigger", trigger.trigger);
    fields("types", trigger.types);
    fields("excludedTypes", trigger.excludedTypes);
    fields("areas", trigger.areas);
    fields("areaDistance", trigger.areaDistance);
    fields("triggerOverrideKey", trigger.triggerOverrideKey);
    fields("requiresActivation", trigger.requiresActivation);
    fields("canBeUsedDuringTest", trigger.canBeUsedDuringTest);
  }
};

// Kept above Effect, whose itemStatusEffect member leads here.
template <>
struct engine::SaveFieldsOf<Item2Records::ItemStatusEffect> {
  template <class F>
  static void Fields(Item2Records::ItemStatusEffect& status, F& fields) {
    fields("applyRightAway", status.applyRightAway);
    fields("type", status.type);
    fields("length", status.length);
    fields("num", status.num);
    fields("source", status.source);
    fields("prefabs", status.prefabs);
    fields("showOnCard", status.showOnCard);
  }
};

template <>
struct engine::SaveFieldsOf<Item2Records::Effect> {
  template <class F>
  static void Fields(Item2Records::Effect& effect, F& fields) {
    fields("type", effect.type);
    fields("value", effect.value);
    // Stored apart from value and not added to it, so a load gives back both parts: a value of 4
    // with 2 here returns as 4 and 2, not as 6.
    fields("valueFromStatusEffects", effect.valueFromStatusEffects);
    fields("target", effect.target);
    fields("originName", effect.originName);
    fields("mathematicalType", effect.mathematicalType);
    fields("itemStatusEffect", effect.itemStatusEffect);
    fields("effectOverrideKey", effect.effectOverrideKey);
  }
};

// The doubled t belongs to the C++ type name alone. The key that leads here is combatEffects in
// the item's own list, so the spelling of the type does not appear among the keys.
template <>
struct engine::SaveFieldsOf<Item2Records::CombattEffect> {
  template <class F>
  static void Fields(Item2Records::CombattEffect& combatEffect, F& fields) {
    fields("trigger", combatEffect.trigger);
    fields("effect", combatEffect.effect);
  }
};

template <>
struct engine::SaveFieldsOf<Item2Records::LimitedUses> {
  template <class F>
  static void Fields(Item2Records::LimitedUses& limit, F& fields) {
    fields("type", limit.type);
    fields("value", limit.value);
    // The running count is stored beside the limit, and neither is reset from the other here. A
    // limit with value 3 and currentValue 1 comes back as 3 and 1, so a load does not refill it.
    fields("currentValue", limit.currentValue);
  }
};

// The display values and keys of the card text are stored with the modifier and are not rebuilt
// here from its trigger and effects.
template <>
struct engine::SaveFieldsOf<Item2Records::Modifier> {
  template <class F>
  static void Fields(Item2Records::Modifier& modifier, F& fields) {
    fields("descriptionKey", modifier.descriptionKey);
    fields("triggerKey", modifier.triggerKey);
    fields("triggerDisplayValue", modifier.triggerDisplayValue);
    fields("descriptionDisplayValue", modifier.descriptionDisplayValue);
    fields("originalValue", modifier.originalValue);
    fields("trigger", modifier.trigger);
    fields("effects", modifier.effects);
    fields("typesToModify", modifier.typesToModify);
    fields("excludedTypes", modifier.excludedTypes);
    fields("areasToModify", modifier.areasToModify);
    fields("areaDistance", modifier.areaDistance);
    fields("length", modifier.length);
    fields("name", modifier.name);
    fields("stackable", modifier.stackable);
    fields("origin", modifier.origin);
    // A key separate from length above; both are needed, since neither is derived from the other
    // here.
    fields("lengthForThisModifier", modifier.lengthForThisModifier);
  }
};

// Wraps a whole Modifier. The six other keys of this list also occur in the inner modifier, so the
// same name can hold different values on the two levels: the outer trigger is this record's, the
// one under modifier is the inner record's.
template <>
struct engine::SaveFieldsOf<Item2Records::AddModifier> {
  template <class F>
  static void Fields(Item2Records::AddModifier& add, F& fields) {
    fields("descriptionKey", add.descriptionKey);
    fields("trigger", add.trigger);
    fields("typesToModify", add.typesToModify);
    fields("areasToModify", add.areasToModify);
    fields("areaDistance", add.areaDistance);
    fields("modifier", add.modifier);
    fields("lengthForThisModifier", add.lengthForThisModifier);
  }
};

// CostModifier is nested in Cost, but still needs a specialisation of its own: the one for Cost
// does not cover it.
template <>
struct engine::SaveFieldsOf<Item2Records::Cost::CostModifier> {
  template <class F>
  static void Fields(Item2Records::Cost::CostModifier& change, F& fields) {
    fields("length", change.length);
    fields("value", change.value);
  }
};

template <>
struct engine::SaveFieldsOf<Item2Records::Cost> {
  template <class F>
  static void Fields(Item2Records::Cost& cost, F& fields) {
    fields("originalCost", cost.originalCost);
    fields("displayAsX", cost.displayAsX);
    fields("type", cost.type);
    fields("baseValue", cost.baseValue);
    fields("lowestAllowedValue", cost.lowestAllowedValue);
    // The current value is stored as well as the base value and the list of changes, and is not
    // recalculated here. A cost with baseValue 3, currentValue 2 and one change of -1 comes back
    // with exactly those numbers.
    fields("currentValue", cost.currentValue);
    fields("source", cost.source);
    fields("costModifiers", cost.costModifiers);
  }
};

// Movement and rotation amounts have separate keys and are both stored, whichever movementType is
// set.
template <>
struct engine::SaveFieldsOf<Item2Records::MovementEffect> {
  template <class F>
  static void Fields(Item2Records::MovementEffect& movement, F& fields) {
    fields("descriptionKey", movement.descriptionKey);
    fields("trigger", movement.trigger);
    fields("itemsToMove", movement.itemsToMove);
    fields("areaDistance", movement.areaDistance);
    fields("movementAmount", movement.movementAmount);
    fields("rotationAmount", movement.rotationAmount);
    fields("movementVariety", movement.movementVariety);
    fields("movementType", movement.movementType);
    fields("movementLength", movement.movementLength);
  }
};

template <>
struct engine::SaveFieldsOf<Item2Records::CreateEffect> {
  template <class F>
  static void Fields(Item2Records::CreateEffect& create, F& fields) {
    fields("trigger", create.trigger);
    fields("createType", create.createType);
    fields("areasToCreateTheItem", create.areasToCreateTheItem);
    fields("areaDistance", create.areaDistance);
    fields("skippable", create.skippable);
    fields("allowNonStandard", create.allowNonStandard);
    // The items, types and rarities to create are all stored whatever createType is, so a list
    // that the chosen kind does not use survives a load too.
    fields("itemsToCreate", create.itemsToCreate);
    fields("typesToCreate", create.typesToCreate);
    fields("raritiesToCreate", create.raritiesToCreate);
    fields("descriptor", create.descriptor);
    fields("luckBonus", create.luckBonus);
    fields("numberToCreate", create.numberToCreate);
  }
};

template <>
struct engine::SaveFieldsOf<Item2Records::EnergyEffect> {
  template <class F>
  static void Fields(Item2Records::EnergyEffect& energy, F& fields) {
    fields("descriptionKey", energy.descriptionKey);
    fields("trigger", energy.trigger);
    fields("energiesToEffect", energy.energiesToEffect);
    fields("worksWithForeignCurrentEnergyBall", energy.worksWithForeignCurrentEnergyBall);
    fields("effect", energy.effect);
    fields("num2", energy.num2);
    fields("value", energy.value);
    // The three specialMovement keys stand beside the plain movementType further down;
    // specialMovementType and movementType are different members and must not be swapped.
    fields("specialMovementToApply", energy.specialMovementToApply);
    fields("specialMovementAmount", energy.specialMovementAmount);
    fields("specialMovementType", energy.specialMovementType);
    fields("applyRotation", energy.applyRotation);
    fields("movementType", energy.movementType);
    fields("rotationAmount", energy.rotationAmount);
  }
};

// The one record here that belongs to the context menu button instead of Item2Records, hence the
// extra include. Its costs are stored through the Cost specialisation above.
template <>
struct engine::SaveFieldsOf<ContextMenuButton::ContextMenuButtonAndCost> {
  template <class F>
  static void Fields(ContextMenuButton::ContextMenuButtonAndCost& option, F& fields) {
    fields("type", option.type);
    fields("costs", option.costs);
    fields("timeToRemoveCost", option.timeToRemoveCost);
    fields("useTime", option.useTime);
    fields("playerAnimation", option.playerAnimation);
  }
};
