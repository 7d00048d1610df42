// SaveMenuTemplates: the save menus' components read from their authored files. A component's
// node names, for each of its references, the path of the object (below the template's root)
// that it refers to: {"title": "All/Title"}.
#include "core/cursor_panel_reader.h"
#include "saves/save_menu_templates.h"

#include <stdexcept>
#include <string>
#include <functional>
#include <variant>

#include "core/pixel_art_sprites.h"
#include "frontend/confirm.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_template_reader.h"
#include "run/run_type_assets.h"
#include "saves/cloud_panel.h"
#include "saves/cloud_sure_panel.h"
#include "saves/load_story_game.h"
#include "saves/save_menu_manager.h"
#include "saves/save_slot.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

/// One reference field of a component `C` and how the object at a path fills it.
template <class C>
using Field = std::variant<engine::Ref<GameObject> C::*, engine::Ref<engine::TextLabel> C::*,
                           engine::Ref<engine::Image> C::*, engine::Ref<engine::Button> C::*,
                           engine::Ref<engine::Transform> C::*, engine::Ref<engine::Animator> C::*>;

// Maps a field's engine::Ref<T> back to the T it refers to, so that Fill can choose its branch by
// that type. The primary template has no body on purpose of use: a member that is not an
// engine::Ref fails to compile instead of being filled wrongly.
template <class R>
struct RefTarget;
template <class T>
struct RefTarget<engine::Ref<T>> {
  using type = T;
};

// Looks the component up on an object that has already been found, and never adds one. It returns
// a reference, so callers can take its address without a null check; a missing component throws
// with the authored path, which tells the template's author which entry to look at.
template <class T>
T& Needs(GameObject& object, const std::string& path) {
  if (T* found = object.GetComponent<T>()) return *found;
  throw std::invalid_argument("\"" + path + "\" lacks the component its field needs");
}

// Fills one reference field from the object its path led to. The field's own type decides what is
// taken from the target: the object itself, its transform, its button, or another component that
// has to be there already.
template <class C>
void Fill(C& component, Field<C> field, GameObject& target, const std::string& path) {
  // The visitor is compiled once for each alternative of Field. That is why the branches below are
  // "if constexpr": with a plain "if", assigning a GameObject pointer to a TextLabel reference,
  // for instance, would also have to compile.
  std::visit(
      [&](auto member) {
        using T = typename RefTarget<std::remove_reference_t<decltype(component.*member)>>::type;
        if constexpr (std::is_same_v<T, GameObject>) {
          component.*member = &target;
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
          component.*member = &target.transform();
        } else if constexpr (std::is_same_v<T, engine::Button>) {
          engine::Button* button = target.GetComponent<engine::Button>();
          // A button is the one component made on demand, so an authored object can be named as a
          // button without a "button" node of its own. An existing button is reused, so two fields
          // may name the same object.
          component.*member = button ? button : target.AddComponent<engine::Button>();
        } else {
          // Left for this branch are TextLabel, Image and Animator. They must already sit on the
          // target: an animator that comes from an "animator" node has to be added before a field
          // that names it is read, or Needs throws.
          component.*member = &Needs<T>(target, path);
        }
      },
      field);
}

// The key-to-member table of one component type. The initializer list does not own its entries:
// they live as long as the temporary made in the call to ReadFields, so a Fields may be used
// during that call but its list must not be kept for later.
template <class C>
struct Fields {
  std::initializer_list<std::pair<const char*, Field<C>>> refs;
};

/// Adds `C` to the object and fills the fields the node names; `other` reads the other keys
/// and answers whether it knew the key.
template <class C>
C& ReadFields(GameObject& object, const OrderedJson& value, GameObject& root, const Fields<C>& fields,
              const std::function<bool(C&, const std::string&, const OrderedJson&)>& other = {}) {
  // The component is added before any key is read. A key the node leaves out is no error: its
  // field simply stays as AddComponent left it, so code that uses such a reference has to allow
  // for it being unset.
  C* component = object.AddComponent<C>();
  for (const auto& [key, field] : value.items()) {
    bool known = false;
    // The table is searched from the front for every key, comparing text, not pointers, since key
    // is a string object. The first match ends the search, so a name listed twice would use its
    // first entry.
    for (const auto& [name, member] : fields.refs) {
      if (key != name) continue;
      const std::string path = field.template get<std::string>();
      // The path is resolved from the template's root and not from the object that carries the
      // component, so a component can refer to objects beside or above it as well as below.
      Fill(*component, member, Ui::Find(root, path), path);
      known = true;
      break;
    }
    // Only keys that the table does not hold reach `other`. An empty `other` tests as false, so a
    // component without extra keys refuses them at once: a misspelt "titel" stops the reading with
    // that word in the message instead of leaving a label silently unset.
    if (!known && !(other && other(*component, key, field))) throw std::invalid_argument("unknown key \"" + key + "\"");
  }
  return *component;
}

void ReadSaveSlot(GameObject& object, const OrderedJson& value, GameObject& root) {
  ReadFields<SaveSlot>(object, value, root,
                       {{{"image", &SaveSlot::image},
                         {"dateTypeText", &SaveSlot::dateTypeText},
                         {"runTypeText", &SaveSlot::runTypeText},
                         {"levelText", &SaveSlot::levelText},
                         {"floorText", &SaveSlot::floorText},
                         {"ironManText", &SaveSlot::ironManText},
                         {"errorPopUp", &SaveSlot::errorPopUp},
                         {"deleteButton", &SaveSlot::deleteButton}}});
}

// The two keys handled in the lambda also fill GameObject references, but they are kept out of the
// table because their values are template names. In the table they would be looked up as paths
// below this window's root.
void ReadSaveMenu(GameObject& object, const OrderedJson& value, GameObject& root) {
  ReadFields<SaveMenuManager>(
      object, value, root,
      {{{"saveSlotsParent", &SaveMenuManager::saveSlotsParent},
        {"eventBoxAnimator", &SaveMenuManager::eventBoxAnimator},
        {"noSavesText", &SaveMenuManager::noSavesText},
        {"saveCountText", &SaveMenuManager::saveCountText},
        {"closeButton", &SaveMenuManager::closeButton},
        {"cloudButton", &SaveMenuManager::cloudButton}}},
      [](SaveMenuManager& menu, const std::string& key, const OrderedJson& field) {
        // Templates of their own, named by their template names.
        if (key == "saveSlotPrefab") {
          menu.saveSlotPrefab = engine::Templates::Get(field.get<std::string>());
        } else if (key == "cloudPanel") {
          menu.cloudPanel = engine::Templates::Get(field.get<std::string>());
        } else {
          // Answering false hands the key back to ReadFields, which throws; the lambda must not
          // answer true for a key it did not use, or a misspelling would pass unnoticed.
          return false;
        }
        return true;
      });
}

void ReadStorySlot(GameObject& object, const OrderedJson& value, GameObject& root) {
  ReadFields<LoadStoryGame>(object, value, root,
                            {{{"newGame", &LoadStoryGame::newGame},
                              {"all", &LoadStoryGame::all},
                              {"deleteButton", &LoadStoryGame::deleteButton},
                              {"title", &LoadStoryGame::title},
                              {"description", &LoadStoryGame::description},
                              {"time", &LoadStoryGame::time},
                              {"storyModeSlotScreenshot", &LoadStoryGame::storyModeSlotScreenshot},
                              {"itemsUnlocked", &LoadStoryGame::itemsUnlocked},
                              {"missionsCompleted", &LoadStoryGame::missionsCompleted},
                              {"Dadod", &LoadStoryGame::Dadod},
                              {"Zodo", &LoadStoryGame::Zodo},
                              {"VE8", &LoadStoryGame::VE8},
                              {"Vaduzur", &LoadStoryGame::Vaduzur},
                              {"Zuvizuvu", &LoadStoryGame::Zuvizuvu}}},
                            [](LoadStoryGame& entry, const std::string& key, const OrderedJson& field) {
                              // The slot number is a plain int, which Field cannot hold because
                              // its alternatives are all reference members, so it is read here
                              // beside the table.
                              if (key != "slotNumber") return false;
                              entry.slotNumber = field.get<int>();
                              return true;
                            });
}

// No `other` is given, so these five names are the only keys a "confirm" node may have.
void ReadConfirmation(GameObject& object, const OrderedJson& value, GameObject& root) {
  ReadFields<Confirm>(object, value, root,
                      {{{"text", &Confirm::text},
                        {"descriptionText", &Confirm::descriptionText},
                        {"cardArea", &Confirm::cardArea},
                        {"yesButton", &Confirm::yesButton},
                        {"noButton", &Confirm::noButton}}});
}

void ReadCloudSure(GameObject& object, const OrderedJson& value, GameObject& root) {
  ReadFields<CloudSurePanel>(object, value, root,
                             {{{"txtTitle", &CloudSurePanel::txtTitle},
                               {"txtContent", &CloudSurePanel::txtContent},
                               {"btnSure", &CloudSurePanel::btnSure},
                               {"btnCancel", &CloudSurePanel::btnCancel}}});
}

/// A side's labels and pictures: {"txtSaveTime": path, ..., "imgVE8": path}.
void ReadSide(CloudPanel::Side& side, const OrderedJson& value, GameObject& root) {
  using Side = CloudPanel::Side;
  // A side is a part of CloudPanel and not a component, so ReadFields, which adds a component to
  // the object, cannot fill it. Two tables are needed because the entries of one array share a
  // single member-pointer type: one for labels, one for images.
  const std::pair<const char*, engine::Ref<engine::TextLabel> Side::*> labels[] = {
      {"txtSaveTime", &Side::txtSaveTime},   {"txtDadodNum", &Side::txtDadodNum},
      {"txtVaduzurNum", &Side::txtVaduzurNum}, {"txtVuziNum", &Side::txtVuziNum},
      {"txtZuvizuvuNum", &Side::txtZuvizuvuNum}, {"txtVE8Num", &Side::txtVE8Num},
      {"txtDiscoverItem", &Side::txtDiscoverItem}, {"txtTaskNum", &Side::txtTaskNum}};
  const std::pair<const char*, engine::Ref<engine::Image> Side::*> images[] = {
      {"imgDadod", &Side::imgDadod}, {"imgVaduzur", &Side::imgVaduzur}, {"imgVuzi", &Side::imgVuzi},
      {"imgZuvizuvu", &Side::imgZuvizuvu}, {"imgVE8", &Side::imgVE8}};
  for (const auto& [key, field] : value.items()) {
    const std::string path = field.get<std::string>();
    bool known = false;
    // Both tables are always searched to the end. No name stands in both, so a key fills one field
    // at most, and `known` records whether either table had it.
    for (const auto& [name, member] : labels) {
      if (key != name) continue;
      side.*member = &Needs<engine::TextLabel>(Ui::Find(root, path), path);
      known = true;
    }
    for (const auto& [name, member] : images) {
      if (key != name) continue;
      side.*member = &Needs<engine::Image>(Ui::Find(root, path), path);
      known = true;
    }
    // The same strictness as in ReadFields: a key in neither table ends the reading.
    if (!known) throw std::invalid_argument("unknown key \"" + key + "\"");
  }
}

// Besides its table, the panel takes nested sides, a template name, canvas groups and the run-type
// switch. The lambda captures root by reference because `other` is not passed it; this holds since
// ReadFields calls the lambda only while this function is still running.
void ReadCloudPanel(GameObject& object, const OrderedJson& value, GameObject& root) {
  ReadFields<CloudPanel>(object, value, root,
                         {{{"haveLocalData", &CloudPanel::haveLocalData},
                           {"noLocalData", &CloudPanel::noLocalData},
                           {"haveCloudData", &CloudPanel::haveCloudData},
                           {"noCloudData", &CloudPanel::noCloudData},
                           {"btnUpload", &CloudPanel::btnUpload},
                           {"btnDownload", &CloudPanel::btnDownload},
                           {"btnCancel", &CloudPanel::btnCancel},
                           {"circlePanel", &CloudPanel::circlePanel}}},
                         [&root](CloudPanel& panel, const std::string& key, const OrderedJson& field) {
                           // The value of either key is an object of its own, for example "local":
                           // {"txtSaveTime": path}. Its paths still start at the template's root,
                           // not at the side.
                           if (key == "local" || key == "cloud") {
                             ReadSide(key == "local" ? panel.local : panel.cloud, field, root);
                           } else if (key == "cloudSurePanel") {
                             panel.cloudSurePanel = engine::Templates::Get(field.get<std::string>());
                           } else if (key == "canvasGroup" || key == "localCanvasGroup" || key == "cloudCanvasGroup") {
                             const std::string path = field.get<std::string>();
                             // CanvasGroup is not among the alternatives of Field, so these three
                             // keys are handled here. Binding a reference to the chosen member
                             // lets one lookup below serve all of them; the last choice,
                             // cloudCanvasGroup, relies on the condition above having let only the
                             // three names through.
                             engine::Ref<engine::CanvasGroup>& group = key == "canvasGroup"        ? panel.canvasGroup
                                                                       : key == "localCanvasGroup" ? panel.localCanvasGroup
                                                                                                   : panel.cloudCanvasGroup;
                             group = &Needs<engine::CanvasGroup>(Ui::Find(root, path), path);
                           } else if (key == "runTypes") {
                             // Every run type of the catalogue: read where the panel is made.
                             if (!field.is_boolean() || !field.get<bool>()) throw std::invalid_argument("\"runTypes\" takes true");
                             // The key is only a switch: by this point the value is known to be
                             // true, as false or a non-boolean has thrown. A panel that should not
                             // get the list leaves the key out.
                             panel.runTypes = RunTypeAssets::Get().runTypes;
                           } else {
                             return false;
                           }
                           return true;
                         });
}

/// The object presses like a button (an entry, a slot).
void ReadButton(GameObject& object, const OrderedJson& value, GameObject&) {
  // Both tests are needed, since a null or an empty array also counts as empty. A node with
  // content, such as {"x": 1}, throws, so an option that would have no effect is not accepted
  // quietly.
  if (!value.is_object() || !value.empty()) throw std::invalid_argument("\"button\" takes {}");
  // Fill may already have given this object a button because another component names it. With the
  // check, the two can run in either order and still leave one button.
  if (!object.GetComponent<engine::Button>()) object.AddComponent<engine::Button>();
}

/// {"controller": name}: an animator running the controller of content/animations/.
void ReadAnimator(GameObject& object, const OrderedJson& value, GameObject&) {
  // An object of exactly one key that contains "controller" can hold nothing else, so extra keys
  // are refused without a loop over them.
  if (!value.is_object() || value.size() != 1 || !value.contains("controller"))
    throw std::invalid_argument("\"animator\" takes {\"controller\": name}");
  // Unlike ReadButton, this adds a component each time it runs without looking for an existing
  // one, so an object should have one "animator" node.
  object.AddComponent<engine::Animator>()->SetController(
      engine::AnimationLibrary::current().Controller(value.at("controller").get<std::string>()));
}

const Ui::Readers& SaveMenuReaders() {
  // Built on the first call and then shared, so the returned reference stays valid for the rest of
  // the program. The names are the node keys that templates may use, and every reader has the same
  // parameters: the object, the node's value and the template's root. A new component needs a
  // reader above and an entry here.
  static const Ui::Readers readers{[](std::string_view name) { return PixelArtSprites::Get(name); },
                                   {{"saveSlot", ReadSaveSlot},
                                    {"saveMenu", ReadSaveMenu},
                                    {"storySlot", ReadStorySlot},
                                    {"confirm", ReadConfirmation},
                                    {"cloudPanel", ReadCloudPanel},
                                    {"cloudSure", ReadCloudSure},
                                    {"cursorPanel", CursorPanelReader::Read},
                                    {"button", ReadButton},
                                    {"animator", ReadAnimator}}};
  return readers;
}

}  // namespace

// The function itself is passed, not its result, so the table is built when the function is first
// called.
void SaveMenuTemplates::RegisterAll() { Ui::RegisterFolder("saves", SaveMenuReaders); }
