// ItemTemplateReader: authored item files into item templates.
#include "heroes/item_template_reader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "backpack/backpack_look.h"
#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "backpack/grid_square.h"
#include "backpack/item_pouch.h"
#include "cards/context_menu_button_and_cost.h"
#include "combat/enemy_catalogue.h"
#include "core/pixel_art_sprites.h"
#include "dungeon/gold.h"
#include "heroes/authored_enum.h"
#include "heroes/authored_fields.h"
#include "heroes/carving.h"
#include "heroes/curse.h"
#include "heroes/custom_descriptions.h"
#include "heroes/energy_emitter.h"
#include "heroes/item2_enum_names.h"
#include "heroes/item_part_templates.h"
#include "heroes/item_sprite_changer.h"
#include "heroes/item_script_enum_names.h"
#include "items/scripted_trigger.h"
#include "heroes/mana_stone.h"
#include "heroes/pet_effect.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item_cleansing_flame.h"
#include "heroes/special_item_cram.h"
#include "heroes/special_item_double_poison.h"
#include "heroes/special_item_montoya_blade.h"
#include "heroes/special_item_remove_status_effects.h"
#include "heroes/special_item_spawn.h"
#include "heroes/special_item_zuvizuvu.h"
#include "heroes/specific_condition_to_use.h"
#include "heroes/stackable_item.h"
#include "heroes/visual_effect_on_item_use.h"
#include "items/item2.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/json/json_folder.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "run/item_pouch_master.h"
#include "presentation/backpack_pieces.h"
#include "run/item_pouch_master_close_button.h"
#include "run/item_switcher.h"

namespace {

using authored::Fields;
using engine::OrderedJson;
using engine::Vector2;

using Records = Item2Records;

/// The picture of every pouch window's close control.
constexpr const char* kPouchCloseSprite = "backpack/pouch close";

// Takes a trigger in two spellings, a bare name or an object whose keys fill the record. Each call
// makes a new record, so two effects read from a file never share one trigger.
std::shared_ptr<Records::Trigger> ReadTrigger(const OrderedJson& json) {
  auto trigger = std::make_shared<Records::Trigger>();
  // A bare name is a trigger with every other field at its default.
  if (json.is_string()) {
    trigger->trigger = ReadEnum<Records::Trigger::ActionTrigger>(json);
    return trigger;
  }
  Fields fields(json);
  fields.ReadVectors("validEntrances", trigger->validEntrances);
  fields.Read("trigger", trigger->trigger);
  fields.ReadEnums("types", trigger->types);
  fields.ReadEnums("excludedTypes", trigger->excludedTypes);
  fields.ReadEnums("areas", trigger->areas);
  fields.Read("areaDistance", trigger->areaDistance);
  fields.Read("triggerOverrideKey", trigger->triggerOverrideKey);
  fields.Read("requiresActivation", trigger->requiresActivation);
  fields.Read("canBeUsedDuringTest", trigger->canBeUsedDuringTest);
  fields.Done();
  return trigger;
}

// Makes sure that the trigger is not null after the call: if the record gives none and the field
// holds none yet, a trigger with default fields takes its place. Combat effects, modifiers and
// scripts read through here can therefore use their trigger without a null check.
void ReadTriggerField(Fields& fields, std::shared_ptr<Records::Trigger>& trigger) {
  fields.With("trigger", [&](const OrderedJson& value) { trigger = ReadTrigger(value); });
  if (!trigger) trigger = std::make_shared<Records::Trigger>();
}

// A key left out keeps the default that the record's constructor gave it. The plain Read calls in
// the other readers follow the same rule.
std::shared_ptr<Records::ItemStatusEffect> ReadItemStatusEffect(const OrderedJson& json) {
  auto status = std::make_shared<Records::ItemStatusEffect>();
  Fields fields(json);
  fields.Read("applyRightAway", status->applyRightAway);
  fields.Read("type", status->type);
  fields.Read("length", status->length);
  fields.Read("num", status->num);
  fields.Read("source", status->source);
  fields.Read("showOnCard", status->showOnCard);
  fields.Done();
  return status;
}

// Combat effects, modifiers and the specialItemZuvizuvu script all read their effects here, so a
// key added to this function becomes available to all of them.
std::shared_ptr<Records::Effect> ReadEffect(const OrderedJson& json) {
  auto effect = std::make_shared<Records::Effect>();
  Fields fields(json);
  fields.Read("type", effect->type);
  fields.Read("value", effect->value);
  fields.Read("target", effect->target);
  fields.Read("originName", effect->originName);
  fields.Read("mathematicalType", effect->mathematicalType);
  fields.ReadRecords("itemStatusEffect", effect->itemStatusEffect, ReadItemStatusEffect);
  fields.Read("effectOverrideKey", effect->effectOverrideKey);
  fields.Done();
  return effect;
}

std::shared_ptr<Records::CombattEffect> ReadCombatEffect(const OrderedJson& json) {
  auto combatEffect = std::make_shared<Records::CombattEffect>();
  Fields fields(json);
  ReadTriggerField(fields, combatEffect->trigger);
  fields.With("effect", [&](const OrderedJson& value) { combatEffect->effect = ReadEffect(value); });
  // A missing trigger has a default to fall back on, a missing effect has not: the pointer would
  // stay null. In an item file the exception comes before the template is created.
  if (!combatEffect->effect) throw std::invalid_argument("a combat effect needs an \"effect\"");
  fields.Done();
  return combatEffect;
}

std::shared_ptr<Records::LimitedUses> ReadLimitedUses(const OrderedJson& json) {
  auto limit = std::make_shared<Records::LimitedUses>();
  Fields fields(json);
  fields.Read("type", limit->type);
  fields.Read("value", limit->value);
  fields.Done();
  return limit;
}

// The costs of items, context menu options, pets and carvings all come through this function and
// so share the same keys.
std::shared_ptr<Records::Cost> ReadCost(const OrderedJson& json) {
  auto cost = std::make_shared<Records::Cost>();
  Fields fields(json);
  fields.Read("displayAsX", cost->displayAsX);
  fields.Read("type", cost->type);
  fields.Read("baseValue", cost->baseValue);
  fields.Read("lowestAllowedValue", cost->lowestAllowedValue);
  fields.Read("source", cost->source);
  fields.Done();
  // The running value starts equal to the authored one: baseValue 2 gives currentValue 2. The line
  // must follow the reads, or it would copy the constructor's default. The lowest allowed value
  // plays no part here, so a base below it is stored as written.
  cost->currentValue = cost->baseValue;
  return cost;
}

// The option's costs are records of their own, read like the item's "costs", so the two lists have
// no record in common.
std::shared_ptr<ContextMenuButton::ContextMenuButtonAndCost> ReadContextMenuOption(const OrderedJson& json) {
  auto option = std::make_shared<ContextMenuButton::ContextMenuButtonAndCost>();
  Fields fields(json);
  fields.Read("type", option->type);
  fields.ReadRecords("costs", option->costs, ReadCost);
  fields.Read("timeToRemoveCost", option->timeToRemoveCost);
  fields.Read("useTime", option->useTime);
  fields.Read("playerAnimation", option->playerAnimation);
  fields.Done();
  return option;
}

// Reads both the entries of an item's "modifiers" list and the single modifier nested in an added
// modifier. In the nested case the modifier gets a trigger of its own, apart from the one of the
// record around it. A modifier without "effects" is accepted.
std::shared_ptr<Records::Modifier> ReadModifier(const OrderedJson& json) {
  auto modifier = std::make_shared<Records::Modifier>();
  Fields fields(json);
  fields.Read("descriptionKey", modifier->descriptionKey);
  fields.Read("triggerKey", modifier->triggerKey);
  fields.Read("triggerDisplayValue", modifier->triggerDisplayValue);
  fields.Read("descriptionDisplayValue", modifier->descriptionDisplayValue);
  ReadTriggerField(fields, modifier->trigger);
  fields.ReadRecords("effects", modifier->effects, ReadEffect);
  fields.ReadEnums("typesToModify", modifier->typesToModify);
  fields.ReadEnums("excludedTypes", modifier->excludedTypes);
  fields.ReadEnums("areasToModify", modifier->areasToModify);
  fields.Read("areaDistance", modifier->areaDistance);
  fields.Read("length", modifier->length);
  fields.Read("stackable", modifier->stackable);
  fields.Read("lengthForThisModifier", modifier->lengthForThisModifier);
  fields.Done();
  return modifier;
}

// The same keys occur here on two levels. The trigger, types, areas and length read directly
// belong to the added modifier's own record; those inside "modifier" belong to the modifier it
// carries. A key written on the wrong level fills the wrong record.
std::shared_ptr<Records::AddModifier> ReadAddModifier(const OrderedJson& json) {
  auto add = std::make_shared<Records::AddModifier>();
  Fields fields(json);
  fields.Read("descriptionKey", add->descriptionKey);
  ReadTriggerField(fields, add->trigger);
  fields.ReadEnums("typesToModify", add->typesToModify);
  fields.ReadEnums("areasToModify", add->areasToModify);
  fields.Read("areaDistance", add->areaDistance);
  fields.With("modifier", [&](const OrderedJson& value) { add->modifier = ReadModifier(value); });
  // Without this check the record would carry a null modifier, that is, nothing to add.
  if (!add->modifier) throw std::invalid_argument("an added modifier needs a \"modifier\"");
  fields.Read("lengthForThisModifier", add->lengthForThisModifier);
  fields.Done();
  return add;
}

std::shared_ptr<Records::MovementEffect> ReadMovementEffect(const OrderedJson& json) {
  auto movement = std::make_shared<Records::MovementEffect>();
  Fields fields(json);
  fields.Read("descriptionKey", movement->descriptionKey);
  ReadTriggerField(fields, movement->trigger);
  fields.ReadEnums("itemsToMove", movement->itemsToMove);
  fields.Read("areaDistance", movement->areaDistance);
  // The vector is stored as written. Unlike the cells in ReadShape, its second number is not
  // negated here.
  fields.ReadVector("movementAmount", movement->movementAmount);
  fields.Read("rotationAmount", movement->rotationAmount);
  fields.Read("movementVariety", movement->movementVariety);
  fields.Read("movementType", movement->movementType);
  fields.Read("movementLength", movement->movementLength);
  fields.Done();
  return movement;
}

std::shared_ptr<Records::EnergyEffect> ReadEnergyEffect(const OrderedJson& json) {
  auto energy = std::make_shared<Records::EnergyEffect>();
  Fields fields(json);
  fields.Read("descriptionKey", energy->descriptionKey);
  ReadTriggerField(fields, energy->trigger);
  fields.Read("energiesToEffect", energy->energiesToEffect);
  fields.Read("worksWithForeignCurrentEnergyBall", energy->worksWithForeignCurrentEnergyBall);
  fields.Read("effect", energy->effect);
  fields.Read("num2", energy->num2);
  fields.Read("value", energy->value);
  fields.Read("specialMovementToApply", energy->specialMovementToApply);
  // This is a list of vectors, whereas the movementAmount of a movement effect is a single one.
  fields.ReadVectors("specialMovementAmount", energy->specialMovementAmount);
  fields.Read("specialMovementType", energy->specialMovementType);
  fields.Read("applyRotation", energy->applyRotation);
  fields.Read("movementType", energy->movementType);
  fields.Read("rotationAmount", energy->rotationAmount);
  fields.Done();
  return energy;
}

/// Names of created items, one list per create effect, resolved once the whole folder is read.
using CreatedNames = std::vector<std::vector<std::string>>;
using Pending = std::vector<std::function<void(const std::map<std::string, engine::GameObject*>&)>>;

// Leaves create->itemsToCreate unfilled, because the named items may stand in files that have not
// been read yet. The names go to createdNames instead, and BindCreatedItems turns them into
// template pointers at the end of the load.
std::shared_ptr<Records::CreateEffect> ReadCreateEffect(const OrderedJson& json, CreatedNames& createdNames) {
  auto create = std::make_shared<Records::CreateEffect>();
  Fields fields(json);
  ReadTriggerField(fields, create->trigger);
  fields.Read("createType", create->createType);
  fields.ReadEnums("areasToCreateTheItem", create->areasToCreateTheItem);
  fields.Read("areaDistance", create->areaDistance);
  fields.Read("skippable", create->skippable);
  fields.Read("allowNonStandard", create->allowNonStandard);
  // A list is added even when the effect names no items, so that list number i belongs to create
  // effect number i. The reference stays valid because nothing else is appended to createdNames
  // before this function returns; another emplace_back could move the lists.
  std::vector<std::string>& names = createdNames.emplace_back();
  fields.With("itemsToCreate", [&](const OrderedJson& value) { names = Fields::List(value).get<std::vector<std::string>>(); });
  fields.ReadEnums("typesToCreate", create->typesToCreate);
  fields.ReadEnums("raritiesToCreate", create->raritiesToCreate);
  fields.Read("descriptor", create->descriptor);
  fields.Read("luckBonus", create->luckBonus);
  fields.Read("numberToCreate", create->numberToCreate);
  fields.Done();
  return create;
}

/// The item's own fields.
void ReadItem2(Fields& fields, Item2& item, CreatedNames& createdNames) {
  // Works on the record it is handed: a fresh one for the item itself, or a copy of the item's
  // record for a form, where a key left out keeps the item's value. Done() is left to the caller,
  // since in an item file the same Fields also serves the components and scripts read later.
  fields.Read("oneOfAKindType", item.oneOfAKindType);
  fields.Read("isStandardOnlyAfterUnlock", item.isStandardOnlyAfterUnlock);
  fields.Read("quickGameAvailabilityType", item.quickGameAvailabilityType);
  fields.Read("storyModeAvailabilityType", item.storyModeAvailabilityType);
  fields.Read("isStandard", item.isStandard);
  fields.Read("canBeSpawnedStandardEver", item.canBeSpawnedStandardEver);
  fields.Read("isInAtlas", item.isInAtlas);
  fields.ReadEnums("itemType", item.itemType);
  fields.ReadEnums("itemGroupings", item.itemGroupings);
  fields.ReadEnums("spawnGroupings", item.spawnGroupings);
  fields.Read("hideRarity", item.hideRarity);
  fields.Read("rarity", item.rarity);
  fields.Read("originalCost", item.originalCost);
  fields.Read("playType", item.playType);
  fields.ReadRecords("costs", item.costs, ReadCost);
  fields.Read("charges", item.charges);
  fields.Read("currentCharges", item.currentCharges);
  fields.Read("playerAnimation", item.playerAnimation);
  fields.Read("soundEffect", item.soundEffect);
  fields.Read("moveArea", item.moveArea);
  fields.Read("mustBePlacedOnItemType", item.mustBePlacedOnItemType);
  fields.Read("mustBePlacedOnItemTypeInCombat", item.mustBePlacedOnItemTypeInCombat);
  fields.Read("moveDistance", item.moveDistance);
  fields.Read("showTextForMovement", item.showTextForMovement);
  fields.ReadEnums("validForCharacters", item.validForCharacters);
  fields.ReadRecords("combatEffects", item.combatEffects, ReadCombatEffect);
  fields.ReadRecords("usesLimits", item.usesLimits, ReadLimitedUses);
  // The lambda brings createdNames along, because the record reader is handed only the json. If
  // only the second of two create effects names items, createdNames ends as one empty list
  // followed by one filled list.
  fields.ReadRecords("createEffects", item.createEffects,
                     [&](const OrderedJson& json) { return ReadCreateEffect(json, createdNames); });
  fields.ReadRecords("modifiers", item.modifiers, ReadModifier);
  fields.ReadRecords("movementEffects", item.movementEffects, ReadMovementEffect);
  fields.ReadRecords("addModifiers", item.addModifiers, ReadAddModifier);
  fields.ReadRecords("energyEffects", item.energyEffects, ReadEnergyEffect);
  fields.ReadRecords("activeItemStatusEffects", item.activeItemStatusEffects, ReadItemStatusEffect);
  fields.ReadRecords("contextMenuOptions", item.contextMenuOptions, ReadContextMenuOption);
}

std::vector<std::string> ReadNames(const OrderedJson& value) { return Fields::List(value).get<std::vector<std::string>>(); }

/// The hero components an item may carry, read before the template is made.
/// One contents grid of a pouch: its squares and the place of its close control, as [column,
/// row] with rows counting down.
struct PouchWindow {
  // Not empty once ReadPouch has accepted the window.
  std::vector<Vector2> squares;
  // Stays empty when the file gives no "closeControl"; MakePouchContents then builds none.
  std::optional<Vector2> closeControl;
};

// Holds what the file says about the optional components until a template exists to carry them. An
// empty optional makes AddHeroComponents leave that component out. The pouch windows stand beside
// the pouch because each becomes a template of its own, which must not be made while the file is
// still being read.
struct HeroComponents {
  std::optional<ManaStone> manaStone;
  std::optional<PetItem2> petItem;
  std::optional<Carving> carving;
  std::optional<Curse> curse;
  std::optional<CustomDescriptions> customDescriptions;
  std::optional<EnergyEmitter> energyEmitter;
  std::optional<PetEffect> petEffect;
  std::optional<ItemPouch> itemPouch;
  std::optional<StackableItem> stackable;
  /// A gold pile's amount.
  std::optional<int> gold;
  std::optional<ItemSpriteChanger> spriteChanger;
  std::optional<VisualEffectOnItemUse> visualEffectOnItemUse;
  /// Each possible contents grid of the pouch.
  std::vector<PouchWindow> pouchWindows;
};

/// A pouch's own fields and its contents grids, read into `pouch` and `windows`.
void ReadPouch(const OrderedJson& json, ItemPouch& pouch, std::vector<PouchWindow>& windows) {
  // Only reads; AddPouch does the building. Both item files and ItemTemplateReader::ReadItemPouch
  // come through here, so a pouch is written the same way in both places.
  Fields pouchFields(json);
  pouchFields.With("pouchPrefabs", [&](const OrderedJson& list) {
    for (const auto& contents : Fields::List(list)) {
      Fields contentsFields(contents);
      // Use this reference only within the current turn of the loop, since the next emplace_back
      // may move the windows.
      PouchWindow& window = windows.emplace_back();
      contentsFields.ReadVectors("squares", window.squares);
      if (window.squares.empty()) throw std::invalid_argument("a pouch's contents need \"squares\"");
      // Has() is asked first because emplace() makes the value before ReadVector runs. Without the
      // check, a window that gives no close control would still get a filled optional and so a
      // control.
      if (contentsFields.Has("closeControl")) contentsFields.ReadVector("closeControl", window.closeControl.emplace());
      contentsFields.Done();
    }
  });
  // Turns a sprite name into the sprite itself. A key left out leaves the pouch's field as it was.
  auto sprite = [&](const char* key, engine::SpritePtr& field) {
    pouchFields.With(key, [&](const OrderedJson& name) { field = PixelArtSprites::Get(name.get<std::string>()); });
  };
  sprite("backgroundSprite", pouch.backgroundSprite);
  sprite("openSprite", pouch.openSprite);
  sprite("closedSprite", pouch.closedSprite);
  pouchFields.ReadEnums("allowedTypes", pouch.allowedTypes);
  pouchFields.Done();
}

// Fills the holder key by key and touches no template. Apart from the pet effect, a handler makes
// the optional's value as soon as its key is there, so an object with few keys still gives a
// component, with its own defaults for the rest. The blocks do not depend on each other's order,
// because none reads what another wrote.
HeroComponents ReadHeroComponents(Fields& fields) {
  HeroComponents read;
  fields.With("manaStone", [&](const OrderedJson& json) {
    ManaStone& stone = read.manaStone.emplace();
    Fields stoneFields(json);
    stoneFields.Read("maxPower", stone.maxPower);
    stoneFields.Read("startingPower", stone.startingPower);
    stoneFields.Done();
    // A startingPower of -1 means that the stone starts full: with maxPower 5 it gives
    // currentPower 5, while a startingPower of 0 is kept and gives an empty stone. Both keys must
    // be read before this line. A startingPower above maxPower is not cut down.
    stone.currentPower = stone.startingPower == -1 ? stone.maxPower : stone.startingPower;
  });
  fields.With("petItem", [&](const OrderedJson& json) {
    PetItem2& pet = read.petItem.emplace();
    Fields petFields(json);
    petFields.Read("maxHealth", pet.maxHealth);
    // Health takes the maximum before "health" is read, so a file needs that key only for a pet
    // that starts with another value. A maxHealth of 20 alone gives health 20; with "health" 12 it
    // gives 12. In the other order this line would overwrite the authored number.
    pet.health = pet.maxHealth;
    petFields.Read("health", pet.health);
    petFields.Read("APperTurn", pet.APperTurn);
    // No key sets currentAP. The pet starts with the points of one turn, so APperTurn 2 gives
    // currentAP 2.
    pet.currentAP = pet.APperTurn;
    petFields.ReadRecords("summoningCosts", pet.summoningCosts, ReadCost);
    petFields.ReadRecords("summoningEffects", pet.summoningEffects, ReadCombatEffect);
    petFields.ReadRecords("defaultCombatEffects", pet.defaultCombatEffects, ReadCombatEffect);
    petFields.Done();
  });
  fields.With("carving", [&](const OrderedJson& json) {
    Carving& carving = read.carving.emplace();
    Fields carvingFields(json);
    carvingFields.ReadRecords("summoningCosts", carving.summoningCosts, ReadCost);
    carvingFields.Done();
  });
  fields.With("curse", [&](const OrderedJson& json) {
    Curse& curse = read.curse.emplace();
    Fields curseFields(json);
    curseFields.Read("type", curse.type);
    curseFields.Read("size", curse.size);
    curseFields.Read("difficulty", curse.difficulty);
    curseFields.Done();
  });
  fields.With("customDescriptions", [&](const OrderedJson& json) {
    CustomDescriptions& custom = read.customDescriptions.emplace();
    Fields customFields(json);
    customFields.Read("flavorTextKey", custom.flavorTextKey);
    customFields.With("descriptions", [&](const OrderedJson& list) {
      Fields::Each(list, [&](const OrderedJson& entry, size_t) {
        CustomDescriptions::Description& line = custom.descriptions.emplace_back();
        Fields lineFields(entry);
        // Unlike ReadTriggerField, this puts no default trigger in place: a line without the key
        // keeps what its constructor gave it.
        lineFields.With("trigger", [&](const OrderedJson& value) { line.trigger = ReadTrigger(value); });
        lineFields.ReadEnums("validForCharacters", line.validForCharacters);
        lineFields.Read("triggerToOverrideName", line.triggerToOverrideName);
        lineFields.Read("triggerName", line.triggerName);
        lineFields.Read("description", line.description);
        lineFields.Read("valueType", line.valueType);
        lineFields.Read("value", line.value);
        lineFields.Read("requireCertainRotation", line.requireCertainRotation);
        lineFields.Read("zRotation", line.zRotation);
        lineFields.Done();
      });
    });
    customFields.Done();
  });
  fields.With("energyEmitter", [&](const OrderedJson& json) {
    EnergyEmitter& emitter = read.energyEmitter.emplace();
    Fields emitterFields(json);
    emitterFields.Read("type", emitter.type);
    emitterFields.Read("maxHeat", emitter.maxHeat);
    emitterFields.ReadEnums("filteredItemTypes", emitter.filteredItemTypes);
    emitterFields.Read("value", emitter.value);
    emitterFields.Read("energyValueType", emitter.energyValueType);
    emitterFields.ReadVectors("acceptableEntraces", emitter.acceptableEntraces);
    emitterFields.With("sprites", [&](const OrderedJson& names) {
      // The sprites keep the order of the names in the file.
      for (const std::string& name : ReadNames(names)) emitter.sprites.push_back(PixelArtSprites::Get(name));
    });
    emitterFields.Read("heldCharge", emitter.heldCharge);
    emitterFields.Read("playable", emitter.playable);
    emitterFields.Read("toggle", emitter.toggle);
    emitterFields.Read("requiredDistance", emitter.requiredDistance);
    emitterFields.Read("usesPerCharge", emitter.usesPerCharge);
    emitterFields.Read("ignoreCostsOnOverheat", emitter.ignoreCostsOnOverheat);
    emitterFields.Done();
  });
  fields.With("petEffect", [&](const OrderedJson& json) {
    Fields petEffectFields(json);
    petEffectFields.With("possibleAttack", [&](const OrderedJson& attack) {
      // The optional is made in the inner handler, so a "petEffect" object without a
      // "possibleAttack" adds no component. The attack goes through the enemy catalogue's reader
      // and is therefore written in the form used there.
      read.petEffect.emplace().possibleAttack = EnemyCatalogue::ReadPossibleAttack("pet effect", attack);
    });
    petEffectFields.Done();
  });
  fields.With("itemPouch", [&](const OrderedJson& json) { ReadPouch(json, read.itemPouch.emplace(), read.pouchWindows); });
  fields.With("gold", [&](const OrderedJson& json) {
    Fields goldFields(json);
    // A pile without an "amount" holds 1, because emplace(1) sets that value before Read can
    // replace it.
    goldFields.Read("amount", read.gold.emplace(1));
    goldFields.Done();
  });
  fields.With("stackable", [&](const OrderedJson& json) {
    StackableItem& stack = read.stackable.emplace();
    Fields stackFields(json);
    stackFields.Read("amount", stack.amount);
    stackFields.With("fakePrefab", [&](const OrderedJson& name) {
      // The part templates have to be registered before the lookup in the next step. That lookup
      // happens at once and not through the pending list, so "fakePrefab" cannot count on an item
      // whose file is read later, and a name that is not found refuses the file.
      ItemPartTemplates::RegisterAll();
      stack.fakePrefab = engine::Templates::Get(name.get<std::string>());
      if (!stack.fakePrefab) throw std::invalid_argument("no template \"" + name.get<std::string>() + "\"");
    });
    stackFields.Done();
  });
  fields.With("spriteChanger", [&](const OrderedJson& json) {
    ItemSpriteChanger& changer = read.spriteChanger.emplace();
    Fields changerFields(json);
    changerFields.Read("mode", changer.mode);
    changerFields.Read("plusOne", changer.plusOne);
    changerFields.With("sprites", [&](const OrderedJson& names) {
      Fields::Each(names, [&](const OrderedJson& name, size_t) {
        changer.sprites.push_back(PixelArtSprites::Get(name.get<std::string>()));
      });
    });
    // With an empty list ItemSpriteChanger::Update would return before every swap and the
    // component would do nothing.
    if (changer.sprites.empty()) throw std::invalid_argument("a sprite changer needs \"sprites\"");
    changerFields.Done();
  });
  fields.With("visualEffectOnItemUse", [&](const OrderedJson& json) {
    VisualEffectOnItemUse& effect = read.visualEffectOnItemUse.emplace();
    Fields effectFields(json);
    effectFields.Read("effectType", effect.effectType);
    effectFields.With("textKeys", [&](const OrderedJson& keys) {
      Fields::Each(keys, [&](const OrderedJson& key, size_t) { effect.textKeys.push_back(key.get<std::string>()); });
    });
    effectFields.Done();
  });
  return read;
}

/// A pouch's contents grid: its window (the background behind the squares), one pouch square
/// per cell, each with its entry in the cell index, and the close control. Squares stand on
/// whole coordinates around the window's centre.
engine::GameObject* MakePouchContents(const std::string& name, const PouchWindow& read, const engine::SpritePtr& background) {
  // Builds the grid as a template of its own, not as a child of the item. The entries of
  // window->gridSquares follow the order of read.squares, so entry i is the square of cell i.
  engine::GameObject* contents = engine::Templates::Create(name);
  auto* renderer = contents->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = background;
  auto* window = contents->AddComponent<ItemPouchMaster>();
  window->spriteRenderer = renderer;
  if (read.closeControl) {
    // In front of the window, so that a press there reaches it and not the squares.
    engine::GameObject* close = engine::GameObject::Create("Close", &contents->transform());
    // Rows count down in the file while y counts up here, so a control at [2, 1] stands at (2,
    // -1).
    close->transform().SetLocalPosition({read.closeControl->x, -read.closeControl->y, -0.1f});
    auto* closeRenderer = close->AddComponent<engine::SpriteRenderer>();
    closeRenderer->sprite = PixelArtSprites::Get(kPouchCloseSprite);
    closeRenderer->sortingOrder = 1;
    // The sprite must be set before this line, because the click area takes its size from the
    // drawn picture.
    close->AddComponent<engine::BoxCollider2D>()->SetSize(closeRenderer->drawnSize());
    close->AddComponent<PouchCloseClick>()->spriteRenderer = closeRenderer;
    close->AddComponent<ItemPouchMasterCloseButton>();
  }
  for (const Vector2& cell : read.squares) {
    engine::GameObject* go = engine::GameObject::Create("Pouch square", &contents->transform());
    go->tag = "GridSquare";
    // The cell [1, 2] lands at (1, -2). Unlike ReadShape, this computes no centre: the file's [0,
    // 0] is the centre of the window, and cells to the left of it or above it need negative
    // numbers.
    go->transform().SetLocalPosition({cell.x, -cell.y, 0});
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<GridObject>()->type = GridObject::Type::grid;
    go->AddComponent<engine::SpriteRenderer>();
    window->gridSquares.emplace_back(go->AddComponent<GridSquare>());
  }
  return contents;
}

// Puts the pouch on the root and makes one contents template for each window, in file order. Their
// names are built from the root's name and count from 0, as in "Bag contents 0" and "Bag contents
// 1", so the root must already have its name. All windows get the pouch's own background. Without
// windows the pouch is still added, with no contents made here.
ItemPouch& AddPouch(const ItemPouch& read, const std::vector<PouchWindow>& windows, engine::GameObject& root) {
  auto* pouch = root.AddComponent<ItemPouch>(read);
  for (size_t i = 0; i < windows.size(); ++i) {
    pouch->pouchPrefabs.emplace_back(MakePouchContents(root.name + " contents " + std::to_string(i), windows[i], pouch->backgroundSprite));
  }
  return *pouch;
}

// Copies the components that were read onto the root and links them to the item. The item must
// already be on the root with its itemMovement set, because a stack takes that pointer as it
// stands at this moment; ReadTemplate makes the link before it calls this.
void AddHeroComponents(const HeroComponents& read, engine::GameObject& root, Item2& item) {
  if (read.manaStone) root.AddComponent<ManaStone>(*read.manaStone);
  if (read.petItem) {
    auto* pet = root.AddComponent<PetItem2>(*read.petItem);
    // The pet and the item point at each other. The links are made on the component that was
    // added, since the one read from the file is only a source for the copy.
    pet->myItem = &item;
    item.petItem = pet;
  }
  if (read.carving) root.AddComponent<Carving>(*read.carving);
  if (read.curse) root.AddComponent<Curse>(*read.curse);
  if (read.customDescriptions) root.AddComponent<CustomDescriptions>(*read.customDescriptions);
  // The item keeps a pointer to its emitter, so adding the component alone would not be enough.
  if (read.energyEmitter) item.energyEmitter = root.AddComponent<EnergyEmitter>(*read.energyEmitter);
  if (read.petEffect) root.AddComponent<PetEffect>(*read.petEffect);
  if (read.stackable) {
    auto* stack = root.AddComponent<StackableItem>(*read.stackable);
    stack->item = &item;
    stack->itemMovement = item.itemMovement;
  }
  if (read.gold) root.AddComponent<Gold>()->amount = *read.gold;
  if (read.spriteChanger) root.AddComponent<ItemSpriteChanger>(*read.spriteChanger);
  if (read.visualEffectOnItemUse) root.AddComponent<VisualEffectOnItemUse>(*read.visualEffectOnItemUse);
  // The pouch also needs its windows built, hence the detour through AddPouch.
  if (read.itemPouch) AddPouch(*read.itemPouch, read.pouchWindows, root);
}

// ---- item scripts and use conditions ----

/// Adds a component read from the file to the template; template names it holds are bound once
/// the whole folder is read.
using AddComponent = std::function<void(engine::GameObject& root, Pending& pending)>;

template <class Component>
AddComponent Adding(Component read) {
  // The closure owns the component that was read and builds another from it on the root, so the
  // component type has to be copyable. Pending stays unused, as these components name no
  // templates.
  return [read = std::move(read)](engine::GameObject& root, Pending&) { root.AddComponent<Component>(read); };
}

/// Fills `field` with the templates of these names once all are read: items first, then the
/// engine's own templates.
void BindTemplates(Pending& pending, std::vector<engine::Ref<engine::GameObject>>& field, std::vector<std::string> names) {
  // Only the address of the field is captured, so the component that owns it must still exist when
  // LoadAll runs the pending list. The names are moved into the closure because the parameter ends
  // with this call.
  pending.push_back([&field, names = std::move(names)](const auto& loaded) {
    for (const auto& name : names) {
      // An item of the folder wins over an engine template of the same name. Order and repeats are
      // kept: the names A, B, A give three entries. An unknown name is logged and adds no entry,
      // so the entries behind it move up one place and no longer stand at their index in the file.
      const auto it = loaded.find(name);
      if (it != loaded.end()) field.emplace_back(it->second);
      else if (engine::Templates::Has(name)) field.emplace_back(engine::Templates::Get(name));
      else engine::Debug::LogError("Item templates: a script names no template \"" + name + "\"");
    }
  });
}

/// A script with template names: the names are bound to the added component's field.
template <class Script>
AddComponent AddingWithTemplates(Script read, std::vector<engine::Ref<engine::GameObject>> Script::*field,
                                 std::vector<std::string> names) {
  return [read = std::move(read), field, names = std::move(names)](engine::GameObject& root, Pending& pending) {
    // The member pointer is applied to the component just added. Binding to the captured script
    // instead would leave the one on the template without its templates.
    Script* script = root.AddComponent<Script>(read);
    BindTemplates(pending, script->*field, names);
  };
}

/// The fields every script has.
template <class Script>
Script ReadScriptBase(Fields& fields) {
  // Returns the concrete class, so the caller can go on reading that class's own keys from the
  // same Fields. Done() is left to ReadSpecialItem for that reason.
  Script script;
  ReadTriggerField(fields, script.trigger);
  fields.Read("target", script.target);
  fields.Read("description", script.description);
  fields.Read("value", script.value);
  return script;
}

/// One entry of "specialItems": "script" names the class; then the fields of every script and
/// those of that class.
AddComponent ReadSpecialItem(const OrderedJson& json) {
  Fields fields(json);
  std::string kind;
  // This key comes first because it decides which further keys are read. Without it the kind stays
  // empty, matches no class and ends in the exception of the last branch.
  fields.Read("script", kind);
  std::vector<std::string> names;
  // Collects template names as plain text. Only the kinds that hold templates call it, each with
  // its own key, and they hand the result to AddingWithTemplates.
  auto readNames = [&](const char* key) {
    fields.With(key, [&](const OrderedJson& value) { names = ReadNames(value); });
  };
  AddComponent add;
  if (kind == "SpecialItemDoublePoison") {
    add = Adding(ReadScriptBase<SpecialItemDoublePoison>(fields));
  } else if (kind == "SpecialItemRemoveStatusEffects") {
    add = Adding(ReadScriptBase<SpecialItemRemoveStatusEffects>(fields));
  } else if (kind == "SpecialItemCleansingFlame") {
    add = Adding(ReadScriptBase<SpecialItemCleansingFlame>(fields));
  } else if (kind == "SpecialItemMontoyaBlade") {
    auto script = ReadScriptBase<SpecialItemMontoyaBlade>(fields);
    fields.Read("area", script.area);
    add = Adding(std::move(script));
  } else if (kind == "SpecialItemCram") {
    auto script = ReadScriptBase<SpecialItemCram>(fields);
    // The word is looked up among the names of this field's own enumeration. The same key "type"
    // thus takes "piston" or "bouncer" here, and words such as "redrawHand" in the branch for
    // SpecialItemVuzi.
    fields.Read("type", script.type);
    fields.ReadEnums("areas", script.areas);
    fields.Read("areaDistance", script.areaDistance);
    fields.Read("directionalOverride", script.directionalOverride);
    fields.Read("overrideDirection", script.overrideDirection);
    add = Adding(std::move(script));
  } else if (kind == "SpecialItemVuzi") {
    auto script = ReadScriptBase<SpecialItemVuzi>(fields);
    fields.Read("type", script.type);
    add = Adding(std::move(script));
  } else if (kind == "SpecialItemSpawn") {
    auto script = ReadScriptBase<SpecialItemSpawn>(fields);
    readNames("rewardItems");
    add = AddingWithTemplates(std::move(script), &SpecialItemSpawn::rewardItems, std::move(names));
  } else if (kind == "SpecialItemUnique") {
    auto script = ReadScriptBase<SpecialItemUnique>(fields);
    fields.Read("type", script.type);
    readNames("prefabs");
    add = AddingWithTemplates(std::move(script), &SpecialItemUnique::prefabs, std::move(names));
  } else if (kind == "specialItemZuvizuvu") {
    // This class name starts with a small letter and the comparison is exact, so a file has to
    // write it in just this way.
    auto script = ReadScriptBase<specialItemZuvizuvu>(fields);
    // No effect is demanded here, in contrast to ReadCombatEffect: without the key the script
    // keeps its own default.
    fields.With("effect", [&](const OrderedJson& value) { script.effect = ReadEffect(value); });
    add = Adding(std::move(script));
  } else {
    throw std::invalid_argument("script: unknown script \"" + kind + "\"");
  }
  // One call serves all branches, after the keys of the chosen class have been read.
  fields.Done();
  return add;
}

/// One entry of "conditions".
AddComponent ReadCondition(const OrderedJson& json) {
  // One class covers all conditions, so the same keys are read whatever the conditionType says.
  // Nothing here checks that a key has a meaning for the chosen type.
  SpecificConditionToUse condition;
  Fields fields(json);
  fields.Read("canAlsoBeOnEmptySpace", condition.canAlsoBeOnEmptySpace);
  fields.Read("conditionType", condition.conditionType);
  fields.Read("conditionTime", condition.conditionTime);
  fields.Read("statusEffectType", condition.statusEffectType);
  fields.Read("areaDistance", condition.areaDistance);
  fields.ReadEnums("itemAreas", condition.itemAreas);
  fields.ReadEnums("itemTypes", condition.itemTypes);
  fields.Read("value", condition.value);
  fields.Read("explanationKey", condition.explanationKey);
  fields.Read("cardKey", condition.cardKey);
  fields.Done();
  return Adding(std::move(condition));
}

/// One entry of "scriptedTriggers": the condition on which the item's whenScripted behaviours fire.
AddComponent ReadScriptedTrigger(const OrderedJson& json) {
  ScriptedTrigger scripted;
  Fields fields(json);
  fields.Read("triggerKey", scripted.triggerKey);
  fields.Read("secondTriggerKey", scripted.secondTriggerKey);
  fields.ReadEnums("itemTypes", scripted.itemTypes);
  // Two different enumerations are filled from keys that look alike. "scriptedTriggerType" takes
  // the names listed in item_script_enum_names.h, such as "whenXMana"; "triggerType" has a type of
  // its own.
  fields.Read("triggerType", scripted.triggerType);
  fields.Read("scriptedTriggerType", scripted.scriptedTriggerType);
  fields.Read("showProgress", scripted.showProgress);
  fields.Read("onlyInCombat", scripted.onlyInCombat);
  fields.Read("recursive", scripted.recursive);
  fields.Read("recursiveUsesCosts", scripted.recursiveUsesCosts);
  fields.Read("triggerValueType", scripted.triggerValueType);
  fields.Read("triggerValue", scripted.triggerValue);
  fields.Done();
  return Adding(std::move(scripted));
}

/// The scripts, conditions and scripted triggers of the file, in order.
std::vector<AddComponent> ReadScripts(Fields& fields) {
  // The result holds functions and not components, because there is no root to add them to yet.
  std::vector<AddComponent> read;
  // This table fixes the order of the result: special items, then conditions, then scripted
  // triggers, whatever the order of the keys in the file. Within one key the file's order holds,
  // and ReadTemplate adds the components in the order of the result. Another kind of list needs a
  // row here and a reader with this signature.
  const std::pair<const char*, AddComponent (*)(const OrderedJson&)> kinds[] = {
      {"specialItems", ReadSpecialItem}, {"conditions", ReadCondition}, {"scriptedTriggers", ReadScriptedTrigger}};
  for (const auto& [key, reader] : kinds) {
    fields.With(key, [&, reader = reader](const OrderedJson& value) {
      Fields::Each(value, [&](const OrderedJson& entry, size_t) { read.push_back(reader(entry)); });
    });
  }
  return read;
}

/// The cells an item covers and the cells its effect area marks, both read as [column, row] with
/// rows counting down and both given from the centre of the covered cells' bounds.
struct Shape {
  std::vector<Vector2> cells;
  std::vector<Vector2> effectArea;
};

Shape ReadShape(Fields& fields) {
  // Without a "shape" key the item covers the single cell [0, 0], and without an "effectArea" key
  // it marks no cells.
  Shape shape{{{0, 0}}, {}};
  std::vector<Vector2>& cells = shape.cells;
  fields.ReadVectors("shape", cells);
  fields.ReadVectors("effectArea", shape.effectArea);
  // An empty "shape" list ends here, before cells[0] is used below.
  if (cells.empty()) throw std::invalid_argument("shape: an item covers at least one cell");
  float minX = cells[0].x, maxX = minX, minY = cells[0].y, maxY = minY;
  for (const Vector2& cell : cells) {
    minX = std::min(minX, cell.x), maxX = std::max(maxX, cell.x);
    minY = std::min(minY, cell.y), maxY = std::max(maxY, cell.y);
  }
  // This is the middle of the bounds, not the average of the cells. The shape [0, 0], [0, 1], [1,
  // 1] spans 0 to 1 both ways, so its middle is (0.5, 0.5). The effect area does not widen the
  // bounds.
  const Vector2 middle{(minX + maxX) / 2, (minY + maxY) / 2};
  // Both lists move by the same middle, so the marks keep their place beside the item, and the
  // subtraction in y also turns rows that count down into heights that count up. In the shape
  // above, [0, 0] becomes (-0.5, 0.5) and [1, 1] becomes (0.5, -0.5). A marked cell [2, 1] becomes
  // (1.5, -0.5), one unit to the right of the latter.
  for (auto* list : {&cells, &shape.effectArea}) {
    for (Vector2& cell : *list) cell = {cell.x - middle.x, middle.y - cell.y};
  }
  return shape;
}

/// Binds the items a record's create effects name once all are read. The template's item holds
/// copies of the records read, so the names bind to those.
void BindCreatedItems(Item2& item, const CreatedNames& createdNames, Pending& pending) {
  // The index runs over createdNames but is also used on item.createEffects, so there may not be
  // more lists than effects. ReadCreateEffect keeps the two in step by adding a list on every
  // call.
  for (size_t i = 0; i < createdNames.size(); ++i) {
    if (createdNames[i].empty()) continue;
    // The closure shares ownership of the effect, so the record lives until its names are
    // resolved, whatever happens to the item's list.
    pending.push_back([create = item.createEffects[i], names = createdNames[i]](const auto& loaded) {
      for (const auto& name : names) {
        // Only items of the folder are found here; there is no second look among the engine's
        // templates as in BindTemplates. An unknown name is logged and skipped, and the effect
        // keeps its other items.
        const auto it = loaded.find(name);
        if (it != loaded.end()) create->itemsToCreate.emplace_back(it->second);
        else engine::Debug::LogError("Item templates: no item \"" + name + "\" to create");
      }
    });
  }
}

/// The forms of an item with several: each form's record is the item's own with the fields the
/// form gives in place of the item's.
struct SwitcherRead {
  struct Form {
    float changeNumber = 0;
    engine::SpritePtr sprite;
    Item2 record;
    CreatedNames createdNames;
  };
  ItemSwitcher::ChangeCondition changeCondition = ItemSwitcher::ChangeCondition::Rotation;
  std::vector<Form> forms;
};

// The base must be the finished record of the item, as each form is copied from it. The result is
// empty when the file has no "itemSwitcher", and the item then gets no switcher.
std::optional<SwitcherRead> ReadItemSwitcher(Fields& fields, const Item2& base) {
  std::optional<SwitcherRead> read;
  fields.With("itemSwitcher", [&](const OrderedJson& json) {
    SwitcherRead& switcher = read.emplace();
    Fields switcherFields(json);
    switcherFields.Read("changeCondition", switcher.changeCondition);
    switcherFields.With("item2Changes", [&](const OrderedJson& list) {
      Fields::Each(list, [&](const OrderedJson& entry, size_t) {
        // The form starts as a copy of the item's record, so "alternateItem" only needs the fields
        // that differ: if the item has charges 3 and the form gives only a playType, the form has
        // charges 3 too. A form without "alternateItem" keeps the whole record. The list of
        // created names starts empty and takes only the names that the form itself gives.
        SwitcherRead::Form& form = switcher.forms.emplace_back(SwitcherRead::Form{0, {}, base, {}});
        Fields formFields(entry);
        formFields.Read("changeNumber", form.changeNumber);
        formFields.With("sprite", [&](const OrderedJson& name) { form.sprite = PixelArtSprites::Get(name.get<std::string>()); });
        formFields.With("alternateItem", [&](const OrderedJson& record) {
          Fields recordFields(record);
          ReadItem2(recordFields, form.record, form.createdNames);
          recordFields.Done();
        });
        formFields.Done();
      });
    });
    // Checked after the list has been read, so a missing "item2Changes" and an empty one are both
    // refused.
    if (switcher.forms.empty()) throw std::invalid_argument("an item switcher needs \"item2Changes\"");
    switcherFields.Done();
  });
  return read;
}

/// Each form's template ("<item> Variant <n>", which names the same item) and the switcher.
void AddItemSwitcher(const SwitcherRead& read, engine::GameObject& root, Pending& pending) {
  auto* switcher = root.AddComponent<ItemSwitcher>();
  switcher->changeCondition = read.changeCondition;
  for (size_t i = 0; i < read.forms.size(); ++i) {
    const SwitcherRead::Form& form = read.forms[i];
    // The index starts at 0 and the names at 1, so the first form of "Lamp" is "Lamp Variant 1".
    // The object gets an Item2 and no collider, renderer or movement. It is not entered among the
    // loaded items, so LoadAll does not return it.
    engine::GameObject* formTemplate = engine::Templates::Create(root.name + " Variant " + std::to_string(i + 1));
    auto* record = formTemplate->AddComponent<Item2>(form.record);
    // The names are bound to the record on the form's template, because that is the one the
    // switcher points to.
    BindCreatedItems(*record, form.createdNames, pending);
    switcher->item2Changes.push_back({form.sprite, form.changeNumber, record});
  }
}

/// The template of one file; nothing is made unless the whole file reads.
engine::GameObject* ReadTemplate(const OrderedJson& json, const std::map<std::string, engine::GameObject*>& loaded,
                                 Pending& pending) {
  // Runs in two halves. Up to Done() it only fills local values, and the pending list is not
  // handed to any reader, so a file that fails there leaves no callback behind that refers to a
  // template. From Templates::Create on, it builds from those values.
  Fields fields(json);
  std::string name;
  fields.Read("name", name);
  if (name.empty()) throw std::invalid_argument("an item needs a \"name\"");
  // Of two files with the same name the one read first stays and the later one is refused.
  if (loaded.contains(name)) throw std::invalid_argument("another file already defines \"" + name + "\"");
  // The path follows from the name: "Bread" gives "items/Bread", unless a "sprite" key replaces
  // it.
  std::string sprite = "items/" + name;
  fields.Read("sprite", sprite);
  const Shape shape = ReadShape(fields);
  const std::vector<Vector2>& cells = shape.cells;
  Item2 read;
  CreatedNames createdNames;
  ReadItem2(fields, read, createdNames);
  const HeroComponents heroComponents = ReadHeroComponents(fields);
  const std::vector<AddComponent> scripts = ReadScripts(fields);
  // This has to come after ReadItem2, which fills the record that the forms start from.
  const std::optional<SwitcherRead> switcher = ReadItemSwitcher(fields, read);
  fields.Done();

  engine::GameObject* root = engine::Templates::Create(name);
  root->tag = "Item";
  std::vector<engine::Ref<engine::BoxCollider2D>> boxes;
  // Each covered cell gets a box of its own, one unit in size, so the free corner of an L-shaped
  // item has no collider.
  for (const Vector2& cell : cells) {
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetOffset(cell);
    boxes.emplace_back(box);
  }
  auto* renderer = root->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = PixelArtSprites::Get(sprite);
  auto* item = root->AddComponent<Item2>(read);
  auto* movement = root->AddComponent<ItemMovement>();
  auto* gridObject = root->AddComponent<GridObject>();
  // The item, its movement and its grid object reach each other through these pointers. They are
  // set before SetSize, GiveTemplateValues and AddHeroComponents are called, so that these work on
  // a linked item; a stack, for one, copies item->itemMovement.
  item->itemMovement = movement;
  item->gridObject = gridObject;
  item->spriteRenderer = renderer;
  movement->myItem = item;
  movement->gridObject = gridObject;
  movement->spriteRenderer = renderer;
  movement->boxCollider2Ds = boxes;
  // The picture that follows the pointer while the item is carried.
  engine::GameObject* preview = engine::GameObject::Create("preview", &root->transform());
  movement->mousePreview = &preview->transform();
  // No sprite is set here. ItemSpriteChanger later writes to this same renderer, so that the
  // carried picture changes together with the item's.
  movement->mousePreviewRenderer = preview->AddComponent<engine::SpriteRenderer>();
  // The marked cells of the effect area turn and move with the item.
  for (const Vector2& cell : shape.effectArea) {
    engine::GameObject* marker = engine::GameObject::Create("ItemEffectArea", &root->transform());
    marker->tag = "ItemEffectArea";
    // There is no change of sign as in the pouch's squares, because ReadShape has already turned
    // the rows round. Being a child of the root, the marker has its place relative to the centre
    // of the item.
    marker->transform().SetLocalPosition({cell.x, cell.y, 0});
  }
  movement->SetSize();
  BackpackLook::Get().GiveTemplateValues(*movement, *item);
  AddHeroComponents(heroComponents, *root, *item);
  // Scripts that name templates put their lookups on the pending list here, so their fields are
  // not filled yet when this function returns.
  for (const AddComponent& add : scripts) add(*root, pending);
  BindCreatedItems(*item, createdNames, pending);
  if (switcher) AddItemSwitcher(*switcher, *root, pending);
  return root;
}

}  // namespace

// Gives a pouch to an object that is not built from an item file. The json is what an item file
// holds under "itemPouch". All of it is read before AddPouch runs, so a failed read leaves the
// root as it was.
void ItemTemplateReader::ReadItemPouch(const engine::OrderedJson& json, engine::GameObject& root) {
  ItemPouch read;
  std::vector<PouchWindow> windows;
  ReadPouch(json, read, windows);
  AddPouch(read, windows, root);
}

// The leading :: reaches the function above at file level. Without it the name would mean this
// member, which would call itself without end.
std::shared_ptr<Item2::Modifier> ItemTemplateReader::ReadModifier(const engine::OrderedJson& json) { return ::ReadModifier(json); }

std::shared_ptr<Item2::CombattEffect> ItemTemplateReader::ReadCombattEffect(const engine::OrderedJson& json) {
  return ReadCombatEffect(json);
}

// Loads the folder in two passes: the first makes a template from each file and gathers the names
// that still have to be found, the second resolves them. Callers therefore get templates whose
// links to each other are already bound, apart from names that were logged as unknown.
std::vector<engine::GameObject*> ItemTemplateReader::LoadAll(const std::filesystem::path& folder) {
  std::map<std::string, engine::GameObject*> loaded;
  Pending pending;
  engine::ReadJsonFolder(folder, "Item template", [&](const engine::OrderedJson& json) {
    engine::GameObject* root = ReadTemplate(json, loaded, pending);
    // Entered only after ReadTemplate has returned, so a file that throws does not occupy its
    // name.
    loaded.emplace(root->name, root);
  });
  // Only now are all the items known, so an item may name one from a later file, or itself. The
  // callbacks write into components of the templates, so none of these may be destroyed before
  // this loop has run.
  for (const auto& resolve : pending) resolve(loaded);

  std::vector<engine::GameObject*> templates;
  for (const auto& [name, root] : loaded) templates.push_back(root);
  return templates;  // the map's order is the names' order
}
