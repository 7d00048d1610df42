// ItemMenuTemplateReader: the item menu's templates from their authored files.
#include "cards/item_menu_template_reader.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "cards/context_menu.h"
#include "cards/context_menu_button.h"
#include "cards/context_misson_menu.h"
#include "core/pixel_art_sprites.h"
#include "frontend/replacement_text.h"
#include "core/is_pointer_enter.h"
#include "frontend/scroll_card.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_template_reader.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

// The path is looked up from `root`, not from the node being read. A value that is not a string
// makes get() throw, and ReadComponent turns that into an error naming the key.
GameObject& At(GameObject& root, const OrderedJson& value) { return Ui::Find(root, value.get<std::string>()); }

/// Adds `C` and reads each key of the node through its reader.
template <class C>
void ReadComponent(GameObject& object, const OrderedJson& value, GameObject& root,
                   const std::map<std::string, std::function<void(C&, const OrderedJson&, GameObject&)>, std::less<>>& keys) {
  // The component is added before any key is read, so a key the node leaves out keeps that field's
  // default.
  C* component = object.AddComponent<C>();
  for (const auto& [key, field] : value.items()) {
    const auto reader = keys.find(key);
    // An unknown key stops the reading instead of being skipped: "titelText" in a context menu
    // gives `unknown key "titelText"`.
    if (reader == keys.end()) throw std::invalid_argument("unknown key \"" + key + "\"");
    try {
      reader->second(*component, field, root);
    } catch (const std::exception& e) {
      // Puts the key in front of the reader's own message, so a failure "no such object" under
      // goldCost comes out as "goldCost: no such object". The unknown-key error above is thrown
      // outside this try and already names its key.
      throw std::invalid_argument(key + ": " + e.what());
    }
  }
}

void ReadContextMenu(GameObject& object, const OrderedJson& value, GameObject& root) {
  // Each entry pairs a JSON key with a lambda that fills one field. The first three resolve a path
  // below the template's root; contextMenuButtonPrefab names another template instead, so its
  // lambda ignores the root.
  ReadComponent<ContextMenu>(
      object, value, root,
      {{"titleText", [](ContextMenu& c, const OrderedJson& v, GameObject& r) { c.titleText = Ui::ComponentAt<engine::TextLabel>(r, v); }},
       {"buttonTransform", [](ContextMenu& c, const OrderedJson& v, GameObject& r) { c.buttonTransform = &At(r, v).transform(); }},
       {"boxCollider2D",
        [](ContextMenu& c, const OrderedJson& v, GameObject& r) { c.boxCollider2D = Ui::ComponentAt<engine::BoxCollider2D>(r, v); }},
       {"contextMenuButtonPrefab",
        [](ContextMenu& c, const OrderedJson& v, GameObject&) { c.contextMenuButtonPrefab = Ui::TemplateOf(v); }}});
}

void ReadContextMenuButton(GameObject& object, const OrderedJson& value, GameObject& root) {
  // goldCost and energyCost keep the objects themselves, while textUseItemMaxTimes keeps the label
  // component found at its path.
  ReadComponent<ContextMenuButton>(
      object, value, root,
      {{"textUseItemMaxTimes",
        [](ContextMenuButton& c, const OrderedJson& v, GameObject& r) { c.textUseItemMaxTimes = Ui::ComponentAt<engine::TextLabel>(r, v); }},
       {"goldCost", [](ContextMenuButton& c, const OrderedJson& v, GameObject& r) { c.goldCost = &At(r, v); }},
       {"energyCost", [](ContextMenuButton& c, const OrderedJson& v, GameObject& r) { c.energyCost = &At(r, v); }}});
}

void ReadMissionMenu(GameObject& object, const OrderedJson& value, GameObject& root) {
  // The button stored here is the one ContextMissonMenu::Start adds its click listener to. A node
  // without "viewButton" gives a menu that shows the title but answers no click.
  ReadComponent<ContextMissonMenu>(
      object, value, root,
      {{"titleText",
        [](ContextMissonMenu& c, const OrderedJson& v, GameObject& r) { c.titleText = Ui::ComponentAt<engine::TextLabel>(r, v); }},
       {"viewButton",
        [](ContextMissonMenu& c, const OrderedJson& v, GameObject& r) { c.viewButton = Ui::ComponentAt<engine::Button>(r, v); }}});
}

void ReadScrollCard(GameObject& object, const OrderedJson& value, GameObject& root) {
  // Both keys are paths, and what is kept is the transform of the object found there.
  ReadComponent<ScrollCard>(
      object, value, root,
      {{"content", [](ScrollCard& c, const OrderedJson& v, GameObject& r) { c.content = &At(r, v).transform(); }},
       {"grid", [](ScrollCard& c, const OrderedJson& v, GameObject& r) { c.grid = &At(r, v).transform(); }}});
}

void ReadButton(GameObject& object, const OrderedJson& value, GameObject&) {
  // Only an empty value such as {} passes. The test comes before AddComponent, so a refused node
  // gets no button.
  if (!value.empty()) throw std::invalid_argument("a button takes no keys");
  auto* button = object.AddComponent<engine::Button>();
  // The image is looked up on the same object at this moment, so it is found only if it was added
  // before this reader runs.
  button->targetGraphic = object.GetComponent<engine::Image>();
}

void ReadTextKey(GameObject& object, const OrderedJson& value, GameObject&) {
  // The value is the bare key string, not an object with keys as in the component readers above.
  ReplacementText::Show(object, value.get<std::string>());
}

void ReadTag(GameObject& object, const OrderedJson& value, GameObject&) { object.tag = value.get<std::string>(); }

/// {"isPointerEnter": {}}: the element knows whether the pointer is over it.
void ReadPointerMarker(GameObject& object, const OrderedJson& value, GameObject&) {
  if (!value.empty()) throw std::invalid_argument("the pointer marker takes no keys");
  object.AddComponent<IsPointerEnter>();
}

void ReadDepth(GameObject& object, const OrderedJson& value, GameObject&) {
  // The whole position is read and written back so that x and y survive: a node at (3, 5, 0) with
  // depth -2 ends at (3, 5, -2).
  engine::Vector3 at = object.transform().localPosition();
  at.z = value.get<float>();
  object.transform().SetLocalPosition(at);
}

const Ui::Readers& MenuReaders() {
  // Built once, on the first call, and shared by later ones. It pairs the sprite lookup by name
  // with the table from JSON key to reader; a new node key needs an entry here to be understood.
  static const Ui::Readers readers{[](std::string_view name) { return PixelArtSprites::Get(name); },
                                   {{"contextMenu", ReadContextMenu},
                                    {"contextMenuButton", ReadContextMenuButton},
                                    {"contextMissonMenu", ReadMissionMenu},
                                    {"scrollCard", ReadScrollCard},
                                    {"button", ReadButton},
                                    {"textKey", ReadTextKey},
                                    {"tag", ReadTag},
                                    {"isPointerEnter", ReadPointerMarker},
                                    {"depth", ReadDepth}}};
  return readers;
}

}  // namespace

// The function itself is handed over, not its result, so this line does not build the table.
void ItemMenuTemplateReader::RegisterAll() { Ui::RegisterFolder("menus", MenuReaders); }
