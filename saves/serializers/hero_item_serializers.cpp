// Serialisers of the items and their parts: the item with its records, its scripted triggers,
// use conditions and custom card lines, curses and blessings, carvings, mana stones, pets with
// their masters, and the parts stored without properties.
#include "combat/pet_master.h"
#include "core/drag_collider.h"
#include "heroes/carving.h"
#include "heroes/curse.h"
#include "heroes/custom_descriptions.h"
#include "heroes/mana_stone.h"
#include "heroes/pet_item.h"
#include "heroes/pet_item2.h"
#include "heroes/specific_condition_to_use.h"
#include "items/item2.h"
#include "items/scripted_trigger.h"
#include "presentation/animation_event.h"
#include "saves/serializers/item_record_fields.h"
#include "saves/serializers/serializer_groups.h"

// The specialisation stands at global scope because a template can only be specialised in a
// namespace that encloses it: the global one encloses engine, while serializers does not. It has
// to come before any code that makes the store handle a Description, which here is the
// descriptions list of CustomDescriptionsFields.
template <>
struct engine::SaveFieldsOf<CustomDescriptions::Description> {
  template <class F>
  static void Fields(CustomDescriptions::Description& line, F& fields) {
    // One body serves both directions: F is the writer on a save and a reader on a load, and the
    // record comes in by non-const reference so that a load can fill it. The key and its member
    // are paired once, so the two directions cannot drift apart.
    fields("trigger", line.trigger);
    fields("validForCharacters", line.validForCharacters);
    fields("triggerToOverrideName", line.triggerToOverrideName);
    fields("triggerName", line.triggerName);
    fields("description", line.description);
    fields("valueType", line.valueType);
    fields("value", line.value);
    // The flag and the angle are stored independently, so zRotation keeps its value even while
    // requireCertainRotation is false.
    fields("requireCertainRotation", line.requireCertainRotation);
    fields("zRotation", line.zRotation);
  }
};

namespace serializers {
namespace {

// Binds the members straight to their keys, without setters, so no value is checked or worked out
// here while an item loads. A new member of Item2 stays out of the save until it gets a line of
// its own here.
struct Item2Fields {
  template <class F>
  static void Fields(Item2& item, F& fields) {
    fields("resourcesToGet", item.resourcesToGet);
    fields("markerIfBroughtHome", item.markerIfBroughtHome);
    fields("oneOfAKindType", item.oneOfAKindType);
    fields("parentInventoryGrid", item.parentInventoryGrid);
    fields("lastParentInventoryGrid", item.lastParentInventoryGrid);
    fields("itemType", item.itemType);
    fields("rarity", item.rarity);
    fields("originalCost", item.originalCost);
    fields("playType", item.playType);
    // From here on, lists of records mix with plain values. The SaveFieldsOf specialisations in
    // item_record_fields.h say how one record is stored, so a new kind of record needs its
    // specialisation there before it is listed here.
    fields("costs", item.costs);
    fields("playerAnimation", item.playerAnimation);
    fields("soundEffect", item.soundEffect);
    fields("descriptions", item.descriptions);
    fields("moveArea", item.moveArea);
    fields("mustBePlacedOnItemType", item.mustBePlacedOnItemType);
    fields("mustBePlacedOnItemTypeInCombat", item.mustBePlacedOnItemTypeInCombat);
    fields("combatEffects", item.combatEffects);
    fields("usesLimits", item.usesLimits);
    fields("createEffects", item.createEffects);
    fields("modifiers", item.modifiers);
    fields("movementEffects", item.movementEffects);
    fields("addModifiers", item.addModifiers);
    fields("energyEffects", item.energyEffects);
    fields("activeItemStatusEffects", item.activeItemStatusEffects);
    fields("contextMenuOptions", item.contextMenuOptions);
    fields("appliedModifierModifiers", item.appliedModifierModifiers);
    // modifiers, appliedModifierModifiers and appliedModifiers are three separate keys, and none
    // is rebuilt from another here; dropping one would lose its content on a load.
    fields("appliedModifiers", item.appliedModifiers);
    fields("isDiscounted", item.isDiscounted);
    fields("isForSale", item.isForSale);
    // Fields does not branch on this flag, so an item that has it set is stored in full and comes
    // back with it still set.
    fields("destroyed", item.destroyed);
    // The helper takes the component itself instead of one member. This is the only field list in
    // the file that calls it.
    EnabledFlag(item, fields);
  }
};

// The settings are stored without regard to one another: recursiveUsesCosts, for example, keeps
// its value even while recursive is false.
struct ScriptedTriggerFields {
  template <class F>
  static void Fields(ScriptedTrigger& scripted, F& fields) {
    fields("triggerKey", scripted.triggerKey);
    fields("secondTriggerKey", scripted.secondTriggerKey);
    fields("itemTypes", scripted.itemTypes);
    fields("triggerType", scripted.triggerType);
    fields("scriptedTriggerType", scripted.scriptedTriggerType);
    fields("showProgress", scripted.showProgress);
    fields("onlyInCombat", scripted.onlyInCombat);
    fields("recursive", scripted.recursive);
    fields("recursiveUsesCosts", scripted.recursiveUsesCosts);
    fields("triggerValueType", scripted.triggerValueType);
    fields("triggerValue", scripted.triggerValue);
  }
};

// All the settings are stored whatever conditionType says, so statusEffectType is kept even for a
// condition that does not ask for a status effect.
struct SpecificConditionToUseFields {
  template <class F>
  static void Fields(SpecificConditionToUse& condition, F& fields) {
    fields("canAlsoBeOnEmptySpace", condition.canAlsoBeOnEmptySpace);
    fields("conditionType", condition.conditionType);
    fields("conditionTime", condition.conditionTime);
    fields("areaDistance", condition.areaDistance);
    fields("itemAreas", condition.itemAreas);
    fields("itemTypes", condition.itemTypes);
    fields("value", condition.value);
    fields("explanationKey", condition.explanationKey);
    fields("cardKey", condition.cardKey);
    fields("statusEffectType", condition.statusEffectType);  // the kind mustHaveStatusEffect asks for
  }
};

struct CustomDescriptionsFields {
  template <class F>
  static void Fields(CustomDescriptions& custom, F& fields) {
    fields("flavorTextKey", custom.flavorTextKey);
    // The elements go through SaveFieldsOf of Description above. A component with two lines is
    // stored as its flavorTextKey and two nested records of nine keys each.
    fields("descriptions", custom.descriptions);
  }
};

struct CarvingFields {
  template <class F>
  static void Fields(Carving& carving, F& fields) {
    // PetItem2Fields uses the same key. A key has to be unique only within its own list, because
    // the two components are registered under different names.
    fields("summoningCosts", carving.summoningCosts);
  }
};

struct CurseFields {
  template <class F>
  static void Fields(Curse& curse, F& fields) {
    fields("type", curse.type);
    fields("size", curse.size);
    fields("difficulty", curse.difficulty);
  }
};

// Both powers are stored as they stand and neither is clamped to the other here: a stone with
// currentPower 2 and maxPower 5 comes back as 2 and 5.
struct ManaStoneFields {
  template <class F>
  static void Fields(ManaStone& stone, F& fields) {
    fields("maxPower", stone.maxPower);
    fields("currentPower", stone.currentPower);
    fields("trigger", stone.trigger);
    fields("target", stone.target);
    fields("description", stone.description);
  }
};

struct PetItem2Fields {
  template <class F>
  static void Fields(PetItem2& pet, F& fields) {
    fields("maxHealth", pet.maxHealth);
    fields("health", pet.health);
    fields("APperTurn", pet.APperTurn);
    fields("summoningCosts", pet.summoningCosts);
    fields("defaultCombatEffects", pet.defaultCombatEffects);
    fields("petProxyPrefab", pet.petProxyPrefab);
    fields("statusPrefab", pet.statusPrefab);
    fields("combatPetPrefab", pet.combatPetPrefab);
  }
};

// Two pairs of keys differ only by the Prefab ending: petItemPrefab with petItem, and
// petInventoryPrefab with petInventory. Keep each key with its own member, since the compiler does
// not check the text against the member's name.
struct PetMasterFields {
  template <class F>
  static void Fields(PetMaster& master, F& fields) {
    fields("petProxyPrefab", master.petProxyPrefab);
    fields("statusPrefab", master.statusPrefab);
    fields("energyPrefab", master.energyPrefab);
    fields("combatPetPrefab", master.combatPetPrefab);
    fields("petItemPrefab", master.petItemPrefab);
    fields("petItem", master.petItem);
    fields("petInventoryPrefab", master.petInventoryPrefab);
    fields("petInventory", master.petInventory);
    // PetItem2 has health, maxHealth and APperTurn too. The master's values are stored separately,
    // and neither component is filled from the other here.
    fields("health", master.health);
    fields("maxHealth", master.maxHealth);
    fields("currentAP", master.currentAP);
    fields("APperTurn", master.APperTurn);
    fields("APonSummon", master.APonSummon);
    fields("petEffects", master.petEffects);
  }
};

}  // namespace

// Ties each component type to its field list and to a name. The field lists are in the unnamed
// namespace and cannot be named from another source file, so their registration has to stay in
// this one. It must run before a save or a load meets one of these components.
void RegisterHeroItemSerializers() {
  using engine::SaveComponents::RegisterWith;
  RegisterWith<Item2, Item2Fields>("Item2");
  RegisterWith<ScriptedTrigger, ScriptedTriggerFields>("ScriptedTrigger");
  RegisterWith<SpecificConditionToUse, SpecificConditionToUseFields>("SpecificConditionToUse");
  RegisterWith<CustomDescriptions, CustomDescriptionsFields>("CustomDescriptions");
  RegisterWith<Carving, CarvingFields>("Carving");
  RegisterWith<Curse, CurseFields>("Curse");
  RegisterWith<ManaStone, ManaStoneFields>("ManaStone");
  RegisterWith<PetItem2, PetItem2Fields>("PetItem2");
  RegisterWith<PetMaster, PetMasterFields>("PetMaster");
  // These three have no properties to store, but are registered all the same so that the store
  // knows the components themselves. PetItem and PetItem2 are different types whose names differ
  // by one digit.
  RegisterWith<PetItem, NoFields>("PetItem");
  RegisterWith<AnimationEvent, NoFields>("AnimationEvent");
  RegisterWith<DragCollider, NoFields>("DragCollider");
}

}  // namespace serializers
