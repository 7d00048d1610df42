// ItemExporter: the export pass, the item's top-level keys and its names.
#include "mods/item_exporter.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include "backpack/grid_object.h"
#include "backpack/item_movement.h"
#include "cards/context_menu_button_and_cost.h"
#include "core/langauge_manager.h"
#include "dungeon/dungeon_enum_names.h"
#include "heroes/carving.h"
#include "heroes/item2_enum_names.h"
#include "heroes/item_script_enum_names.h"
#include "heroes/item_sprite_changer.h"
#include "heroes/mana_stone.h"
#include "items/value_changer.h"
#include "mods/exported_names.h"
#include "mods/mod_enum_names.h"
#include "mods/mod_utils.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/files.h"
#include "platform/text/culture.h"
#include "platform/text/text.h"
#include "publisher/gf_log.h"

namespace {

using engine::OrderedJson;
using Option = ContextMenuButton::ContextMenuButtonAndCost;

using exported::Name;
using exported::Names;

/// The kinds an item file can describe: the item, its cells, its picture and the special kinds
/// the reader makes.
bool Supported(const engine::Component& component) {
  // Built once, on the first call. ModdedItem is not among the kinds, so an object that carries
  // one is refused like any other unlisted component.
  static const std::type_index kinds[] = {
      typeid(engine::BoxCollider2D), typeid(engine::Rigidbody2D), typeid(engine::Animator), typeid(GridObject),
      typeid(engine::SpriteRenderer), typeid(Item2),          typeid(ItemMovement),     typeid(ManaStone),
      typeid(Carving),               typeid(ItemSpriteChanger), typeid(ValueChanger)};
  // typeid on a reference gives the kind of the actual object, and the match is exact: a class
  // derived from a listed kind does not pass for it and needs its own entry.
  const std::type_index kind = typeid(component);
  return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

std::string KindName(const engine::Component& component) {
  // The demangled name is allocated with malloc, so the pointer releases it with std::free rather
  // than delete. When demangling fails, the raw type name is returned, so the log line still names
  // something.
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(typeid(component).name());
}

/// One property per cost, its type to its base value (a later cost of a type replaces an
/// earlier one); a cost that needs a condition cannot be written unless `conditionsAllowed`.
OrderedJson Costs(const Item2::CostList& costs, bool conditionsAllowed) {
  // Null entries are passed over. With no cost left the object stays empty, which the callers test
  // before they add their key; two costs of one type with base values 1 and 3 leave a single
  // property of 3.
  OrderedJson written = OrderedJson::object();
  for (const auto& cost : costs) {
    if (!cost) continue;
    // Raising here gives up the whole item, not just this cost, so an exported file does not
    // silently lose a condition.
    if (cost->type == Item2::Cost::Type::mustMeetASpecificCondition && !conditionsAllowed) {
      throw std::runtime_error("Unsupported cost " + Name(cost->type));
    }
    written[Name(cost->type)] = cost->baseValue;
  }
  return written;
}

// Without a language manager the key itself serves as the text, so names can still be written.
std::string Text(const std::string& key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

template <class T>
bool Holds(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Each key appears when its field differs from the value tested here. An item that matches all
// four gives an empty object, and the caller then leaves out "movable" altogether.
OrderedJson Movable(const Item2& item) {
  OrderedJson movable = OrderedJson::object();
  if (item.moveArea != Item2::Area::self) movable["area"] = Name(item.moveArea);
  if (item.mustBePlacedOnItemType != Item2::ItemType::Grid) movable["place_on_type"] = Name(item.mustBePlacedOnItemType);
  if (item.mustBePlacedOnItemTypeInCombat != Item2::ItemType::Grid) {
    movable["place_on_type_combat"] = Name(item.mustBePlacedOnItemTypeInCombat);
  }
  if (item.moveDistance != Item2::AreaDistance::all) movable["distance"] = Name(item.moveDistance);
  return movable;
}

/// The menu option the alternate use configures: an alternate use, else a combo use.
const Option* AlternateUseOption(const Item2& item) {
  // The kinds form the outer loop so that an alternate use wins wherever it stands: with a combo
  // option first and an alternate option second, the second is returned. The pointer is borrowed
  // from the item's list and must not outlive it.
  for (const auto type : {ContextMenuButton::Type::alternateUse, ContextMenuButton::Type::selectForComboUse}) {
    for (const auto& option : item.contextMenuOptions) {
      if (option && option->type == type) return option.get();
    }
  }
  return nullptr;
}

// Writes one array of records under a key. An empty list leaves the key out, while a null record
// raises instead of being skipped; the key is set after the last record has been written, so a
// failure leaves no partial list in the document.
template <class Record, class Write>
void List(OrderedJson& document, const char* key, const std::vector<std::shared_ptr<Record>>& records, Write write) {
  if (records.empty()) return;
  OrderedJson list = OrderedJson::array();
  for (const auto& record : records) {
    if (!record) throw std::runtime_error(std::string("An entry of \"") + key + "\" is missing");
    list.push_back(write(*record));
  }
  document[key] = std::move(list);
}

}  // namespace

// The looked-up text is lower-cased first, so the result does not depend on the capitals it was
// stored with.
std::string ItemExporter::TitleName(const Item2& item) {
  return engine::Text::ToTitleCase(engine::Text::ToLower(Text(Item2::GetDisplayName(item.gameObject().name))));
}

// Replaces one byte at a time, so the length changes just by the trimming at the ends: "Fire/Ice
// v1.2" becomes "Fire_Ice v1_2" and ".." becomes "__".
std::string ItemExporter::SafeFileName(std::string_view name) {
  constexpr std::string_view kSafe = " '-_(),!&+";
  std::string safe;
  for (const char c : name) {
    // std::isalnum is undefined for negative values, which a plain char can hold for bytes from
    // 0x80 up, hence the unsigned copy.
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are the letters of other scripts in UTF-8 (the titles of every language).
    const bool kept = byte >= 0x80 || std::isalnum(byte) || kSafe.find(c) != std::string_view::npos;
    safe += kept ? c : '_';
  }
  // Trimming comes after the replacement. For "  Ax " the first kept position is 2 and the last is
  // 3, so 3 - 2 + 1 = 2 characters remain; a name of blanks alone returns early, because there is
  // no position to count from.
  const size_t first = safe.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return safe.substr(first, safe.find_last_not_of(' ') - first + 1);
}

// Both the .item.json file and the pictures take their names from here, which keeps them matching.
std::string ItemExporter::FileName(const Item2& item) { return SafeFileName(TitleName(item)); }

// Goes through all components without stopping at the first refusal, so one run logs each kind
// that stands in the way. Empty component slots are ignored, and child objects are not looked at.
bool ItemExporter::CheckIfItemSupported(const engine::GameObject& object) {
  bool supported = true;
  for (const auto& component : object.components()) {
    if (!component || Supported(*component)) continue;
    engine::Debug::LogError(object.name + ": Unsupported component found: " + KindName(*component));
    supported = false;
  }
  return supported;
}

void ItemExporter::ExportItems(const std::vector<engine::Ref<Item2>>& items, const std::filesystem::path& dir) {
  for (const engine::Ref<Item2>& item : items) {
    if (!item) continue;
    // The try block sits inside the loop, so a failing item ends its own export and the next one
    // still gets its turn.
    try {
      // The pictures are already on disk when this returns; the JSON file follows as the last
      // step.
      const OrderedJson document = SerializeItem(*item, dir);
      const std::filesystem::path file = dir / (FileName(*item) + ".item.json");
      // A failed write is reported by the return value; raising turns it into the same path as the
      // other failures of the item.
      if (!engine::File::WriteAllText(file, engine::JsonText::Write(document))) {
        throw std::runtime_error("Cannot write " + file.string());
      }
    } catch (const std::exception& error) {
      GFLog::Debug(error.what());
    }
  }
}

OrderedJson ItemExporter::SerializeItem(const Item2& item, const std::filesystem::path& dir) {
  const engine::GameObject& object = item.gameObject();
  // Puts the object's name in front of whatever went wrong below, so the parts can raise short
  // messages without knowing which item they belong to.
  try {
    return SerializeFields(item, dir);
  } catch (const std::exception& error) {
    throw std::runtime_error("Cannot export " + object.name + " " + ModUtils::FullText(error));
  }
}

OrderedJson ItemExporter::SerializeFields(const Item2& item, const std::filesystem::path& dir) {
  engine::GameObject& object = item.gameObject();
  // Checked before anything else, so a refused item writes no pictures.
  if (!CheckIfItemSupported(object)) throw std::runtime_error("Cannot export " + object.name + ".");
  // Both static fields are set at the start of each item and before its first trigger or effect is
  // written. The value changers are searched on this object, and without the reset an alternate
  // use seen in the previous item would count for this one.
  currentItemToWorkOn = &object;
  hasAlternateUse = false;
  const std::string fileName = FileName(item);
  // An empty name would give files called ".png" and ".item.json", so the item is refused before
  // SerializeSprites writes anything.
  if (fileName.empty()) throw std::runtime_error("Its name leaves nothing a file may be called");

  OrderedJson document = OrderedJson::object();
  document["name"] = TitleName(item);
  document["sprite"] = SerializeSprites(item, dir, fileName);
  const auto* changer = object.GetComponent<ItemSpriteChanger>();
  if (changer && changer->mode != ItemSpriteChanger::SpriteChangerMode::Auto) {
    document["sprite_change_mode"] = Name(changer->mode);
  }
  document["shape"] = SerializeShape(item);
  // The flavor text is stored under the display name followed by "2": a display name of "Sword"
  // looks for "Sword2". The key is left out when there is no such text.
  const std::string flavor = Item2::GetDisplayName(object.name) + "2";
  if (LangaugeManager::main && LangaugeManager::main->KeyExists(flavor)) document["flavor"] = Text(flavor);
  document["rarity"] = Name(item.rarity);
  document["type"] = Names(item.itemType);
  if (!item.itemGroupings.empty()) document["group"] = Names(item.itemGroupings);
  // An empty list and a list that contains Any, even beside other characters, both count as no
  // restriction and leave the key out.
  if (!item.validForCharacters.empty() && !Holds(item.validForCharacters, Character::CharacterName::Any)) {
    document["supported_characters"] = Names(item.validForCharacters);
  }
  if (!item.validForZones.empty()) document["found_in"] = Names(item.validForZones);
  if (OrderedJson costs = Costs(item.costs, false); !costs.empty()) document["use_costs"] = std::move(costs);
  OrderedJson limits = OrderedJson::object();
  // Like the costs, a later limit of the same type replaces an earlier one, and null entries are
  // skipped.
  for (const auto& limit : item.usesLimits) {
    if (limit) limits[Name(limit->type)] = int(limit->value);
  }
  if (!limits.empty()) document["use_limits"] = std::move(limits);
  if (item.playerAnimation != Item2::PlayerAnimation::UseItem) document["animation"] = Name(item.playerAnimation);
  if (item.soundEffect != Item2::SoundEffect::None) document["soundeffect"] = Name(item.soundEffect);
  if (item.playType != Item2::PlayType::Active) document["playtype"] = Name(item.playType);
  if (OrderedJson movable = Movable(item); !movable.empty()) document["movable"] = std::move(movable);

  // Trigger and effect are merged into one flat object. Their key sets do not overlap (the
  // trigger's text is "trigger_description", the effect's is "description"); a new key used by
  // both would let the effect overwrite the trigger.
  List(document, "combat_effects", item.combatEffects, [](const Item2::CombattEffect& combat) {
    if (!combat.trigger || !combat.effect) throw std::runtime_error("A combat effect lacks its trigger or effect");
    OrderedJson written = SerializeTrigger(*combat.trigger);
    written.update(SerializeEffect(*combat.effect));
    return written;
  });
  List(document, "create_effects", item.createEffects, SerializeCreateEffect);
  List(document, "modifiers", item.modifiers, SerializeModifier);
  List(document, "add_modifiers", item.addModifiers, SerializeAddModifier);
  List(document, "movement_effects", item.movementEffects, SerializeMovementEffect);
  if (!item.activeItemStatusEffects.empty()) {
    document["item_status_effects"] = SerializeItemStatusEffects(item.activeItemStatusEffects);
  }

  if (const auto* stone = object.GetComponent<ManaStone>()) {
    OrderedJson settings{{"max_mana", stone->maxPower}};
    // A starting power of -1 leaves "start_mana" out; other values, 0 included, are written.
    if (stone->startingPower != -1) settings["start_mana"] = stone->startingPower;
    document["manastone"] = std::move(settings);
  }
  // The "carving" key is written even with no costs, since its presence alone tells that the item
  // is a carving. Summoning costs may include a condition, unlike the other cost lists.
  if (const auto* carving = object.GetComponent<Carving>()) {
    OrderedJson settings = OrderedJson::object();
    if (OrderedJson costs = Costs(carving->summoningCosts, true); !costs.empty()) settings["summon_costs"] = std::move(costs);
    document["carving"] = std::move(settings);
  }
  // Must stay below the lists above: writing their triggers is what sets hasAlternateUse. An item
  // whose triggers need an option but whose menu has none gets no "alternate_use", while an option
  // with nothing to tell gives an empty object.
  if (const Option* option = hasAlternateUse ? AlternateUseOption(item) : nullptr) {
    OrderedJson settings = OrderedJson::object();
    if (OrderedJson costs = Costs(option->costs, false); !costs.empty()) settings["use_costs"] = std::move(costs);
    if (option->playerAnimation != Item2::PlayerAnimation::UseItem) settings["animation"] = Name(option->playerAnimation);
    if (option->useTime != Option::UseTime::inOrOutOfBattle) settings["use_situation"] = Name(option->useTime);
    document["alternate_use"] = std::move(settings);
  }
  return document;
}
