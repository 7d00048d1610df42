// ItemSpawnMenuTemplates: the spawn menu's components read from their authored files. A
// reference names the path of its object below the template's root ("Box/Search"); a template
// reference names the template.
#include "run/item_spawn_menu_templates.h"

#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_template_reader.h"
#include "presentation/item_atlas_button.h"
#include "run/item_spawn_menu.h"
#include "run/item_spawn_menu_button.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

/// The component `T` of the object at the path the value names.
template <class T>
T& At(GameObject& root, const OrderedJson& value) {
  // The component has to sit on the named object itself; one on a child does not count. The error
  // quotes the path, which points the author of the template to the wrong reference.
  const std::string path = value.get<std::string>();
  if (T* found = Ui::Find(root, path).GetComponent<T>()) return *found;
  throw std::invalid_argument("\"" + path + "\" lacks the component its field needs");
}

/// Calls `read(key, value)` for each key of the node's object; `read` answers whether it knew it.
template <class Read>
void EachKey(const OrderedJson& value, const char* what, Read read) {
  // `what` only names the node in the error texts. An unknown key throws instead of being skipped,
  // so a misspelled setting stops the read rather than leaving a field quietly at its default.
  if (!value.is_object()) throw std::invalid_argument(std::string("\"") + what + "\" takes an object");
  for (const auto& [key, field] : value.items()) {
    if (!read(key, field)) throw std::invalid_argument(std::string(what) + ": unknown key \"" + key + "\"");
  }
}

// The component is added first and its fields are filled as their keys turn up, in any order. A
// key left out leaves its reference empty, which the menu allows for: without an input field the
// search text is blank, and without the parent or the placeholder template TextInput builds no
// entries.
void ReadMenu(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* menu = object.AddComponent<ItemSpawnMenu>();
  EachKey(value, "itemSpawnMenu", [&](const std::string& key, const OrderedJson& field) {
    if (key == "inputField") menu->inputField = &At<engine::InputField>(root, field);
    else if (key == "modpackSelector") menu->modpackSelector = &At<engine::Dropdown>(root, field);
    else if (key == "itemButtonsParent") menu->itemButtonsParent = &Ui::Find(root, field.get<std::string>()).transform();
    else if (key == "itemButtonPlaceholder") menu->itemButtonPlaceholder = engine::Templates::Get(field.get<std::string>());
    else return false;
    return true;
  });
}

// The root goes unused because an entry refers to another template, not to objects below its own
// root. The band's limits have no key here: an entry read from a file keeps 2 and -7, and a file
// naming "upperBound" is refused.
void ReadEntry(GameObject& object, const OrderedJson& value, GameObject&) {
  auto* entry = object.AddComponent<ItemSpawnMenuButton>();
  EachKey(value, "itemSpawnMenuButton", [&](const std::string& key, const OrderedJson& field) {
    // Left out, it stays true. The menu and ReplaceWithButton set the flag again on the entries
    // they create, so the value read here holds only until then.
    if (key == "placeholder") entry->placeholder = field.get<bool>();
    // The two entry templates name each other: the one being read is already known by name.
    else if (key == "replacePrefab") entry->replacePrefab = engine::Templates::Get(field.get<std::string>());
    else return false;
    return true;
  });
}

// "placeholder" names an object below the root here, unlike the true or false of the same key in
// "itemSpawnMenuButton". The text component must carry a TextLabel, while any object will do for
// the placeholder.
void ReadInputField(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* input = object.AddComponent<engine::InputField>();
  EachKey(value, "inputField", [&](const std::string& key, const OrderedJson& field) {
    if (key == "textComponent") input->textComponent = &At<engine::TextLabel>(root, field);
    else if (key == "placeholder") input->placeholder = &Ui::Find(root, field.get<std::string>());
    else if (key == "characterLimit") input->characterLimit = field.get<int>();
    else return false;
    return true;
  });
}

// Content and viewport must each name an object with a RectTransform, or At throws. Settings left
// out keep the defaults of ScrollRect.
void ReadScrollRect(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* scroll = object.AddComponent<engine::ScrollRect>();
  EachKey(value, "scrollRect", [&](const std::string& key, const OrderedJson& field) {
    if (key == "content") scroll->content = &At<engine::RectTransform>(root, field);
    else if (key == "viewport") scroll->viewport = &At<engine::RectTransform>(root, field);
    else if (key == "horizontal") scroll->horizontal = field.get<bool>();
    else if (key == "scrollSensitivity") scroll->scrollSensitivity = field.get<float>();
    else return false;
    return true;
  });
}

// ItemSpawnMenuButton finds this component among a new button's children and gives it the item's
// sprite, so a button template without it shows no item icon.
void ReadAtlasButton(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* button = object.AddComponent<ItemAtlasButton>();
  EachKey(value, "itemAtlasButton", [&](const std::string& key, const OrderedJson& field) {
    if (key == "itemImage") button->itemImage = &At<engine::Image>(root, field);
    else return false;
    return true;
  });
}

/// A component taking no settings: {"button": {}}, {"rectMask": {}}.
template <class T>
void ReadBare(GameObject& object, const OrderedJson& value, GameObject&) {
  // Settings are refused, not ignored: {"button": {"size": 2}} throws, as does a value that is no
  // object.
  if (!value.is_object() || !value.empty()) throw std::invalid_argument("takes {}");
  object.AddComponent<T>();
}

}  // namespace

// The table is built on the first call and kept, so the returned reference stays valid. Each key
// is the name a component goes by in the authored files; a new component needs its reader added
// here. The function ahead of the table turns sprite names into sprites.
const Ui::Readers& ItemSpawnMenuTemplates::Readers() {
  static const Ui::Readers readers{[](std::string_view name) { return PixelArtSprites::Get(name); },
                                   {{"itemSpawnMenu", ReadMenu},
                                    {"itemSpawnMenuButton", ReadEntry},
                                    {"inputField", ReadInputField},
                                    {"dropdown", Ui::ReadDropdown},
                                    {"scrollRect", ReadScrollRect},
                                    {"itemAtlasButton", ReadAtlasButton},
                                    {"button", ReadBare<engine::Button>},
                                    {"rectMask", ReadBare<engine::RectMask2D>}}};
  return readers;
}

// Readers is handed over as a function, not called here, so registering the folder does not by
// itself need the table on this line.
void ItemSpawnMenuTemplates::RegisterAll() { Ui::RegisterFolder("spawnmenu", Readers); }
