// Serialisers of the items and their hero-specific parts: the item with its records, curses and
// blessings, carvings, mana stones and pets.
#include "heroes/carving.h"
#include "heroes/curse.h"
#include "heroes/mana_stone.h"
#include "heroes/pet_item2.h"
#include "items/item2.h"
#include "saves/serializers/item_record_fields.h"
#include "saves/serializers/serializer_groups.h"

namespace serializers {
namespace {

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
    fields("appliedModifiers", item.appliedModifiers);
    fields("isDiscounted", item.isDiscounted);
    fields("isForSale", item.isForSale);
    fields("destroyed", item.destroyed);
    EnabledFlag(item, fields);
  }
};

struct CarvingFields {
  template <class F>
  static void Fields(Carving& carving, F& fields) {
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

}  // namespace

void RegisterHeroItemSerializers() {
  using engine::SaveComponents::RegisterWith;
  RegisterWith<Item2, Item2Fields>("Item2");
  RegisterWith<Carving, CarvingFields>("Carving");
  RegisterWith<Curse, CurseFields>("Curse");
  RegisterWith<ManaStone, ManaStoneFields>("ManaStone");
  RegisterWith<PetItem2, PetItem2Fields>("PetItem2");
}

}  // namespace serializers
