// ModItemFile: what using the item costs and how often it may be used, the mana stone and
// carving kinds, and the costs of the item's alternate use.
#include "backpack/item_movement.h"
#include "cards/context_menu_button_and_cost.h"
#include "heroes/carving.h"
#include "heroes/item2_enum_names.h"
#include "heroes/mana_stone.h"
#include "mods/mod_enum_names.h"
#include "mods/mod_item_file.h"
#include "mods/mod_log.h"
#include "mods/mod_text_gen.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/util/guid.h"

namespace {

using engine::OrderedJson;
using Type = Item2::ItemType;
using Option = ContextMenuButton::ContextMenuButtonAndCost;
using ValueType = ValueChangerEx::ValueType;

bool Has(const Item2& item, Type type) {
  return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end();
}

// Each call allocates a new object, so changing the cost of one item cannot alter that of another.
std::shared_ptr<Item2::Cost> Cost(Item2::Cost::Type type, int value) {
  auto cost = std::make_shared<Item2::Cost>();
  cost->type = type;
  cost->baseValue = value;
  return cost;
}

// The costs are left for the caller to fill in; ReadCarving does so for the sell option only.
std::shared_ptr<Option> MenuOption(ContextMenuButton::Type type) {
  auto option = std::make_shared<Option>();
  option->type = type;
  option->playerAnimation = Item2::PlayerAnimation::UseItem;
  return option;
}

}  // namespace

// Turns an object such as {"energy": 1, "gold": 5} into two costs with values 1 and 5. A number
// may also be a value changer, and the type argument tells the loader which kind of value it
// drives.
Item2::CostList ModItemFile::Costs(const OrderedJson* costs, ValueType type) {
  // Arrays are refused loudly because they would otherwise fall into the quiet return below, which
  // gives no costs for a missing token or one that is not an object.
  if (costs && costs->is_array()) throw ModUtils::SyntaxException("Costs must be an object of cost type to number");
  Item2::CostList list;
  if (!costs || !costs->is_object()) return list;
  for (const auto& [name, value] : costs->items()) {
    const auto costType = ModUtils::ParseEnum<Item2::Cost::Type>(std::string_view(name));
    list.push_back(Cost(costType, loader_.CastValueOrChanger<int>(&value, type, object)));
  }
  return list;
}

void ModItemFile::ReadUseCosts() {
  const OrderedJson* costs = Member("use_costs");
  // The flag records that the key is present, not that it holds anything, so an empty "use_costs"
  // still counts as having costs. The trigger and modifier readers pass it on, so this must run
  // before them.
  itemHasCosts_ = costs != nullptr;
  if (ModUtils::IsNullEmpty(costs)) return;
  // Costs are appended to those already on the item, unlike the use limits, which replace the old
  // list.
  for (auto& cost : Costs(costs, ValueType::Cost)) item.costs.push_back(std::move(cost));
}

// The same name-to-number form as the costs, but with float values and a list that is cleared
// first. The clearing comes only after an array has been refused, so that error leaves the
// existing limits alone.
void ModItemFile::ReadUseLimits() {
  const OrderedJson* limits = Member("use_limits");
  if (ModUtils::IsNullEmpty(limits)) return;
  if (limits->is_array()) throw ModUtils::SyntaxException("\"use_limits\" must be an object of limit type to number");
  item.usesLimits.clear();
  if (!limits->is_object()) return;
  for (const auto& [name, value] : limits->items()) {
    auto limit = std::make_shared<Item2::LimitedUses>();
    limit->type = ModUtils::ParseEnum<Item2::LimitedUses::Type>(std::string_view(name));
    limit->value = loader_.CastValueOrChanger<float>(&value, ValueType::UseLimit, object);
    item.usesLimits.push_back(std::move(limit));
  }
}

// Keeps the item type and the ManaStone component in step with the settings. Settings add
// whichever of the two is missing; without settings the component is removed, while the type stays
// and an error is logged.
void ModItemFile::ReadManaStone() {
  const OrderedJson* settings = Member("manastone");
  auto* stone = object.GetComponent<ManaStone>();
  if (ModUtils::IsNullEmpty(settings)) {
    if (Has(item, Type::ManaStone)) {
      ModLog::LogError(modpack_.internalName, englishName,
                       "Item has Manastone ItemType, but no manastone settings. Manastone will not work!");
    }
    if (stone) engine::DestroyImmediate(stone);
    return;
  }
  if (!settings->is_object()) throw ModUtils::SyntaxException("\"manastone\" must be an object");
  if (!Has(item, Type::ManaStone)) item.itemType.push_back(Type::ManaStone);
  if (!stone) stone = object.AddComponent<ManaStone>();
  // "max_mana" is read without a default, and it must come first because it is the fallback for
  // the starting value.
  stone->maxPower = loader_.CastValueOrChanger<int>(ModUtils::Member(settings, "max_mana"), ValueType::MaxMana, object);
  const int starting = loader_.CastValueOrChangerOrDefault<int>(ModUtils::Member(settings, "starting_mana"), stone->maxPower,
                                                                ValueType::Mana, object);
  // "mana" wins over "starting_mana", which wins over "max_mana". With a maximum of 5 and a start
  // of 3 the result is 3; with the maximum alone it is 5. Both the current and the starting power
  // take this one value.
  const int mana = loader_.CastValueOrChangerOrDefault<int>(ModUtils::Member(settings, "mana"), starting, ValueType::Mana, object);
  stone->currentPower = stone->startingPower = mana;
  if (const OrderedJson* description = ModUtils::Member(settings, "description"); !ModUtils::IsNullEmpty(description)) {
    // The new GUID gives each stone its own text key, so two items never share a description.
    stone->description = "MANA" + engine::Guid::NewGuid();
    Register(*description, stone->description, "manastone description", false);
  }
}

// Makes the item a carving: type, component, card prefab, summoning costs and two context menu
// options. It has to run after ReadAvailability, whose character list it overwrites.
void ModItemFile::ReadCarving() {
  const OrderedJson* settings = Member("carving");
  auto* carving = object.GetComponent<Carving>();
  if (ModUtils::IsNullEmpty(settings)) {
    if (Has(item, Type::Carving)) {
      ModLog::LogWarning(modpack_.internalName, englishName,
                         "Item has Carving ItemType, but no carving settings. Removing Carving type.");
      // Unlike the mana stone, a carving without settings loses its type as well as its component,
      // so the item goes on as an ordinary one.
      std::erase(item.itemType, Type::Carving);
    }
    if (carving) engine::DestroyImmediate(carving);
    return;
  }
  if (!settings->is_object()) throw ModUtils::SyntaxException("\"carving\" must be an object");
  // Assigned, not appended: whatever "supported_characters" gave is replaced by this single
  // character.
  item.validForCharacters = {Character::CharacterName::Zodo};
  const auto returnOption = MenuOption(ContextMenuButton::Type::returnCarving);
  const auto sellOption = MenuOption(ContextMenuButton::Type::sellCarving);
  // Without a ModTextGen or an ItemMovement the item keeps the card prefab it already has.
  if (ModTextGen::main) {
    if (auto* movement = object.GetComponent<ItemMovement>()) movement->cardPrefab = ModTextGen::main->carvingCardPrefab;
  }
  if (!Has(item, Type::Carving)) item.itemType.push_back(Type::Carving);
  if (!carving) carving = object.AddComponent<Carving>();
  // An empty "summon_costs" is a carving summoned for free; no key at all costs 0 energy.
  const OrderedJson* summon = ModUtils::Member(settings, "summon_costs");
  carving->summoningCosts = summon ? Costs(summon, ValueType::Cost) : Item2::CostList{Cost(Item2::Cost::Type::energy, 0)};
  const OrderedJson* sell = ModUtils::Member(settings, "sell_costs");
  // Here an empty object counts as missing and gives the price of 5 gold, in contrast to
  // "summon_costs", where empty means free.
  sellOption->costs = ModUtils::IsNullEmpty(sell) ? Item2::CostList{Cost(Item2::Cost::Type::gold, 5)} : Costs(sell, ValueType::Cost);
  item.contextMenuOptions.push_back(returnOption);
  item.contextMenuOptions.push_back(sellOption);
}

// Adjusts a menu option the item already has and never creates one. An item with neither an
// alternate use nor a combo option ignores the "alternate_use" section altogether.
void ModItemFile::ReadAlternateUse() {
  // Returns a shared pointer to the option in the item's own list, so the changes made below reach
  // the item without storing it back. Null entries are skipped, and no match gives null.
  const auto ofType = [&](ContextMenuButton::Type type) {
    auto found = std::find_if(item.contextMenuOptions.begin(), item.contextMenuOptions.end(),
                              [type](const auto& option) { return option && option->type == type; });
    return found == item.contextMenuOptions.end() ? nullptr : *found;
  };
  std::shared_ptr<Option> option = ofType(ContextMenuButton::Type::alternateUse);
  if (!option) {
    option = ofType(ContextMenuButton::Type::selectForComboUse);
    if (!option) return;
    // Set before the section is looked up, so a combo option gets this timing even if the file has
    // no "alternate_use".
    option->timeToRemoveCost = Option::TimeToRemoveCost::onCombine;
  }
  const OrderedJson* settings = Member("alternate_use");
  if (ModUtils::IsNullEmpty(settings)) return;
  if (!settings->is_object()) throw ModUtils::SyntaxException("\"alternate_use\" must be an object");
  const OrderedJson* costs = ModUtils::Member(settings, "use_costs");
  // Once the section is present it replaces the old costs, so leaving out "use_costs" makes the
  // alternate use free.
  option->costs = ModUtils::IsNullEmpty(costs) ? Item2::CostList{} : Costs(costs, ValueType::Cost);
  option->playerAnimation =
      ModUtils::ParseEnumOrDefault<Item2::PlayerAnimation>(ModUtils::Member(settings, "animation"), Item2::PlayerAnimation::UseItem);
  option->useTime = ModUtils::ParseEnumOrDefault<Option::UseTime>(ModUtils::Member(settings, "use_situation"),
                                                                  Option::UseTime::inOrOutOfBattle);
}
