// Every item of the catalogue that the exporter can write, read back through the mod reader as
// a pack of the game's own name, is the same item on every field the format carries, except
// where the format and the reader are known to part (each such rule below says which).
#include <map>

#include "cards/context_menu_button_and_cost.h"
#include "core/langauge_manager.h"
#include "heroes/carving.h"
#include "heroes/debug_item_manager.h"
#include "heroes/item2_enum_names.h"
#include "heroes/item_script_enum_names.h"
#include "heroes/item_sprite_changer.h"
#include "heroes/mana_stone.h"
#include "dungeon/dungeon_enum_names.h"
#include "items/value_changer.h"
#include "items/value_changer_ex.h"
#include "mods/item_exporter.h"
#include "mods/mod_enum_names.h"
#include "mods/mod_utils.h"
#include "mods/modded_item.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "tests/mods/mods_fixture.h"

namespace mods_test {
namespace {

using Area = Item2::Area;
using Type = Item2::ItemType;
/// One printed value per field the format carries, by its path in the item.
using Fields = std::map<std::string, std::string>;

// The enumerator's number is the index into the name table, so a table must list its names in
// number order without gaps; at() throws for a number past its end.
template <class Enum>
std::string Name(Enum value) {
  return std::string(EnumNames<Enum>::names.at(size_t(value)));
}
template <class Enum>
std::string Names(const std::vector<Enum>& values) {
  std::string printed = "[";
  // printed holds just "[" until the first name, so the size test puts commas only between names:
  // an empty list prints "[]" and two names print "[self,row]". ReadBackRules searches for the
  // "[]".
  for (Enum value : values) printed += (printed.size() > 1 ? "," : "") + Name(value);
  return printed + "]";
}
std::string Number(float value) { return engine::JsonText::Write(engine::OrderedJson(engine::JsonFloat(value))); }
// Resolves the key because two items may keep the same words under different keys, and the words
// are what gets compared. It reads LangaugeManager::main, so a language manager must exist first.
// An empty key is not looked up.
std::string Text(const std::string& key) { return key.empty() ? "" : LangaugeManager::main->GetTextByKey(key); }

std::string Costs(const Item2::CostList& costs) {
  // The map also sorts by type name, so the order of the costs does not count: energy 1, gold 5,
  // energy 2 prints "energy=2 gold=5 ". The trailing space is part of the format that
  // ReadBackRules writes.
  std::map<std::string, int> byType;  // a later cost of a type stands for the type
  for (const auto& cost : costs) byType[Name(cost->type)] = cost->baseValue;
  std::string printed;
  for (const auto& [type, value] : byType) printed += type + "=" + std::to_string(value) + " ";
  return printed;
}

/// The pixels of a sprite, as size and a hash of the bytes.
std::string Pixels(const engine::SpritePtr& sprite) {
  if (!sprite) return "none";
  const engine::TexturePtr pixels = sprite->ReadPixels();
  // Each channel is mixed in by XOR and then multiplied, so the order of the pixels counts as well
  // as their values; unsigned overflow wraps by definition. The size is printed apart, as a 2x3
  // and a 3x2 picture can hold the same bytes.
  uint64_t hash = 1469598103934665603ull;
  for (const engine::Color32& pixel : pixels->rows()) {
    for (const uint8_t channel : {pixel.r, pixel.g, pixel.b, pixel.a}) hash = (hash ^ channel) * 1099511628211ull;
  }
  return std::to_string(pixels->width()) + "x" + std::to_string(pixels->height()) + ":" + std::to_string(hash);
}

// Writes one item into the caller's map, which has to outlive this object. The methods for single
// records get a path such as "addmod0.modifier" and add their own suffixes; two records given one
// path would overwrite each other. A property not printed here is not compared.
class Describe {
 public:
  explicit Describe(Fields& fields) : fields_(fields) {}

  void Trigger(const std::string& at, const Item2::Trigger& trigger) {
    fields_[at + ".trigger"] = Name(trigger.trigger) + " on " + Names(trigger.types) + " in " + Names(trigger.areas) + " " +
                               Name(trigger.areaDistance) + (trigger.requiresActivation ? " activated" : "");
    fields_[at + ".trigger.text"] = Text(trigger.triggerOverrideKey);
  }
  // Entries keep their list order and end with "; ", which lets ReadBackRules append one more.
  // showOnCard is not part of the text.
  void Statuses(const std::string& at, const std::vector<std::shared_ptr<Item2::ItemStatusEffect>>& statuses) {
    std::string printed;
    for (const auto& status : statuses) {
      printed += (status->applyRightAway ? "now " : "") + Name(status->type) + " " + std::to_string(status->num) + " " +
                 Name(status->length) + "; ";
    }
    fields_[at] = printed;
  }
  void Effect(const std::string& at, const Item2::Effect& effect) {
    fields_[at] = Name(effect.type) + " " + Number(effect.value) + " to " + Name(effect.target) + " " +
                  Name(effect.mathematicalType);
    Statuses(at + ".statuses", effect.itemStatusEffect);
    fields_[at + ".text"] = Text(effect.effectOverrideKey);
  }
  void Modifier(const std::string& at, const Item2::Modifier& mod) {
    // Reads through the trigger pointer, so a modifier described here must have one; the same goes
    // for the combat, create, add and movement records in Item.
    Trigger(at, *mod.trigger);
    fields_[at] = Names(mod.typesToModify) + " in " + Names(mod.areasToModify) + " " + Name(mod.areaDistance) + " " +
                  Name(mod.length) + (mod.stackable ? " stackable" : "");
    // The effect's index is part of its path, for example "modifier0.effects1", so the order and
    // the number of effects are both compared.
    for (size_t e = 0; e < mod.effects.size(); ++e) Effect(at + ".effects" + std::to_string(e), *mod.effects[e]);
    fields_[at + ".text"] = Text(mod.descriptionKey);
  }

  void Item(const Item2& item) {
    const engine::GameObject& object = item.gameObject();
    // The object's name leads to the text keys: the display name itself for the name and, with a
    // "2" added, for the flavour text. KeyExists is asked first because an item may have no
    // flavour text.
    const std::string display = Item2::GetDisplayName(object.name);
    fields_["name"] = Text(display);
    fields_["flavor"] = LangaugeManager::main->KeyExists(display + "2") ? Text(display + "2") : "";
    fields_["rarity"] = Name(item.rarity);
    fields_["type"] = Names(item.itemType);
    fields_["group"] = Names(item.itemGroupings);
    // The loot takes an empty list of heroes or zones as every one, as the reader's lists of all.
    const auto& heroes = item.validForCharacters;
    const bool everyHero = heroes.empty() || std::find(heroes.begin(), heroes.end(), Character::CharacterName::Any) != heroes.end();
    fields_["heroes"] = everyHero ? "every hero" : Names(heroes);
    // Names keeps the list order, so these seven zones must stand in the order in which the reader
    // lists them.
    fields_["zones"] = item.validForZones.empty() ? Names(std::vector<DungeonLevel::Zone>{DungeonLevel::Zone::dungeon,
        DungeonLevel::Zone::deepCave, DungeonLevel::Zone::magmaCore, DungeonLevel::Zone::EnchantedSwamp,
        DungeonLevel::Zone::theBramble, DungeonLevel::Zone::ice, DungeonLevel::Zone::Chaos}) : Names(item.validForZones);
    fields_["costs"] = Costs(item.costs);
    std::string limits;
    for (const auto& limit : item.usesLimits) limits += Name(limit->type) + "=" + std::to_string(int(limit->value)) + " ";
    fields_["limits"] = limits;
    fields_["use"] = Name(item.playerAnimation) + " " + Name(item.soundEffect) + " " + Name(item.playType);
    fields_["movable"] = Name(item.moveArea) + " " + Name(item.mustBePlacedOnItemType) + " " +
                         Name(item.mustBePlacedOnItemTypeInCombat) + " " + Name(item.moveDistance);
    for (size_t i = 0; i < item.combatEffects.size(); ++i) {
      const std::string at = "combat" + std::to_string(i);
      Trigger(at, *item.combatEffects[i]->trigger);
      Effect(at + ".effect", *item.combatEffects[i]->effect);
    }
    for (size_t i = 0; i < item.createEffects.size(); ++i) {
      const Item2::CreateEffect& create = *item.createEffects[i];
      const std::string at = "create" + std::to_string(i);
      Trigger(at, *create.trigger);
      std::string made;
      for (const auto& created : create.itemsToCreate) made += Item2::GetDisplayName(created->name) + ";";
      // ReadBackRules finds its places in this text by " in [] ", " rarities [] " and the last "
      // x", so a change of wording here has to be made there too. Created items are compared by
      // display name, not by object.
      fields_[at] = Name(create.createType) + " in " + Names(create.areasToCreateTheItem) + " " + Name(create.areaDistance) +
                    " items " + made + " types " + Names(create.typesToCreate) + " rarities " +
                    Names(create.raritiesToCreate) + " x" + std::to_string(create.numberToCreate);
      fields_[at + ".text"] = Text(create.descriptor);
    }
    for (size_t i = 0; i < item.modifiers.size(); ++i) Modifier("modifier" + std::to_string(i), *item.modifiers[i]);
    for (size_t i = 0; i < item.addModifiers.size(); ++i) {
      const Item2::AddModifier& add = *item.addModifiers[i];
      const std::string at = "addmod" + std::to_string(i);
      Trigger(at, *add.trigger);
      fields_[at] = Names(add.typesToModify) + " in " + Names(add.areasToModify) + " " + Name(add.areaDistance) + " for " +
                    Name(add.lengthForThisModifier);
      // One level deeper, so the inner modifier's trigger lands in "addmod0.modifier.trigger" and
      // does not overwrite the "addmod0.trigger" set above.
      Modifier(at + ".modifier", *add.modifier);
      fields_[at + ".text"] = Text(add.descriptionKey);
    }
    for (size_t i = 0; i < item.movementEffects.size(); ++i) {
      const Item2::MovementEffect& move = *item.movementEffects[i];
      const std::string at = "movement" + std::to_string(i);
      Trigger(at, *move.trigger);
      fields_[at] = Names(move.itemsToMove) + " " + Name(move.areaDistance) + " by " + Number(move.movementAmount.x) + "," +
                    Number(move.movementAmount.y) + " turning " + Number(move.rotationAmount) + " " +
                    Name(move.movementType) + " " + Name(move.movementLength);
      fields_[at + ".text"] = Text(move.descriptionKey);
    }
    Statuses("statuses", item.activeItemStatusEffects);
    // The field exists only when the item has the component, so a mana stone lost or gained on
    // reading shows as a missing or an extra field.
    if (const auto* stone = object.GetComponent<ManaStone>()) {
      fields_["manastone"] = std::to_string(stone->maxPower) + " starting " + std::to_string(stone->startingPower) + " now " +
                             std::to_string(stone->currentPower);
    }
    if (const auto* carving = object.GetComponent<Carving>()) fields_["carving"] = Costs(carving->summoningCosts);
    for (const auto& option : item.contextMenuOptions) {
      // The type is the key, so a second option of the same type replaces the first. Costs returns
      // an empty text or one ending in a space, which gives "gold=5 UseItem inOrOutOfBattle" with
      // a cost and "UseItem inOrOutOfBattle" without.
      fields_["option " + Name(option->type)] =
          Costs(option->costs) + Name(option->playerAnimation) + " " + Name(option->useTime);
    }
    const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    fields_["sprite"] = Pixels(renderer ? renderer->sprite : nullptr);
    if (const auto* changer = object.GetComponent<ItemSpriteChanger>()) {
      std::string sprites;
      // The pictures are printed in the changer's order. The exporter writes them last first, so
      // the reader has to turn them round again for this field to match.
      for (const auto& sprite : changer->sprites) sprites += Pixels(sprite) + " ";
      fields_["sprite changer"] = sprites + Name(changer->mode);
    }
    Shape(item);
  }

 private:
  /// The item's cells and its effect area's cells, each from the middle of the item's cells.
  void Shape(const Item2& item) {
    std::vector<std::pair<float, float>> cells, area;
    const engine::Transform& root = item.gameObject().transform();
    for (const engine::BoxCollider2D* box : item.gameObject().GetComponentsInChildren<engine::BoxCollider2D>(true)) {
      // Splits each box into cells of one unit and records their centres: a box of size 2 by 1 at
      // offset 0 gives x = 0 + 0 - 1 + 0.5 = -0.5 and then 0.5, both at y = 0 + 0 - 0.5 + 0.5 = 0.
      for (int a = 0; a < int(box->size().x); ++a) {
        for (int i = 0; i < int(box->size().y); ++i) {
          cells.emplace_back(box->offset().x + float(a) - box->size().x / 2 + 0.5f, box->offset().y + float(i) - box->size().y / 2 + 0.5f);
        }
      }
    }
    for (const engine::Transform* child : root.children()) {
      if (!child->gameObject().CompareTag("ItemEffectArea")) continue;
      // Turned into the item's own space, so where the item stands in the scene does not matter.
      const engine::Vector3 at = root.InverseTransformPoint(child->position());
      area.emplace_back(at.x, at.y);
    }
    const auto print = [](std::vector<std::pair<float, float>> points) {
      // Colliders and markers may come in a different order on the two items; sorting makes the
      // texts comparable. points is taken by value, so the caller's list is untouched.
      std::sort(points.begin(), points.end());
      std::string printed;
      for (const auto& [x, y] : points) printed += "(" + Number(x) + "," + Number(y) + ")";
      return printed;
    };
    fields_["cells"] = print(cells);
    fields_["effect area"] = print(area);
  }

  Fields& fields_;
};

Fields Of(const Item2& item) {
  Fields fields;
  Describe(fields).Item(item);
  return fields;
}

class ItemRoundTrip : public ModsTest {
 protected:
  ItemRoundTrip() {
    engine::GameObject* managers = engine::GameObject::Create("Catalogue");
    // Text and the flavour lookup go through this manager, and choosing a language fixes the words
    // in which names and descriptions are compared.
    language = managers->AddComponent<LangaugeManager>();
    language->SetLanguage("English");
    catalogue = managers->AddComponent<DebugItemManager>();
    catalogue->GetItems();
  }

  LangaugeManager* language = nullptr;
  DebugItemManager* catalogue = nullptr;
};

bool HoldsSelf(const std::vector<Area>& areas) { return std::find(areas.begin(), areas.end(), Area::self) != areas.end(); }

/// The item's own triggers of that kind, as the reader sees them: those of its combat, create
/// and movement effects, and of its modifiers on itself.
bool OwnTrigger(const Item2& item, Item2::Trigger::ActionTrigger kind) {
  const auto own = [kind](const std::shared_ptr<Item2::Trigger>& trigger) {
    return trigger && trigger->trigger == kind && HoldsSelf(trigger->areas);
  };
  // Add-modifiers are not asked here, while AnyTrigger asks them too. A modifier has to modify
  // self as well as be triggered from self: one triggered from self that modifies just adjacent
  // does not count.
  return std::any_of(item.combatEffects.begin(), item.combatEffects.end(), [&](const auto& e) { return own(e->trigger); }) ||
         std::any_of(item.createEffects.begin(), item.createEffects.end(), [&](const auto& e) { return own(e->trigger); }) ||
         std::any_of(item.movementEffects.begin(), item.movementEffects.end(), [&](const auto& e) { return own(e->trigger); }) ||
         std::any_of(item.modifiers.begin(), item.modifiers.end(),
                     [&](const auto& m) { return HoldsSelf(m->areasToModify) && own(m->trigger); });
}

// Looks at the kind alone, whatever areas the trigger names. The menu command rules use it, while
// the rule for free use goes by OwnTrigger.
bool AnyTrigger(const Item2& item, Item2::Trigger::ActionTrigger kind) {
  const auto is = [kind](const auto& record) { return record->trigger && record->trigger->trigger == kind; };
  return std::any_of(item.combatEffects.begin(), item.combatEffects.end(), is) ||
         std::any_of(item.createEffects.begin(), item.createEffects.end(), is) ||
         std::any_of(item.movementEffects.begin(), item.movementEffects.end(), is) ||
         std::any_of(item.modifiers.begin(), item.modifiers.end(), is) ||
         std::any_of(item.addModifiers.begin(), item.addModifiers.end(), is);
}

bool Is(const Item2& item, Type type) { return std::find(item.itemType.begin(), item.itemType.end(), type) != item.itemType.end(); }

/// What reading an exported file back changes: the format's own limits first, then what the
/// reader adds to every item of a kind by its own rules.
void ReadBackRules(const Item2& original, Fields& expected) {
  using ActionTrigger = Item2::Trigger::ActionTrigger;
  // expected is rewritten in place and must already hold what Of printed for the original, since
  // several rules edit those texts.
  const engine::GameObject& object = original.gameObject();
  expected["name"] = ItemExporter::TitleName(original);  // names are written title-cased
  if (const auto* stone = object.GetComponent<ManaStone>()) {
    // "start_mana" is not a key the reader knows: a stone reads back at full power.
    const std::string max = std::to_string(stone->maxPower);
    // Keeps the wording Describe prints: a stone with a maximum of 5 becomes "5 starting 5 now 5",
    // whatever its starting and current power were.
    expected["manastone"] = max + " starting " + max + " now " + max;
  }
  if (object.GetComponent<Carving>()) {
    // No "sell_costs" is written: the reader sells a carving for 5 gold; and it gives every
    // carving its return command.
    expected["option sellCarving"] = "gold=5 UseItem inOrOutOfBattle";
    expected["option returnCarving"] = "UseItem inOrOutOfBattle";
    if (expected["carving"].empty()) expected["carving"] = "energy=0 ";  // no "summon_costs" at all
  }
  for (auto& [field, value] : expected) {
    // An effect hidden from the card is written as a null "description": no description.
    if (field.ends_with(".text") && value == Text("hidden") && field.find("effect") != std::string::npos) value.clear();
    // A create effect's summary has a key without a dot: "create0" is rewritten here, while
    // "create0.trigger" and "create0.text" are left alone.
    if (field.starts_with("create") && field.find('.') == std::string::npos) {
      // An empty list of create areas is written as [], which the reader reads as [self]; no
      // rarities are not written, and the reader allows all four; nor is a count below 1, and
      // the reader creates one.
      if (const size_t empty = value.find(" in [] "); empty != std::string::npos) value.replace(empty, 7, " in [self] ");
      // The 13 here and the 7 above are the lengths of the searched texts, spaces included, and
      // must change with them.
      if (const size_t none = value.find(" rarities [] "); none != std::string::npos) {
        value.replace(none, 13, " rarities [Common,Uncommon,Rare,Legendary] ");
      }
      // Searches from the back because the count ends the text and a created item's name could
      // hold " x" itself. A final " x0" becomes " x1".
      if (const size_t count = value.rfind(" x"); count != std::string::npos && std::stoi(value.substr(count + 2)) < 1) {
        value.replace(count, std::string::npos, " x1");
      }
    }
  }
  // An item that declares no use costs is free to use: its own use trigger says so.
  if (original.costs.empty() && OwnTrigger(original, ActionTrigger::onUse)) expected["costs"] = "energy=0 ";
  // A combo or alternate use gives the item its menu command.
  const auto command = [&](ActionTrigger kind, ContextMenuButton::Type type) {
    // Built like the key in Describe. An option the item already has keeps its own text; a new one
    // is added without costs.
    const std::string field = "option " + Name(type);
    if (AnyTrigger(original, kind) && !expected.contains(field)) expected[field] = "UseDefault inOrOutOfBattle";
  };
  command(ActionTrigger::onComboUse, ContextMenuButton::Type::selectForComboUse);
  command(ActionTrigger::onAlternateUse, ContextMenuButton::Type::alternateUse);
  // Curses, hazards and blessings cannot be sold: the reader says so once more.
  if (Is(original, Type::Curse) || Is(original, Type::Hazard) || Is(original, Type::Blessing)) {
    // This is the text Statuses prints for such an entry, added at the end because the comparison
    // respects order. An item of two of these types still gets it once.
    expected["statuses"] += "cantBeSold 1 permanent; ";
  }
}

TEST_F(ItemRoundTrip, EveryExportedItemReadsBackAsItselfWhereTheFormatCarriesIt) {
  const auto pack = Pack(std::string(ItemExporter::exportedPackName));
  const fs::path folder = fs::path(pack->baseDir) / "Items";
  fs::create_directories(folder);
  ItemExporter::ExportItems(catalogue->item2s, folder);

  std::map<std::string, Item2*> readBack;
  for (const engine::Ref<Item2>& item : catalogue->item2s) {
    const fs::path file = folder / (ItemExporter::FileName(*item) + ".item.json");
    // An item the exporter could not write has no file and is passed over.
    if (!fs::exists(file)) continue;
    try {
      engine::GameObject* object = items->LoadItemFromFile(*pack, file.string());
      readBack[item->gameObject().name] = object->GetComponent<Item2>();
    } catch (const std::exception& error) {
      // What the format can write and the reader refuses: the deprecated play type, and a
      // create effect that names neither items nor types.
      const std::string why = ModUtils::FullText(error);
      const bool refused = why.find("PlayType 'Movable' is deprecated.") != std::string::npos ||
                           why.find("Create Effect needs at least one item or type to create") != std::string::npos;
      EXPECT_TRUE(refused) << item->gameObject().name << " does not read back: " << why;
    }
  }
  // A second pass, run after the files are loaded, so that a placeholder can stand for an item
  // whose file was read later. StartProperties then works on the resolved item.
  for (auto& [name, item] : readBack) {
    items->ResolvePlaceholders(*item);
    item->StartProperties();
  }
  // Without a lower bound, an export that wrote nothing would leave no differences and pass.
  EXPECT_GT(readBack.size(), catalogue->item2s.size() / 2) << "most of the catalogue can be written";

  std::string differences;
  for (const engine::Ref<Item2>& original : catalogue->item2s) {
    const auto found = readBack.find(original->gameObject().name);
    if (found == readBack.end()) continue;
    Fields expected = Of(*original);
    ReadBackRules(*original, expected);
    Fields actual = Of(*found->second);
    for (const auto& [field, value] : expected) {
      // extract takes the field out of actual, so what is left after this loop is what the read
      // item gained. A field missing there gives an empty handle and reads as "(none)".
      const auto read = actual.extract(field);
      const std::string readValue = read ? read.mapped() : "(none)";
      if (readValue != value) differences += original->gameObject().name + ": " + field + ": " + value + " | read " + readValue + "\n";
    }
    for (const auto& [field, value] : actual) differences += original->gameObject().name + " gains " + field + ": " + value + "\n";
  }
  EXPECT_EQ(differences, "");
}


TEST_F(ModsTest, AnExportedValueChangerReadsBackFromZeroOverTheWholeBoard) {
  using Kind = ValueChanger::ReplaceWithValue;
  using Source = ValueChangerEx::ReplaceWithValue;
  // The kind and the value source it reads back as; none where the reader knows no such source.
  const std::vector<std::pair<Kind, std::optional<Source>>> cases{
      {Kind::numOfItemType, Source::numOfItemTypes}, {Kind::block, Source::PlayerBlock},
      {Kind::gold, Source::Gold}, {Kind::carvingsPlayed, Source::carvingsPlayed}, {Kind::random, std::nullopt}};
  const auto pack = Pack("Counters");
  const fs::path folder = fs::path(pack->baseDir) / "Items";
  fs::create_directories(folder);
  for (const auto& [kind, source] : cases) {
    engine::GameObject* object = engine::GameObject::Create("Counter " + std::to_string(int(kind)));
    object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    object->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
    Item2& item = *object->AddComponent<Item2>();
    auto combat = std::make_shared<Item2::CombattEffect>();
    combat->trigger = std::make_shared<Item2::Trigger>();
    combat->effect = std::make_shared<Item2::Effect>();
    // The effect's -5 equals the changer's valueToReplace below, and this match ties the effect to
    // the value source on export.
    combat->effect->value = -5;
    item.combatEffects.push_back(combat);
    auto* changer = object->AddComponent<ValueChanger>();
    changer->replaceWithValue = kind;
    changer->valueToReplace = -5;
    changer->multiplier = 2;
    changer->areas = {Area::row};
    changer->types = {Type::Weapon};
    ItemExporter::ExportItems({engine::Ref<Item2>(&item)}, folder);
    const fs::path file = folder / (ItemExporter::FileName(item) + ".item.json");
    ASSERT_TRUE(fs::exists(file));
    if (!source) {
      // The exporter has written a file for this kind, as the assertion above shows; the refusal
      // comes from the reader.
      EXPECT_THROW((void)items->LoadItemFromFile(*pack, file.string()), std::exception) << int(kind);
      continue;
    }
    const Item2& read = *items->LoadItemFromFile(*pack, file.string())->GetComponent<Item2>();
    const std::vector<ValueChangerEx*> changers = read.gameObject().GetComponents<ValueChangerEx>();
    ASSERT_EQ(changers.size(), 1u);
    const ValueChangerEx& counted = *changers.front();
    EXPECT_EQ(counted.replaceWithValue, *source);
    EXPECT_EQ(counted.multiplier, 2);
    EXPECT_EQ(counted.baseValue, 0) << "no base value is written";
    // The original changer was given row, yet the one read back holds board.
    EXPECT_EQ(counted.areas, std::vector<Area>{Area::board}) << "the areas are written as \"check_areas\"";
    EXPECT_EQ(counted.types, Item2::ItemTypes{Type::Weapon});
    // The marker need not be -5 after reading; what has to hold is that the effect and its changer
    // carry the same one.
    EXPECT_EQ(read.combatEffects.at(0)->effect->value, counted.valueToReplace);
  }
}

}  // namespace
}  // namespace mods_test
