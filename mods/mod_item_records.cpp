// ModItemLoader: the trigger, effect, modifier and item status effect objects nested in a mod
// item file.
#include "cards/context_menu_button_and_cost.h"
#include "heroes/item2_enum_names.h"
#include "mods/mod_item_file.h"
#include "mods/mod_item_loader.h"
#include "mods/modded_item.h"
#include "platform/util/guid.h"

namespace {

using engine::OrderedJson;
using Area = Item2::Area;
using ActionTrigger = Item2::Trigger::ActionTrigger;

/// A mod text under prefix + a new GUID; "hidden" for the hidden words where they count.
std::string Description(const OrderedJson* text, const std::string& prefix, const std::string& use,
                        ModLoader::ModpackInfo& modpack, ModdedItem* modded, bool hideable) {
  // Absent and hidden texts return before the loader check, so only a text that must be registered
  // needs a live ModLoader.
  if (ModUtils::IsNullEmpty(text)) return "";
  if (hideable && ModUtils::IsTextHidden(*text)) return "hidden";
  if (!ModLoader::main) throw ModUtils::LoadingException("No mod loader holds the texts of the item");
  // The new GUID keeps keys apart when one item has several texts of the same kind, such as two
  // modifiers with a description each.
  const std::string key = prefix + engine::Guid::NewGuid();
  ModLoader::main->AddTextKey(*text, key, use, false, false, &modpack, modded);
  return key;
}

/// A combo use or an alternate use needs its command in the item's menu.
void AddMenuCommand(Item2& item, ActionTrigger trigger) {
  using Type = ContextMenuButton::Type;
  // The two commands share one menu entry, and combo use wins whichever trigger is read first.
  // With both triggers on an item, alternate then combo adds alternateUse and turns it into
  // selectForComboUse; combo then alternate leaves selectForComboUse as it is.
  auto& options = item.contextMenuOptions;
  const auto found = std::find_if(options.begin(), options.end(), [](const auto& option) {
    return option && (option->type == Type::selectForComboUse || option->type == Type::alternateUse);
  });
  const Type wanted = trigger == ActionTrigger::onComboUse ? Type::selectForComboUse : Type::alternateUse;
  if (found == options.end()) {
    auto option = std::make_shared<ContextMenuButton::ContextMenuButtonAndCost>();
    option->type = wanted;
    options.push_back(std::move(option));
  } else if (trigger == ActionTrigger::onComboUse) {
    (*found)->type = Type::selectForComboUse;
  }
}

}  // namespace

// Fills a trigger from the keys of one JSON object and may also change the item itself, adding a
// cost or a menu command. "trigger" is parsed without a default, while the other keys have one:
// any type, the self area, all distances, no activation.
std::shared_ptr<Item2::Trigger> ModItemLoader::ProcessTrigger(const OrderedJson& triggerJson, Item2& item,
                                                              ModLoader::ModpackInfo& modpack, bool self,
                                                              ModdedItem* modded, bool itemHasCosts) {
  auto trigger = std::make_shared<Item2::Trigger>();
  trigger->trigger = ModUtils::ParseEnum<ActionTrigger>(ModUtils::Member(triggerJson, "trigger"));
  trigger->types = mod_item::NamesOr<Item2::ItemType>(ModUtils::Member(triggerJson, "trigger_on_type"), {Item2::ItemType::Any});
  trigger->areas = mod_item::NamesOr<Area>(ModUtils::Member(triggerJson, "trigger_area"), {Area::self});
  // An empty area list counts as self, like a list that names it.
  const bool onSelf = trigger->areas.empty() || std::find(trigger->areas.begin(), trigger->areas.end(), Area::self) != trigger->areas.end();
  // All four conditions must hold. A modifier that does not act on self passes self as false, so
  // its use trigger adds no cost even when the trigger area is self. Two qualifying use triggers
  // add two cost entries.
  if (self && trigger->trigger == ActionTrigger::onUse && !itemHasCosts && onSelf) {
    // An item whose file declares no use costs is free to use: each of its own use triggers
    // says so with an energy cost of 0.
    auto cost = std::make_shared<Item2::Cost>();
    cost->type = Item2::Cost::Type::energy;
    item.costs.push_back(std::move(cost));
  }
  if (trigger->trigger == ActionTrigger::onComboUse || trigger->trigger == ActionTrigger::onAlternateUse) {
    AddMenuCommand(item, trigger->trigger);
  }
  trigger->areaDistance =
      ModUtils::ParseEnumOrDefault<Item2::AreaDistance>(ModUtils::Member(triggerJson, "trigger_distance"), Item2::AreaDistance::all);
  trigger->requiresActivation = mod_item::OptionalBool(ModUtils::Member(triggerJson, "needs_activation"), false);
  // Trigger texts are not hideable: a hidden word is registered here as ordinary text, whereas
  // effects and modifiers store "hidden" for it.
  trigger->triggerOverrideKey = Description(ModUtils::Member(triggerJson, "trigger_description"), "TRIGGER",
                                            "trigger description", modpack, modded, false);
  return trigger;
}

// Reads one entry of a modifier's "effects". Only "type" is parsed without a default. The item is
// needed because a value given as an object becomes a changer component on the item's game object.
std::shared_ptr<Item2::Effect> ModItemLoader::ProcessEffect(const OrderedJson& effectJson, Item2& item,
                                                            ModLoader::ModpackInfo& modpack, ModdedItem* modded) {
  auto effect = std::make_shared<Item2::Effect>();
  effect->type = ModUtils::ParseEnum<Item2::Effect::Type>(ModUtils::Member(effectJson, "type"));
  // A changer leaves its placeholder number in the field, and that number depends on how many
  // changers the item already has. On an item with none, a changer here gives -1337000, and one in
  // the status effects read below then gives -1337001. Reordering these reads would change the
  // numbers.
  effect->value = CastValueOrChangerOrDefault<float>(ModUtils::Member(effectJson, "value"), 0,
                                                     ValueChangerEx::ValueType::EffectValue, item.gameObject());
  effect->target = ModUtils::ParseEnumOrDefault<Item2::Effect::Target>(ModUtils::Member(effectJson, "target"),
                                                                      Item2::Effect::Target::unspecified);
  const std::string math = ModUtils::AsText(ModUtils::Member(effectJson, "math")).value_or("");
  // "sum", an empty text and a missing key all leave the type at the default of Item2::Effect; any
  // other word except "mul" is refused, so a misspelling cannot pass as a sum.
  if (math == "mul") {
    effect->mathematicalType = Item2::Effect::MathematicalType::multiplicative;
  } else if (math != "sum" && !math.empty()) {
    throw ModUtils::ParseException("Invalid mathematical type.");
  }
  effect->itemStatusEffect = ProcessItemStatusEffects(ModUtils::Member(effectJson, "item_status_effects"), item);
  effect->effectOverrideKey =
      Description(ModUtils::Member(effectJson, "description"), "EFFECT", "effect description", modpack, modded, true);
  return effect;
}

// Builds a modifier from one JSON object that also holds its trigger's keys: "trigger" and
// "trigger_area" stand beside "mod_area" and "effects". The trigger is read first, then each
// effect in file order.
std::shared_ptr<Item2::Modifier> ModItemLoader::ProcessModifier(const OrderedJson& modJson, Item2& item,
                                                                ModLoader::ModpackInfo& modpack, ModdedItem* modded,
                                                                bool itemHasCosts) {
  auto modifier = std::make_shared<Item2::Modifier>();
  modifier->areasToModify = mod_item::NamesOr<Area>(ModUtils::Member(modJson, "mod_area"), {Area::self});
  // Whether the modifier acts on its own item; ProcessTrigger uses it to decide on the free energy
  // cost. It looks at "mod_area", not at "trigger_area".
  const bool self = std::find(modifier->areasToModify.begin(), modifier->areasToModify.end(), Area::self) !=
                    modifier->areasToModify.end();
  modifier->trigger = ProcessTrigger(modJson, item, modpack, self, modded, itemHasCosts);
  const OrderedJson* effects = ModUtils::Member(modJson, "effects");
  // Costs, menu commands and changers may already be on the item when this or a later step raises,
  // so the caller must discard the item rather than keep using it.
  if (ModUtils::IsNullEmpty(effects)) throw ModUtils::SyntaxException("Modifier needs at least one effect");
  for (const OrderedJson* entry : mod_item::Objects(effects, "\"effects\"")) {
    modifier->effects.push_back(ProcessEffect(*entry, item, modpack, modded));
  }
  modifier->typesToModify = mod_item::NamesOr<Item2::ItemType>(ModUtils::Member(modJson, "mod_types"), {Item2::ItemType::Any});
  modifier->areaDistance =
      ModUtils::ParseEnumOrDefault<Item2::AreaDistance>(ModUtils::Member(modJson, "mod_distance"), Item2::AreaDistance::all);
  modifier->length =
      ModUtils::ParseEnumOrDefault<Item2::Modifier::Length>(ModUtils::Member(modJson, "length"), Item2::Modifier::Length::whileActive);
  // Modifiers stack unless the file says otherwise; a null value counts as unset.
  modifier->stackable = mod_item::OptionalBool(ModUtils::Member(modJson, "stackable"), true);
  modifier->descriptionKey =
      Description(ModUtils::Member(modJson, "description"), "MOD", "modifier description", modpack, modded, true);
  return modifier;
}

// Reads the whole list or raises: one bad entry discards the status effects collected before it,
// though changers they added to the item remain on its object.
std::vector<std::shared_ptr<Item2::ItemStatusEffect>> ModItemLoader::ProcessItemStatusEffects(const OrderedJson* effectJsonArray,
                                                                                              Item2& item) {
  std::vector<std::shared_ptr<Item2::ItemStatusEffect>> effects;
  if (!effectJsonArray) return effects;
  // The checks throw inside the try on purpose, so a wrong shape and a bad enum name reach the
  // caller under the same message, with the specific error kept as the cause.
  try {
    // An object's entries are its properties, which are no status effect objects.
    if (effectJsonArray->is_object() && !effectJsonArray->empty()) throw ModUtils::SyntaxException("not a list");
    for (const OrderedJson* entry : ModUtils::Entries(effectJsonArray)) {
      if (!entry->is_object()) throw ModUtils::SyntaxException("An item status effect must be an object");
      auto status = std::make_shared<Item2::ItemStatusEffect>();
      status->applyRightAway = mod_item::OptionalBool(ModUtils::Member(entry, "apply_immediately"), false);
      status->type = ModUtils::ParseEnum<Item2::ItemStatusEffect::Type>(ModUtils::Member(entry, "type"));
      // Read as a whole number, which also holds a changer's placeholder number exactly.
      status->num = CastValueOrChangerOrDefault<int>(ModUtils::Member(entry, "value"), 0,
                                                     ValueChangerEx::ValueType::ItemStatusEffectValue, item.gameObject());
      status->length = ModUtils::ParseEnumOrDefault<Item2::ItemStatusEffect::Length>(
          ModUtils::Member(entry, "length"), Item2::ItemStatusEffect::Length::permanent);
      effects.push_back(std::move(status));
    }
  } catch (const std::exception&) {
    throw ModUtils::SyntaxException("Error parsing item status effect", std::current_exception());
  }
  return effects;
}
