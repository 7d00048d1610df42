// CardTemplateReader: the card templates from their authored files.
#include "cards/card_template_reader.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "cards/card.h"
#include "cards/card_effect_property.h"
#include "core/highlight_text.h"
#include "core/pixel_art_sprites.h"
#include "frontend/lore.h"
#include "frontend/simple_hover_text.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_template_reader.h"
#include "town/overworld_inventory_item_button.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

// The path is followed from the template's root, not from the node whose entry is being read, so
// an authored path stays the same wherever in the tree the entry sits. The reference points into
// that tree, which lets callers keep its address.
GameObject& At(GameObject& root, const OrderedJson& value) { return Ui::Find(root, value.get<std::string>()); }

// The wrapper is checked before the name is looked up, so a bare string such as "coin" is refused
// here with the expected form in the message instead of failing inside the JSON access below.
engine::SpritePtr SpriteOf(const OrderedJson& value) {
  if (!value.is_object() || !value.contains("sprite")) throw std::invalid_argument("expected {\"sprite\": name}");
  return PixelArtSprites::Get(value["sprite"].get<std::string>());
}

using FieldReader = std::function<void(Card&, const OrderedJson&, GameObject& root)>;

// This and the factories below capture a pointer to a Card member, not a card, so one stored
// reader serves every Card that is read. T is deduced from the member's declaration: changing a
// field's type in Card also changes which component is looked for at the authored path.
template <class T>
FieldReader ComponentField(engine::Ref<T> Card::*field) {
  return [field](Card& card, const OrderedJson& value, GameObject& root) { card.*field = Ui::ComponentAt<T>(root, value); };
}
FieldReader ObjectField(engine::Ref<GameObject> Card::*field) {
  return [field](Card& card, const OrderedJson& value, GameObject& root) { card.*field = &At(root, value); };
}
// Stores the transform of the object found, so the file names the object by the same kind of path
// as for ObjectField.
FieldReader TransformField(engine::Ref<engine::Transform> Card::*field) {
  return [field](Card& card, const OrderedJson& value, GameObject& root) { card.*field = &At(root, value).transform(); };
}
// The value names another template instead of an object in this tree, which is why the root
// parameter goes unused.
FieldReader TemplateField(engine::Ref<GameObject> Card::*field) {
  return [field](Card& card, const OrderedJson& value, GameObject&) { card.*field = Ui::TemplateOf(value); };
}
FieldReader SpriteField(engine::SpritePtr Card::*field) {
  return [field](Card& card, const OrderedJson& value, GameObject&) { card.*field = SpriteOf(value); };
}
FieldReader FlagField(bool Card::*field) {
  return [field](Card& card, const OrderedJson& value, GameObject&) { card.*field = value.get<bool>(); };
}

// The one list of keys a "card" entry may hold. A new authored field of Card needs a row here,
// with the factory that fits the form of its value; until then ReadCard refuses the key.
const std::map<std::string, FieldReader, std::less<>>& CardFields() {
  // Built on the first call and returned by reference afterwards. ReadCard relies on this: it
  // compares an iterator from one call with end() from another, which is valid only because both
  // come from the same map.
  static const std::map<std::string, FieldReader, std::less<>> fields{
      {"ignoreLayOut", FlagField(&Card::ignoreLayOut)},
      {"deleteOnDeactivate", FlagField(&Card::deleteOnDeactivate)},
      {"isFollowMouse", FlagField(&Card::isFollowMouse)},
      {"characterIcon", ComponentField(&Card::characterIcon)},
      {"cardPropertiesParent", TransformField(&Card::cardPropertiesParent)},
      {"cardSecondaryPropertiesParent", TransformField(&Card::cardSecondaryPropertiesParent)},
      {"cardPropertyPrefab", TemplateField(&Card::cardPropertyPrefab)},
      {"cardTextBorderConstantSprite", SpriteField(&Card::cardTextBorderConstantSprite)},
      {"automatedTransformSprite", SpriteField(&Card::automatedTransformSprite)},
      {"itemShapeParent", TransformField(&Card::itemShapeParent)},
      {"itemShapePrefab", TemplateField(&Card::itemShapePrefab)},
      {"forgeCount", ComponentField(&Card::forgeCount)},
      {"metaProgressImage1", ObjectField(&Card::metaProgressImage1)},
      {"metaProgressImage2", ObjectField(&Card::metaProgressImage2)},
      {"metaProgressImage3", ObjectField(&Card::metaProgressImage3)},
      {"priceTag", ObjectField(&Card::priceTag)},
      {"priceTagText", ComponentField(&Card::priceTagText)},
      {"displayName", ComponentField(&Card::displayName)},
      {"standardCostsParent", ObjectField(&Card::standardCostsParent)},
      {"apCostText", ObjectField(&Card::apCostText)},
      {"manaText", ObjectField(&Card::manaText)},
      {"goldCostText", ObjectField(&Card::goldCostText)},
      {"sunshineChargesText", ObjectField(&Card::sunshineChargesText)},
      {"moveableSymbol", ObjectField(&Card::moveableSymbol)},
      {"transformableSymbol", ObjectField(&Card::transformableSymbol)},
      {"alternateUseSymbol", ObjectField(&Card::alternateUseSymbol)},
      {"summonCostsParent", ObjectField(&Card::summonCostsParent)},
      {"apSummonCostText", ObjectField(&Card::apSummonCostText)},
      {"manaSummonText", ObjectField(&Card::manaSummonText)},
      {"goldSummonCostText", ObjectField(&Card::goldSummonCostText)},
      {"itemType", ComponentField(&Card::itemType)},
      {"itemRarity", ComponentField(&Card::itemRarity)},
      {"textPrefab", TemplateField(&Card::textPrefab)},
      {"itemsPrefab", TemplateField(&Card::itemsPrefab)},
      {"overworldItemButtonPrefab", TemplateField(&Card::overworldItemButtonPrefab)},
      {"iconSprite", ComponentField(&Card::iconSprite)},
  };
  return fields;
}

// Applies the entry's fields one by one through the table. A key left out of the file keeps the
// default that Card gives the field, so no key is mandatory here.
void ReadCard(GameObject& object, const OrderedJson& value, GameObject& root) {
  // Tested before the component is added, so a value of the wrong shape leaves the object without
  // a Card.
  if (!value.is_object()) throw std::invalid_argument("expected an object");
  auto* card = object.AddComponent<Card>();
  for (const auto& [key, field] : value.items()) {
    const auto reader = CardFields().find(key);
    if (reader == CardFields().end()) throw std::invalid_argument("unknown card field \"" + key + "\"");
    // Only the reader's own failure is caught, to put the field's name in front of it:
    // "priceTagText" with a bad path reports "priceTagText: ..." followed by the cause. The
    // unknown field error above stays outside because it already names its key.
    try {
      reader->second(*card, field, root);
    } catch (const std::exception& e) {
      throw std::invalid_argument(key + ": " + e.what());
    }
  }
}

// Reads one effect row. The label is found by path in the same tree, while the property prefab is
// a template of its own; either key may be absent.
void ReadRow(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* row = object.AddComponent<CardEffectProperty>();
  for (const auto& [key, field] : value.items()) {
    if (key == "triggerText") {
      row->triggerText = Ui::ComponentAt<engine::TextLabel>(root, field);
    } else if (key == "cardPropertyPrefab") {
      row->cardPropertyPrefab = Ui::TemplateOf(field);
    } else {
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
}

// An empty object is enough to attach the highlighter; disableEmoji then keeps the component's
// default.
void ReadHighlighter(GameObject& object, const OrderedJson& value, GameObject&) {
  auto* highlighter = object.AddComponent<HighlightText>();
  for (const auto& [key, field] : value.items()) {
    if (key != "disableEmoji") throw std::invalid_argument("unknown key \"" + key + "\"");
    highlighter->disableEmoji = field.get<bool>();
  }
}

// The string handed to SetText is a localisation key, not finished wording.
void ReadHoverText(GameObject& object, const OrderedJson& value, GameObject&) {
  auto* hover = object.AddComponent<SimpleHoverText>();
  for (const auto& [key, field] : value.items()) {
    if (key != "key") throw std::invalid_argument("unknown key \"" + key + "\"");
    hover->SetText(field.get<std::string>());
  }
}

/// {"loreTypes": [{"sprite": name, "nameKey": key}, ...]}: the lore table of a lore card.
void ReadLore(GameObject& object, const OrderedJson& value, GameObject&) {
  auto* table = object.AddComponent<Lore>();
  for (const auto& [key, field] : value.items()) {
    if (key != "loreTypes") throw std::invalid_argument("unknown key \"" + key + "\"");
    // Entries are appended in the order of the array, so the file decides the order of the table.
    for (const OrderedJson& entry : field) {
      // The reference points into the vector and would dangle once another entry makes it grow.
      // Each entry is therefore filled completely before the next one is added.
      Lore::LoreType& made = table->loreTypes.emplace_back();
      for (const auto& [entryKey, entryField] : entry.items()) {
        // The name is a plain string here, since the entry itself already has the "sprite" key;
        // SpriteOf would expect a further object around it.
        if (entryKey == "sprite") made.sprite = PixelArtSprites::Get(entryField.get<std::string>());
        else if (entryKey == "nameKey") made.nameKey = entryField.get<std::string>();
        else throw std::invalid_argument("unknown lore key \"" + entryKey + "\"");
      }
    }
  }
}

// Ties each node key of the files to its reader, together with the sprite lookup. A reader not
// listed here is not reached from a card template.
const Ui::Readers& CardReaders() {
  static const Ui::Readers readers{
      [](std::string_view name) { return PixelArtSprites::Get(name); },
      {{"card", ReadCard}, {"cardEffectProperty", ReadRow}, {"highlightText", ReadHighlighter}, {"hoverText", ReadHoverText},
       {"inventoryItemButton", CardTemplateReader::ReadInventoryItemButton}, {"lore", ReadLore}}};
  return readers;
}

}  // namespace

// Hands over the function itself instead of its result, so the table can be built when it is first
// asked for.
void CardTemplateReader::RegisterAll() { Ui::RegisterFolder("cards", CardReaders); }

// Public, unlike the other readers, so that the tables of other folders can list it too. Keys are
// independent and optional: whichever are missing leave the button's defaults alone.
void CardTemplateReader::ReadInventoryItemButton(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* entry = object.AddComponent<Overworld_InventoryItemButton>();
  for (const auto& [key, field] : value.items()) {
    if (key == "itemNameText") {
      entry->itemNameText = Ui::ComponentAt<engine::TextLabel>(root, field);
    } else if (key == "itemImage") {
      entry->itemImage = Ui::ComponentAt<engine::Image>(root, field);
    } else if (key == "colorImage") {
      entry->colorImage = Ui::ComponentAt<engine::Image>(root, field);
    } else if (key == "newUnlockText") {
      // Keeps the whole object, not a label component as itemNameText does, so the path may name
      // an object without a TextLabel.
      entry->newUnlockText = &At(root, field);
    } else if (key == "missionIcon") {
      entry->missionIcon = SpriteOf(field);
    } else if (key == "loreIcon") {
      entry->loreIcon = SpriteOf(field);
    } else if (key == "simpleCard") {
      entry->simpleCard = Ui::TemplateOf(field);
    } else if (key == "simpleCardMission") {
      entry->simpleCardMission = Ui::TemplateOf(field);
    } else if (key == "draggable") {
      entry->draggable = field.get<bool>();
    } else if (key == "isReceiving") {
      entry->isReceiving = field.get<bool>();
    } else {
      // Reached only when no branch knew the key, so a misspelling such as "dragable" stops the
      // read instead of leaving draggable quietly at its default.
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
}
