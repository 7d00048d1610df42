/*
 * Creates, copies and destroys items and holds the storage of the list shared by all of them. The
 * copy constructor splits an item's state three ways: plain values and references are taken as
 * they are, behaviour and run records go through CopyAll, and links to the run's managers are left
 * at their defaults. Neither constructor enters the item in the shared list, so a copy is not
 * found there merely because it exists. Destruction also clears what the effect totals build
 * remembers about the item, which is kept outside the object.
 */
#include "items/item2.h"

#include "items/effect_totals_inputs.h"
#include "items/record_copy.h"

// Holds plain pointers and owns nothing: removing an entry does not destroy the item.
std::vector<Item2*> Item2::allItems;

// Every field keeps its initialiser from the header, so a new item is a Common Weapon with its
// costs and charges at kUnset.
Item2::Item2() = default;
// The body runs before any member is destroyed, so Forget still receives a whole item.
Item2::~Item2() { effect_totals_inputs::Forget(*this); }

using RecordCopy::CopyAll;

// A field missing from this list silently takes its header default in the copy, so a new field
// must be added here, in declaration order. A list of shared_ptr records needs CopyAll: copying
// the vector alone would copy only the pointers, and a change to a modifier of the copy would then
// show in the original. displayNameSource_ is not carried over, though displayName is.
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
