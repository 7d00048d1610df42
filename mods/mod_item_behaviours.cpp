// ModItemFile: the item's behaviour in battle: combat effects, create effects (naming the items
// they create by reference), modifiers, added modifiers and movement effects.
#include <optional>

#include "heroes/item2_enum_names.h"
#include "mods/mod_item_file.h"
#include "mods/mod_item_references.h"
#include "mods/mod_log.h"
#include "mods/modded_item.h"

namespace {

using engine::OrderedJson;
using ValueType = ValueChangerEx::ValueType;
using Area = Item2::Area;

// Builds the full value list by casting each table index to the enum, so it relies on the names
// being in value order without gaps. It supplies the default for "create_rarities".
template <class Enum>
std::vector<Enum> Every() {
  std::vector<Enum> values;
  for (size_t i = 0; i < EnumNames<Enum>::names.size(); ++i) values.push_back(static_cast<Enum>(i));
  return values;
}

// The answer is handed to ProcessTrigger as a flag by ReadAddModifiers; the other readers here
// pass true outright.
bool HoldsSelf(const std::vector<Area>& areas) { return std::find(areas.begin(), areas.end(), Area::self) != areas.end(); }

}  // namespace

// A missing or empty list leaves the effects the item already holds, such as those from its
// template; a filled list replaces them all. The other readers below follow the same rule.
void ModItemFile::ReadCombatEffects() {
  const OrderedJson* effects = Member("combat_effects");
  if (ModUtils::IsNullEmpty(effects)) return;
  item.combatEffects.clear();
  for (const OrderedJson* entry : mod_item::Objects(effects, "\"combat_effects\"")) {
    auto combat = std::make_shared<Item2::CombattEffect>();
    // The trigger and the effect are both parsed from the same JSON object, so their keys sit side
    // by side in the file. itemHasCosts_ must already be set by ReadUseCosts, or the trigger is
    // judged on a stale flag.
    combat->trigger = loader_.ProcessTrigger(*entry, item, modpack_, true, &modded, itemHasCosts_);
    combat->effect = loader_.ProcessEffect(*entry, item, modpack_, &modded);
    // An effect joins the item only once both halves are parsed, so an entry that throws never
    // leaves a half-filled effect in the list.
    item.combatEffects.push_back(std::move(combat));
  }
}

// Turns each entry into a CreateEffect and, in step with it, a list of references in the
// ModdedItem. The areas, distance and rarities have defaults, but what to create must be given
// unless the create type is a curse or a blessing.
void ModItemFile::ReadCreateEffects() {
  const OrderedJson* effects = Member("create_effects");
  if (ModUtils::IsNullEmpty(effects)) return;
  item.createEffects.clear();
  for (const OrderedJson* entry : mod_item::Objects(effects, "\"create_effects\"")) {
    auto create = std::make_shared<Item2::CreateEffect>();
    create->trigger = loader_.ProcessTrigger(*entry, item, modpack_, true, &modded, itemHasCosts_);
    // "type" wins over "create_type", yet a bad "create_type" fails even then.
    const auto createType = ModUtils::ParseEnumOrDefault<Item2::CreateEffect::CreateType>(
        ModUtils::Member(entry, "create_type"), Item2::CreateEffect::CreateType::set);
    create->createType = ModUtils::ParseEnumOrDefault(ModUtils::Member(entry, "type"), createType);
    create->areasToCreateTheItem = mod_item::NamesOr<Area>(ModUtils::Member(entry, "create_areas"), {Area::self});
    create->areaDistance =
        ModUtils::ParseEnumOrDefault<Item2::AreaDistance>(ModUtils::Member(entry, "create_distance"), Item2::AreaDistance::all);
    const OrderedJson* items = ModUtils::Member(entry, "create_items");
    const OrderedJson* types = ModUtils::Member(entry, "create_types");
    using CreateType = Item2::CreateEffect::CreateType;
    // This test stands before the reference list is stored, so a refused entry adds nothing to
    // createEffectRefs. createCurse and createBlessing pass with neither list; for the other
    // create types one of the two is enough.
    if (ModUtils::IsNullEmpty(items) && ModUtils::IsNullEmpty(types) && create->createType != CreateType::createCurse &&
        create->createType != CreateType::createBlessing) {
      throw ModUtils::SyntaxException("Create Effect needs at least one item or type to create");
    }
    ModdedItem::StringList references;
    if (!ModUtils::IsNullEmpty(items)) {
      create->itemsToCreate = ModItemReferences::Read(loader_, items, object, modpack_.internalName, englishName, references.list);
    }
    // Pushed even when "create_items" is absent, as an empty list, so that the reference lists
    // stay in the order of the entries. An entry with types only, placed first, still takes index
    // 0.
    modded.createEffectRefs.push_back(std::move(references));
    if (!ModUtils::IsNullEmpty(types)) create->typesToCreate = ModUtils::ParseEnums<Item2::ItemType>(types);
    // Without "create_rarities" every rarity in the name table is allowed, rather than none.
    create->raritiesToCreate = mod_item::NamesOr(ModUtils::Member(entry, "create_rarities"), Every<Item2::Rarity>());
    // When the key is missing, numberToCreate keeps the initial value that CreateEffect gives it.
    if (const OrderedJson* number = ModUtils::Member(entry, "number_of_items")) {
      create->numberToCreate = loader_.CastValueOrChanger<int>(number, ValueType::CreateNumOfItems, object);
    }
    // The result is one of three things: an empty string for no description, the word "hidden", or
    // a fresh key starting with "CREATE" under which the text was registered.
    create->descriptor = Description(ModUtils::Member(entry, "description"), "CREATE", "create effect description", reload_);
    item.createEffects.push_back(std::move(create));
  }
}

// Here each entry is itself the modifier, whereas ReadAddModifiers expects it nested under
// "modifier".
void ModItemFile::ReadModifiers() {
  const OrderedJson* modifiers = Member("modifiers");
  if (ModUtils::IsNullEmpty(modifiers)) return;
  item.modifiers.clear();
  for (const OrderedJson* entry : mod_item::Objects(modifiers, "\"modifiers\"")) {
    item.modifiers.push_back(loader_.ProcessModifier(*entry, item, modpack_, &modded, itemHasCosts_));
  }
}

void ModItemFile::ReadAddModifiers() {
  const OrderedJson* addModifiers = Member("add_modifiers");
  if (ModUtils::IsNullEmpty(addModifiers)) return;
  item.addModifiers.clear();
  for (const OrderedJson* entry : mod_item::Objects(addModifiers, "\"add_modifiers\"")) {
    auto add = std::make_shared<Item2::AddModifier>();
    // The areas are read before the trigger because HoldsSelf needs them: with the default of self
    // the flag is true, and with a list that lacks self it is false.
    add->areasToModify = mod_item::NamesOr<Area>(ModUtils::Member(entry, "addmod_area"), {Area::self});
    add->trigger = loader_.ProcessTrigger(*entry, item, modpack_, HoldsSelf(add->areasToModify), &modded, itemHasCosts_);
    add->typesToModify = mod_item::NamesOr<Item2::ItemType>(ModUtils::Member(entry, "addmod_types"), {Item2::ItemType::Any});
    add->areaDistance =
        ModUtils::ParseEnumOrDefault<Item2::AreaDistance>(ModUtils::Member(entry, "addmod_distance"), Item2::AreaDistance::all);
    const OrderedJson* modifier = ModUtils::Member(entry, "modifier");
    // The nested modifier has no default. Both a missing one and one that is not an object are
    // refused before ProcessModifier dereferences or reads it.
    if (!modifier) throw ModUtils::SyntaxException("This add modifier has no modifier to add");
    if (!modifier->is_object()) throw ModUtils::SyntaxException("\"modifier\" must be an object");
    add->modifier = loader_.ProcessModifier(*modifier, item, modpack_, &modded, itemHasCosts_);
    add->lengthForThisModifier =
        ModUtils::ParseEnumOrDefault<Item2::Modifier::Length>(ModUtils::Member(entry, "addmod_length"), Item2::Modifier::Length::whileActive);
    add->descriptionKey = Description(ModUtils::Member(entry, "description"), "ADDMOD", "modifier description", false);
    item.addModifiers.push_back(std::move(add));
  }
}

// Reads a shift in x and y plus a rotation for each entry, all defaulting to 0. Each of the three
// may be a plain number or a value changer, which is tied to this item's object.
void ModItemFile::ReadMovementEffects() {
  const OrderedJson* movements = Member("movement_effects");
  if (ModUtils::IsNullEmpty(movements)) return;
  item.movementEffects.clear();
  for (const OrderedJson* entry : mod_item::Objects(movements, "\"movement_effects\"")) {
    auto movement = std::make_shared<Item2::MovementEffect>();
    movement->trigger = loader_.ProcessTrigger(*entry, item, modpack_, true, &modded, itemHasCosts_);
    movement->itemsToMove = mod_item::NamesOr<Area>(ModUtils::Member(entry, "affected_area"), {Area::self});
    movement->movementAmount = {0, 0};
    movement->areaDistance = ModUtils::ParseEnumOrDefault<Item2::AreaDistance>(ModUtils::Member(entry, "affected_area_distance"),
                                                                              Item2::AreaDistance::all);
    movement->movementAmount.x =
        loader_.CastValueOrChangerOrDefault<float>(ModUtils::Member(entry, "x"), 0, ValueType::MovementX, object);
    movement->movementAmount.y =
        loader_.CastValueOrChangerOrDefault<float>(ModUtils::Member(entry, "y"), 0, ValueType::MovementY, object);
    // Whole quarter turns become degrees (any number that reads as a whole number, so an
    // exported 2.0 is half a turn); a changer's placeholder is kept as it is, since the changer
    // turns its count into degrees itself.
    const OrderedJson* rotation = ModUtils::Member(entry, "rotation");
    std::optional<int> quarterTurns;
    // An object is a value changer and skips the whole-number attempt, so it reaches the float
    // reader below untouched.
    if (rotation && !rotation->is_object()) {
      try {
        // This cast is only a probe. Its failure is swallowed because quarterTurns then stays
        // empty and the value is read again as a float or changer, which also covers a missing
        // rotation.
        quarterTurns = ModUtils::CastValue<int>(rotation);
      } catch (const std::exception&) {
      }
    }
    if (quarterTurns) {
      // A count of 2 becomes 180 degrees and -1 becomes -90.
      movement->rotationAmount = float(*quarterTurns) * 90;
    } else {
      movement->rotationAmount = loader_.CastValueOrChangerOrDefault<float>(rotation, 0, ValueType::MovementRotation, object);
    }
    // This is a warning only: the effect is still completed and added to the item.
    if (movement->movementAmount.x == 0 && movement->movementAmount.y == 0 && movement->rotationAmount == 0) {
      ModLog::LogWarning(modpack_.internalName, englishName, "This movement effect has no movement and will do nothing!");
    }
    movement->movementType = ModUtils::ParseEnumOrDefault<Item2::MovementEffect::MovementType>(
        ModUtils::Member(entry, "movement_type"), Item2::MovementEffect::MovementType::global);
    movement->movementLength = ModUtils::ParseEnumOrDefault<Item2::MovementEffect::MovementLength>(
        ModUtils::Member(entry, "movement_length"), Item2::MovementEffect::MovementLength::oneSpace);
    movement->descriptionKey = Description(ModUtils::Member(entry, "description"), "MOVE", "movement description", false);
    item.movementEffects.push_back(std::move(movement));
  }
}
