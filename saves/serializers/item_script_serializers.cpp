// Serialisers of the scripts items carry: the special effects, the value changers that make a
// number live, sprite changers, switchers, border tiles, use effects and the energy emitters.
#include "backpack/item_border_background.h"
#include "backpack/item_movement.h"
#include "heroes/energy_emitter.h"
#include "heroes/item_sprite_changer.h"
#include "heroes/special_item_cleansing_flame.h"
#include "heroes/special_item_cram.h"
#include "heroes/special_item_double_poison.h"
#include "heroes/special_item_remove_status_effects.h"
#include "heroes/special_item_spawn.h"
#include "heroes/special_item_unique.h"
#include "heroes/special_item_vuzi.h"
#include "heroes/special_item_zuvizuvu.h"
#include "heroes/visual_effect_on_item_use.h"
#include "items/value_changer.h"
#include "items/value_changer_ex.h"
#include "run/item_switcher.h"
#include "saves/serializers/item_record_fields.h"
#include "saves/serializers/serializer_groups.h"

// This specialisation is visible in this source file alone. If another file comes to store an
// Item2Change, it has to move to a shared header, because the language requires it to be declared
// before such a use in every file that has one.
template <>
struct engine::SaveFieldsOf<ItemSwitcher::Item2Change> {
  template <class F>
  static void Fields(ItemSwitcher::Item2Change& change, F& fields) {
    // The specialisation lies outside namespace serializers, so the helper needs its qualifier
    // here, unlike in the field lists below. The picture is stored by name, not as an object.
    serializers::SpriteByName("sprite", change.sprite, fields);
    fields("changeNumber", change.changeNumber);
    fields("alternateItem", change.alternateItem);
  }
};

namespace serializers {
namespace {

/// The trigger a special effect answers, whom it acts on and its card line.
template <class F>
void TriggerTargetDescription(SpecialItem& script, F& fields) {
  // These members are reached through the base class SpecialItem, so the lists of the derived
  // scripts below can pass their own object. Renaming a key here renames it for all of them at
  // once.
  fields("trigger", script.trigger);
  fields("target", script.target);
  fields("description", script.description);
}

/// The scripts whose whole state is their trigger, target and card line.
struct SpecialItemFields {
  template <class F>
  static void Fields(SpecialItem& script, F& fields) {
    // Takes the base class, so one list can be registered for several derived scripts. A script
    // that gains a member of its own needs its own list, or that member is not stored.
    TriggerTargetDescription(script, fields);
  }
};

// The shared call sits in the middle to keep the order of the keys: tilesUsed, then trigger,
// target and description, then value, item and itemMovement.
struct CleansingFlameFields {
  template <class F>
  static void Fields(SpecialItemCleansingFlame& flame, F& fields) {
    fields("tilesUsed", flame.tilesUsed);
    TriggerTargetDescription(flame, fields);
    fields("value", flame.value);
    fields("item", flame.item);
    fields("itemMovement", flame.itemMovement);
  }
};

struct CramFields {
  template <class F>
  static void Fields(SpecialItemCram& cram, F& fields) {
    fields("type", cram.type);
    fields("areas", cram.areas);
    fields("areaDistance", cram.areaDistance);
    // directionalOverride and overrideDirection are two members with similar names, and both are
    // stored, whatever either holds.
    fields("directionalOverride", cram.directionalOverride);
    fields("overrideDirection", cram.overrideDirection);
    TriggerTargetDescription(cram, fields);
    fields("value", cram.value);
  }
};

struct SpawnFields {
  template <class F>
  static void Fields(SpecialItemSpawn& spawn, F& fields) {
    fields("rewardItems", spawn.rewardItems);
    TriggerTargetDescription(spawn, fields);
  }
};

// Stores the same keys as the list for SpecialItemUnique below, apart from prefabs.
struct VuziFields {
  template <class F>
  static void Fields(SpecialItemVuzi& carving, F& fields) {
    fields("type", carving.type);
    TriggerTargetDescription(carving, fields);
    fields("value", carving.value);
  }
};

struct UniqueFields {
  template <class F>
  static void Fields(SpecialItemUnique& unique, F& fields) {
    fields("prefabs", unique.prefabs);
    fields("type", unique.type);
    TriggerTargetDescription(unique, fields);
    fields("value", unique.value);
  }
};

// Has the shape of VuziFields, but its first key is effect instead of type.
struct ZuvizuvuFields {
  template <class F>
  static void Fields(specialItemZuvizuvu& script, F& fields) {
    fields("effect", script.effect);
    TriggerTargetDescription(script, fields);
    fields("value", script.value);
  }
};

// Stores the settings of the change together with storedEffect, so a load brings back that member
// as well and not just the settings.
struct ValueChangerFields {
  template <class F>
  static void Fields(ValueChanger& changer, F& fields) {
    fields("triggerOverrideKey", changer.triggerOverrideKey);
    fields("triggerDisplayValue", changer.triggerDisplayValue);
    fields("descriptionOverrideKey", changer.descriptionOverrideKey);
    fields("descriptionDisplayValue", changer.descriptionDisplayValue);
    fields("replaceWithValue", changer.replaceWithValue);
    fields("valueToReplace", changer.valueToReplace);
    fields("multiplier", changer.multiplier);
    fields("itemPrefabs", changer.itemPrefabs);
    fields("areas", changer.areas);
    fields("types", changer.types);
    fields("areaDistance", changer.areaDistance);
    fields("storedEffect", changer.storedEffect);
  }
};

// Close to the list above but not interchangeable with it: this one has baseValue, and has neither
// the two display values nor storedEffect. A key added to one list does not reach the other.
struct ValueChangerExFields {
  template <class F>
  static void Fields(ValueChangerEx& changer, F& fields) {
    fields("triggerOverrideKey", changer.triggerOverrideKey);
    fields("descriptionOverrideKey", changer.descriptionOverrideKey);
    fields("replaceWithValue", changer.replaceWithValue);
    fields("valueToReplace", changer.valueToReplace);
    fields("multiplier", changer.multiplier);
    fields("baseValue", changer.baseValue);
    fields("itemPrefabs", changer.itemPrefabs);
    fields("areas", changer.areas);
    fields("types", changer.types);
    fields("areaDistance", changer.areaDistance);
  }
};

struct ItemSpriteChangerFields {
  template <class F>
  static void Fields(ItemSpriteChanger& changer, F& fields) {
    // The plural helper stores a list of pictures by their names. The order matters to code that
    // picks a sprite by its position.
    SpritesByName("sprites", changer.sprites, fields);
    fields("plusOne", changer.plusOne);
    fields("mode", changer.mode);
  }
};

struct ItemSwitcherFields {
  template <class F>
  static void Fields(ItemSwitcher& switcher, F& fields) {
    fields("changeCondition", switcher.changeCondition);
    // The elements go through the Item2Change specialisation at the top of the file, so each
    // change is stored with its sprite name, changeNumber and alternateItem.
    fields("item2Changes", switcher.item2Changes);
    // Stored beside the list of changes and not worked out from it here, so a load restores what
    // the switcher had at the time of the save.
    fields("currentReference", switcher.currentReference);
  }
};

struct ItemBorderBackgroundFields {
  template <class F>
  static void Fields(ItemBorderBackground& border, F& fields) {
    // Only the stored colour is kept; other members of the tile are not in the save through this
    // list.
    fields("storedColor", border.storedColor);
  }
};

struct VisualEffectOnItemUseFields {
  template <class F>
  static void Fields(VisualEffectOnItemUse& effect, F& fields) {
    fields("effectType", effect.effectType);
    fields("textKeys", effect.textKeys);
  }
};

// Settings and running state share one list: heldCharge is stored among the limits and options,
// and is not checked against them here.
struct EnergyEmitterFields {
  template <class F>
  static void Fields(EnergyEmitter& emitter, F& fields) {
    fields("type", emitter.type);
    fields("heatInformation", emitter.heatInformation);
    fields("maxHeat", emitter.maxHeat);
    fields("energyBallPrefab", emitter.energyBallPrefab);
    fields("filteredItemTypes", emitter.filteredItemTypes);
    fields("value", emitter.value);
    fields("energyValueType", emitter.energyValueType);
    // The key is spelled like the member. The text is what the store sees, so correcting the
    // spelling in the string would change the save format, while renaming the member alone would
    // not.
    fields("acceptableEntraces", emitter.acceptableEntraces);
    // Pictures go by name here too, in the middle of the list, so the call keeps its place in the
    // order of the keys.
    SpritesByName("sprites", emitter.sprites, fields);
    fields("heldCharge", emitter.heldCharge);
    fields("playable", emitter.playable);
    fields("toggle", emitter.toggle);
    fields("requiredDistance", emitter.requiredDistance);
    fields("usesPerCharge", emitter.usesPerCharge);
  }
};

}  // namespace

// Has to run before a save or a load meets one of these scripts. A new script needs a field list
// above and a line here; a list without its line is compiled but never used.
void RegisterItemScriptSerializers() {
  using engine::SaveComponents::RegisterWith;
  // Two script types share SpecialItemFields, so only the registered name and type tell them
  // apart. Each therefore needs a line and a name of its own.
  RegisterWith<SpecialItemDoublePoison, SpecialItemFields>("SpecialItemDoublePoison");
  RegisterWith<SpecialItemRemoveStatusEffects, SpecialItemFields>("SpecialItemRemoveStatusEffects");
  RegisterWith<SpecialItemCleansingFlame, CleansingFlameFields>("SpecialItemCleansingFlame");
  RegisterWith<SpecialItemCram, CramFields>("SpecialItemCram");
  RegisterWith<SpecialItemSpawn, SpawnFields>("SpecialItemSpawn");
  RegisterWith<SpecialItemVuzi, VuziFields>("SpecialItemVuzi");
  RegisterWith<SpecialItemUnique, UniqueFields>("SpecialItemUnique");
  // The type name starts with a small letter, and the registered text follows it exactly. Text is
  // compared by case, so a capital here would be a different name.
  RegisterWith<specialItemZuvizuvu, ZuvizuvuFields>("specialItemZuvizuvu");
  RegisterWith<ValueChanger, ValueChangerFields>("ValueChanger");
  RegisterWith<ValueChangerEx, ValueChangerExFields>("ValueChangerEx");
  RegisterWith<ItemSpriteChanger, ItemSpriteChangerFields>("ItemSpriteChanger");
  RegisterWith<ItemSwitcher, ItemSwitcherFields>("ItemSwitcher");
  RegisterWith<ItemBorderBackground, ItemBorderBackgroundFields>("ItemBorderBackground");
  RegisterWith<VisualEffectOnItemUse, VisualEffectOnItemUseFields>("VisualEffectOnItemUse");
  RegisterWith<EnergyEmitter, EnergyEmitterFields>("EnergyEmitter");
}

}  // namespace serializers
