// ModScreenTemplates: the mod screen's components read from their authored files. A reference
// names the path of its object below the template's root ("Box/List"); a template reference
// names the template; a sprite reference names a sprite of content/sprites/.
#include "core/cursor_panel_reader.h"
#include "mods/mod_screen_templates.h"

#include <stdexcept>
#include <string>

#include "core/pixel_art_sprites.h"
#include "frontend/replacement_text.h"
#include "mods/mod_selection.h"
#include "mods/modpack_info_display.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_template_reader.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

// Finds the T on the object that `value` names by its path below `root`, so a component can refer
// to others in the same template.
template <class T>
T* At(GameObject& root, const OrderedJson& value) {
  return Ui::ComponentAt<T>(root, value);
}

engine::SpritePtr SpriteNamed(const OrderedJson& value) {
  const std::string name = value.get<std::string>();
  engine::SpritePtr sprite = PixelArtSprites::Get(name);
  // An unknown name stops the reading here, with the name in the message, instead of leaving an
  // empty picture on the screen.
  if (!sprite) throw std::invalid_argument("no sprite \"" + name + "\"");
  return sprite;
}

// Walks the fields of a component's object and hands each to `read`, which returns false for a key
// it does not know. A misspelt key therefore throws and is named in the message. A key that is
// absent is not reported: its field keeps its default, which is why ModSelection tests its
// references before use.
template <class Read>
void EachKey(const OrderedJson& value, const char* what, Read read) {
  if (!value.is_object()) throw std::invalid_argument(std::string("\"") + what + "\" takes an object");
  for (const auto& [key, field] : value.items()) {
    if (!read(key, field)) throw std::invalid_argument(std::string(what) + ": unknown key \"" + key + "\"");
  }
}

// Adds the window's component, then fills its references key by key. The component is added before
// the fields are checked, so it is already on the object when a bad key throws.
void ReadSelection(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* screen = object.AddComponent<ModSelection>();
  // Three kinds of reference meet here: paths to a component go through At, modListParent takes
  // the transform of the object found, and modpackInfoPrefab is the name of another template,
  // looked up while this one is read.
  EachKey(value, "modSelection", [&](const std::string& key, const OrderedJson& field) {
    if (key == "eventBoxAnimator") screen->eventBoxAnimator = At<engine::Animator>(root, field);
    else if (key == "modListParent") screen->modListParent = &Ui::Find(root, field.get<std::string>()).transform();
    else if (key == "modpackInfoPrefab") screen->modpackInfoPrefab = engine::Templates::Get(field.get<std::string>());
    else if (key == "debuggingToggle") screen->debuggingToggle = At<engine::Toggle>(root, field);
    else if (key == "reloadButton") screen->reloadButton = At<engine::Button>(root, field);
    else if (key == "closeButton") screen->closeButton = At<engine::Button>(root, field);
    else return false;
    // Reached when one of the branches matched; only the last `else` reports the key as unknown.
    return true;
  });
}

// Adds the component of one modpack row. The keys ending in UI or Btn are paths within the row,
// while the three Origin keys name sprites. Matching is case-sensitive, so "originZip" would be
// refused as unknown. A new field of the row needs its own branch here before a template can set
// it.
void ReadRow(GameObject& object, const OrderedJson& value, GameObject& root) {
  auto* row = object.AddComponent<ModpackInfoDisplay>();
  EachKey(value, "modpackInfoDisplay", [&](const std::string& key, const OrderedJson& field) {
    if (key == "modNameUI") row->modNameUI = At<engine::TextLabel>(root, field);
    else if (key == "modAuthorUI") row->modAuthorUI = At<engine::TextLabel>(root, field);
    else if (key == "modDescriptionUI") row->modDescriptionUI = At<engine::TextLabel>(root, field);
    else if (key == "modVersionUI") row->modVersionUI = At<engine::TextLabel>(root, field);
    else if (key == "modIconUI") row->modIconUI = At<engine::Image>(root, field);
    else if (key == "modOriginIconUI") row->modOriginIconUI = At<engine::Image>(root, field);
    else if (key == "modEnabledUI") row->modEnabledUI = At<engine::Toggle>(root, field);
    else if (key == "modWebsiteBtn") row->modWebsiteBtn = At<engine::Button>(root, field);
    else if (key == "modOriginBtn") row->modOriginBtn = At<engine::Button>(root, field);
    else if (key == "modErrorBtn") row->modErrorBtn = At<engine::Button>(root, field);
    else if (key == "itemsAddedUI") row->itemsAddedUI = At<engine::TextLabel>(root, field);
    else if (key == "enemiesAddedUI") row->enemiesAddedUI = At<engine::TextLabel>(root, field);
    else if (key == "assetsReplacedUI") row->assetsReplacedUI = At<engine::TextLabel>(root, field);
    else if (key == "OriginSteam") row->OriginSteam = SpriteNamed(field);
    else if (key == "OriginFolder") row->OriginFolder = SpriteNamed(field);
    else if (key == "OriginZip") row->OriginZip = SpriteNamed(field);
    else return false;
    return true;
  });
}

/// {"graphic": path of the check mark shown while on}.
void ReadToggle(GameObject& object, const OrderedJson& value, GameObject& root) {
  // Only the check mark comes from the file. The handler for a change is attached in code, as
  // ModSelection::Awake does for the debugging toggle.
  auto* toggle = object.AddComponent<engine::Toggle>();
  EachKey(value, "toggle", [&](const std::string& key, const OrderedJson& field) {
    if (key == "graphic") toggle->graphic = At<engine::Graphic>(root, field);
    else return false;
    return true;
  });
}

/// {"controller": name}: the box's animator, whose "Out" state deactivates it.
void ReadAnimator(GameObject& object, const OrderedJson& value, GameObject&) {
  // Exactly one key is accepted: {"controller": "x", "speed": 2} has size 2 and is refused, and so
  // is {}. The object test comes first, so the key is looked up only in an object. The root
  // parameter has no name because nothing here refers to another object.
  if (!value.is_object() || value.size() != 1 || !value.contains("controller"))
    throw std::invalid_argument("\"animator\" takes {\"controller\": name}");
  object.AddComponent<engine::Animator>()->SetController(
      engine::AnimationLibrary::current().Controller(value.at("controller").get<std::string>()));
}

/// {"key": key}: a label showing a text of the language tables.
void ReadReplacementText(GameObject& object, const OrderedJson& value, GameObject&) {
  // Same strict form as the animator: one key, no extras, so a misspelt or additional setting is
  // reported instead of ignored.
  if (!value.is_object() || value.size() != 1 || !value.contains("key"))
    throw std::invalid_argument("\"replacementText\" takes {\"key\": key}");
  // Stores the key itself and not its text; no translation is looked up while the template is
  // read.
  object.AddComponent<ReplacementText>()->key = value.at("key").get<std::string>();
}

// A button has no settings in the file, so anything but an empty object is an error. What a click
// does is attached in code, as for the reload and close buttons in ModSelection::Awake.
void ReadButton(GameObject& object, const OrderedJson& value, GameObject&) {
  if (!value.is_object() || !value.empty()) throw std::invalid_argument("\"button\" takes {}");
  object.AddComponent<engine::Button>();
}

// Maps each component name used in the template files to the function that adds and fills it; a
// new kind of component needs an entry here.
const Ui::Readers& ModScreenReaders() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. Unlike SpriteNamed, the sprite lookup passes an empty result on without throwing.
  static const Ui::Readers readers{[](std::string_view name) { return PixelArtSprites::Get(name); },
                                   {{"modSelection", ReadSelection},
                                    {"modpackInfoDisplay", ReadRow},
                                    {"toggle", ReadToggle},
                                    {"cursorPanel", CursorPanelReader::Read},
                                    {"button", ReadButton},
                                    {"animator", ReadAnimator},
                                    {"replacementText", ReadReplacementText}}};
  return readers;
}

}  // namespace

// Passes the function itself, not its result, so the table is fetched through a call.
void ModScreenTemplates::RegisterAll() { Ui::RegisterFolder("mods/screen", ModScreenReaders); }
