// ItemExporter: the nested objects of an item file (triggers, effects, create effects,
// modifiers, added modifiers, movement effects, item status effects) and the value changers
// that stand for effect values.
#include <cmath>
#include <stdexcept>

#include "core/langauge_manager.h"
#include "heroes/item2_enum_names.h"
#include "items/value_changer.h"
#include "mods/exported_names.h"
#include "mods/item_exporter.h"
#include "mods/mod_enum_names.h"
#include "mods/modded_item.h"
#include "platform/core/game_object.h"

namespace {

using engine::OrderedJson;
using Area = Item2::Area;
using Type = Item2::ItemType;
using Kind = ValueChanger::ReplaceWithValue;

using exported::Name;
using exported::Names;

// False for an empty list and for a repeated value such as [self, self]; callers that treat empty
// as the default test for it separately.
template <class Enum>
bool Exactly(const std::vector<Enum>& values, Enum only) {
  return values.size() == 1 && values.front() == only;
}

std::string Text(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

/// One object per item: its pack (its modpack's, or the game's own) to its display name.
OrderedJson References(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  // Null objects are skipped, so the array can come out empty even when the list was not; the
  // callers test the result, not the list, before adding their key.
  OrderedJson references = OrderedJson::array();
  for (const auto& object : objects) {
    if (!object) continue;
    const auto* modded = object->GetComponent<ModdedItem>();
    // An item that has no modpack is credited to the game's own pack name. The result for such an
    // item is an object with one pair, for example {"RuvuRaveDirizi": "Sword"}.
    const std::string pack = modded && modded->fromModpack ? modded->fromModpack->internalName
                                                           : std::string(ItemExporter::exportedPackName);
    references.push_back(OrderedJson{{pack, Item2::GetDisplayName(object->name)}});
  }
  return references;
}

/// The value source of the mod format a changer kind stands for; the kinds without a mapping
/// are written by their own names.
std::string ValueSource(Kind kind) {
  switch (kind) {
    case Kind::block: return "PlayerBlock";
    case Kind::numOfItem: return "numOfItems";
    case Kind::numOfItemType: return "numOfItemTypes";
    case Kind::deadPets: return "numOfPetsDefeated";
    case Kind::amountOfCharmOnTarget: return "TargetCharm";
    case Kind::amountOfPoison: return "PlayerPoison";
    default: return Name(kind);
  }
}

/// The value changers of the object and its active children, in order.
void CollectChangers(const engine::GameObject& object, std::vector<const ValueChanger*>& changers) {
  // The object's own changers go in before those of its children. This order decides which one is
  // used when several replace the same number, because ConsiderValueChanger takes the first match.
  for (const ValueChanger* changer : object.GetComponents<ValueChanger>()) changers.push_back(changer);
  for (const engine::Transform* child : object.transform().children()) {
    if (child->gameObject().activeSelf()) CollectChangers(child->gameObject(), changers);
  }
}

/// An areas key: written unless exactly [self]; an empty list is written as [].
void AreasUnlessSelf(OrderedJson& written, const char* key, const std::vector<Area>& areas) {
  // Triggers and "mod_area" leave out an empty list as well; here it is kept as [], so the two
  // forms are not interchangeable.
  if (!Exactly(areas, Area::self)) written[key] = Names(areas);
}

void Description(OrderedJson& written, const std::string& key) {
  if (!key.empty()) written["description"] = Text(key);
}

}  // namespace

OrderedJson ItemExporter::ConsiderIntOrFloat(float value) {
  // Infinity equals its own floor, so the finite test is needed to keep it away from the integer
  // cast. 3.0 is written as 3, and 2.5 stays a floating number.
  if (std::isfinite(value) && value == std::floor(value)) return static_cast<long long>(value);
  return engine::JsonFloat(value);
}

// The number in the effect acts as a marker: if a changer on the item has the same valueToReplace,
// the changer's description is written in place of the number. An effect value of 7 with a block
// changer for 7 and a multiplier of 2 gives {"replace_with": "PlayerBlock", "multiplier": 2}.
OrderedJson ItemExporter::ConsiderValueChanger(float value) {
  std::vector<const ValueChanger*> changers;
  // With no current item the list stays empty and the plain number is written. The changers are
  // gathered anew on each call, so nothing is carried from one item to the next.
  if (currentItemToWorkOn) CollectChangers(*currentItemToWorkOn, changers);
  // The comparison is exact on purpose of matching a marker, not a measured quantity; a value that
  // differs in its last digit is written as a number.
  const auto found = std::find_if(changers.begin(), changers.end(),
                                  [value](const ValueChanger* changer) { return changer->valueToReplace == value; });
  if (found == changers.end()) return ConsiderIntOrFloat(value);
  const ValueChanger& changer = **found;
  OrderedJson written{{"replace_with", ValueSource(changer.replaceWithValue)}};
  if (changer.multiplier != 1) written["multiplier"] = ConsiderIntOrFloat(changer.multiplier);
  if (OrderedJson items = References(changer.itemPrefabs); !items.empty()) written["check_items"] = std::move(items);
  if (!changer.types.empty()) written["check_types"] = Names(changer.types);
  // The reader reads the areas under "check_area"; the examples keep the name they have always
  // had, so a changer read back counts on the whole board.
  if (!changer.areas.empty()) written["check_areas"] = Names(changer.areas);
  if (changer.areaDistance != Item2::AreaDistance::all) written["area_distance"] = Name(changer.areaDistance);
  return written;
}

// Besides building the object, this records combo and alternate uses in hasAlternateUse, which
// SerializeFields reads once the lists are done. The create effects, modifiers and movement
// effects start from this object and add their own keys to it.
OrderedJson ItemExporter::SerializeTrigger(const Item2::Trigger& trigger) {
  using ActionTrigger = Item2::Trigger::ActionTrigger;
  // A scripted trigger cannot be expressed in the file, so it raises and the whole item is given
  // up.
  if (trigger.trigger == ActionTrigger::whenScripted) throw std::runtime_error("Unsupported trigger " + Name(trigger.trigger));
  if (trigger.trigger == ActionTrigger::onComboUse || trigger.trigger == ActionTrigger::onAlternateUse) hasAlternateUse = true;
  OrderedJson written{{"trigger", Name(trigger.trigger)}};
  // An empty list and exactly [Any] both leave the key out; Any beside another type is written in
  // full.
  if (!trigger.types.empty() && !Exactly(trigger.types, Type::Any)) written["trigger_on_type"] = Names(trigger.types);
  if (!trigger.areas.empty() && !Exactly(trigger.areas, Area::self)) written["trigger_area"] = Names(trigger.areas);
  if (trigger.areaDistance != Item2::AreaDistance::all) written["trigger_distance"] = Name(trigger.areaDistance);
  if (trigger.requiresActivation) written["needs_activation"] = true;
  if (!trigger.triggerOverrideKey.empty()) written["trigger_description"] = Text(trigger.triggerOverrideKey);
  return written;
}

OrderedJson ItemExporter::SerializeEffect(const Item2::Effect& effect) {
  OrderedJson written{{"type", Name(effect.type)}};
  // A value of 0 is left out before any changer is looked up, so a changer that replaces 0 has no
  // influence here.
  if (effect.value != 0) written["value"] = ConsiderValueChanger(effect.value);
  if (effect.target != Item2::Effect::Target::unspecified) written["target"] = Name(effect.target);
  // The other mathematical types leave "math" out.
  if (effect.mathematicalType == Item2::Effect::MathematicalType::multiplicative) written["math"] = "mul";
  if (!effect.itemStatusEffect.empty()) written["item_status_effects"] = SerializeItemStatusEffects(effect.itemStatusEffect);
  // Three cases must stay distinct: "hidden" writes an explicit null, an empty key writes no
  // "description", and any other key writes its text.
  if (effect.effectOverrideKey == "hidden") {
    written["description"] = nullptr;
  } else {
    Description(written, effect.effectOverrideKey);
  }
  return written;
}

OrderedJson ItemExporter::SerializeCreateEffect(const Item2::CreateEffect& createEffect) {
  // Checked before the pointer is followed; the message reaches the caller with the item's name in
  // front.
  if (!createEffect.trigger) throw std::runtime_error("A create effect has no trigger");
  OrderedJson written = SerializeTrigger(*createEffect.trigger);
  written["create_type"] = Name(createEffect.createType);
  AreasUnlessSelf(written, "create_areas", createEffect.areasToCreateTheItem);
  if (createEffect.areaDistance != Item2::AreaDistance::all) written["create_distance"] = Name(createEffect.areaDistance);
  if (OrderedJson items = References(createEffect.itemsToCreate); !items.empty()) written["create_items"] = std::move(items);
  if (!createEffect.typesToCreate.empty()) written["create_types"] = Names(createEffect.typesToCreate);
  if (!createEffect.raritiesToCreate.empty()) written["create_rarities"] = Names(createEffect.raritiesToCreate);
  // Zero and negative counts leave the key out.
  if (createEffect.numberToCreate > 0) written["number_of_items"] = createEffect.numberToCreate;
  Description(written, createEffect.descriptor);
  return written;
}

// Used for the item's own modifiers and for the one nested in an added modifier, so a change here
// shows in both places.
OrderedJson ItemExporter::SerializeModifier(const Item2::Modifier& mod) {
  if (!mod.trigger) throw std::runtime_error("A modifier has no trigger");
  OrderedJson written = SerializeTrigger(*mod.trigger);
  if (!mod.areasToModify.empty() && !Exactly(mod.areasToModify, Area::self)) written["mod_area"] = Names(mod.areasToModify);
  OrderedJson effects = OrderedJson::array();
  for (const auto& effect : mod.effects) {
    // A missing effect raises, whereas a missing item status effect is skipped. The "effects"
    // array itself is written even when it is empty.
    if (!effect) throw std::runtime_error("A modifier's effect is missing");
    effects.push_back(SerializeEffect(*effect));
  }
  written["effects"] = std::move(effects);
  if (!mod.typesToModify.empty() && !Exactly(mod.typesToModify, Type::Any)) written["mod_types"] = Names(mod.typesToModify);
  if (mod.areaDistance != Item2::AreaDistance::all) written["mod_distance"] = Name(mod.areaDistance);
  if (mod.length != Item2::Modifier::Length::whileActive) written["length"] = Name(mod.length);
  // Written when false; a missing key therefore stands for a stackable modifier.
  if (!mod.stackable) written["stackable"] = false;
  Description(written, mod.descriptionKey);
  return written;
}

OrderedJson ItemExporter::SerializeAddModifier(const Item2::AddModifier& addModifier) {
  if (!addModifier.trigger || !addModifier.modifier) throw std::runtime_error("An added modifier lacks its trigger or modifier");
  OrderedJson written = SerializeTrigger(*addModifier.trigger);
  AreasUnlessSelf(written, "addmod_area", addModifier.areasToModify);
  // Here an empty type list is written as [], while SerializeModifier drops an empty "mod_types".
  if (!Exactly(addModifier.typesToModify, Type::Any)) written["addmod_types"] = Names(addModifier.typesToModify);
  if (addModifier.areaDistance != Item2::AreaDistance::all) written["addmod_distance"] = Name(addModifier.areaDistance);
  // The inner modifier has a trigger of its own. Nesting it under "modifier" keeps its keys from
  // overwriting the outer trigger's.
  written["modifier"] = SerializeModifier(*addModifier.modifier);
  written["addmod_length"] = Name(addModifier.lengthForThisModifier);
  Description(written, addModifier.descriptionKey);
  return written;
}

// Movement and rotation appear when they are not zero. The stored rotation is in degrees and is
// divided by 90, so 180 is written as 2.
OrderedJson ItemExporter::SerializeMovementEffect(const Item2::MovementEffect& movementEffect) {
  if (!movementEffect.trigger) throw std::runtime_error("A movement effect has no trigger");
  OrderedJson written = SerializeTrigger(*movementEffect.trigger);
  AreasUnlessSelf(written, "affected_area", movementEffect.itemsToMove);
  if (movementEffect.areaDistance != Item2::AreaDistance::all) {
    written["affected_area_distance"] = Name(movementEffect.areaDistance);
  }
  // Kept as a floating number even when whole, unlike effect values.
  if (movementEffect.movementAmount.x != 0) written["x"] = engine::JsonFloat(movementEffect.movementAmount.x);
  if (movementEffect.movementAmount.y != 0) written["y"] = engine::JsonFloat(movementEffect.movementAmount.y);
  // Quarter turns, as the reader counts them.
  if (movementEffect.rotationAmount != 0) written["rotation"] = engine::JsonFloat(movementEffect.rotationAmount / 90);
  written["movement_type"] = Name(movementEffect.movementType);
  written["movement_length"] = Name(movementEffect.movementLength);
  Description(written, movementEffect.descriptionKey);
  return written;
}

// These values do not pass through the value changers, so a number that happens to equal a
// changer's marker is still written as a number.
OrderedJson ItemExporter::SerializeItemStatusEffects(const std::vector<std::shared_ptr<Item2::ItemStatusEffect>>& effects) {
  OrderedJson written = OrderedJson::array();
  for (const auto& status : effects) {
    if (!status) continue;
    OrderedJson entry = OrderedJson::object();
    if (status->applyRightAway) entry["apply_immediately"] = true;
    entry["type"] = Name(status->type);
    entry["value"] = ConsiderIntOrFloat(float(status->num));
    entry["length"] = Name(status->length);
    written.push_back(std::move(entry));
  }
  return written;
}
