/*
 * Turns the JSON files under "runsetup" into template builders by handing the shared UI template
 * reader one table of readers, keyed by node key. The two components with many fields go through
 * ReadComponent, which adds the component and looks each JSON key up in a table from field name to
 * setter. Setters resolve paths from the template's root, and templates, modes and missions by
 * name. Whatever cannot be resolved is thrown, with the key put in front of the message on the way
 * out. The tables are function statics, built on first use and shared by every later read.
 */
#include "core/cursor_panel_reader.h"
#include "run/run_set_up_templates.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "cards/card_template_reader.h"
#include "core/pixel_art_sprites.h"
#include "frontend/replacement_text.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/json/json.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_template_reader.h"
#include "run/run_type_assets.h"
#include "run/run_type_button.h"
#include "run/run_type_selector.h"

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

// The path starts at the template's root, not at the node that carries the key, so a component can
// refer to objects anywhere in its template.
GameObject& At(GameObject& root, const OrderedJson& value) { return Ui::Find(root, value.get<std::string>()); }

// Reuses a component the object already has. A node can carry "button" {} and also be named by
// "setOutButton"; whichever is read first adds the Button, and the other gets the same one.
template <class T>
T& Added(GameObject& object) {
  T* found = object.GetComponent<T>();
  return found ? *found : *object.AddComponent<T>();
}

// Throws instead of returning null, so a misspelt name stops the read rather than leaving an empty
// reference to be found in play. The template must be obtainable at the moment the field is read.
GameObject* TemplateNamed(const OrderedJson& value) {
  GameObject* found = engine::Templates::Get(value.get<std::string>());
  if (!found) throw std::invalid_argument("no template " + value.dump());
  return found;
}

// The first call may read all modes and missions through RunTypeAssets::Get. The result is shared
// with that list, not a copy, so a change made through it shows everywhere the mission is used.
std::shared_ptr<Missions> MissionNamed(const OrderedJson& value) {
  auto mission = RunTypeAssets::Get().FindMission(value.get<std::string>());
  if (!mission) throw std::invalid_argument("no mission " + value.dump());
  return mission;
}

// One signature for all setters, so they fit in one table; those that need no path ignore the
// root.
template <class C>
using FieldReader = std::function<void(C&, const OrderedJson&, GameObject& root)>;

// The member pointer is captured by value, so the returned setter depends on nothing local and can
// live in a static table.
template <class C>
FieldReader<C> ObjectField(engine::Ref<GameObject> C::*field) {
  return [field](C& c, const OrderedJson& value, GameObject& root) { c.*field = &At(root, value); };
}
template <class C>
FieldReader<C> TemplateField(engine::Ref<GameObject> C::*field) {
  return [field](C& c, const OrderedJson& value, GameObject&) { c.*field = TemplateNamed(value); };
}

FieldReader<RunTypeSelector> MissionField(std::shared_ptr<Missions> RunTypeSelector::*field) {
  return [field](RunTypeSelector& s, const OrderedJson& value, GameObject&) { s.*field = MissionNamed(value); };
}

// A key missing from this table is refused by ReadComponent, so a new authored field of the
// selector needs an entry here.
const std::map<std::string, FieldReader<RunTypeSelector>, std::less<>>& SelectorFields() {
  using S = RunTypeSelector;
  static const std::map<std::string, FieldReader<S>, std::less<>> fields{
      {"isMissionSelect", [](S& s, const OrderedJson& value, GameObject&) { s.isMissionSelect = value.get<bool>(); }},
      {"availableButton", ObjectField(&S::availableButton)},
      {"completedButton", ObjectField(&S::completedButton)},
      {"runTypes",
       [](S& s, const OrderedJson& value, GameObject&) {
         // Modes are appended in the order written, and a name written twice is listed twice.
         for (const OrderedJson& name : value) {
           auto runType = RunTypeAssets::Get().FindRunType(name.get<std::string>());
           if (!runType) throw std::invalid_argument("no run type " + name.dump());
           s.runTypes.push_back(std::move(runType));
         }
       }},
      {"standardRun", MissionField(&S::standardRun)},
      {"standardRunVaduzur", MissionField(&S::standardRunVaduzur)},
      {"standardRunVuzi", MissionField(&S::standardRunVuzi)},
      {"standardRunZuvizuvu", MissionField(&S::standardRunZuvizuvu)},
      {"standardRunVE8", MissionField(&S::standardRunVE8)},
      {"VE8TutorialRun", MissionField(&S::VE8TutorialRun)},
      {"allMissions",
       [](S& s, const OrderedJson& value, GameObject&) {
         // Only true is accepted. False throws as well, so a screen that should not hold every
         // mission leaves the key out.
         if (!value.is_boolean() || !value.get<bool>()) throw std::invalid_argument("takes true");
         // Copies the list but shares the missions in it. It replaces whatever the list held.
         s.allMissions = RunTypeAssets::Get().missions;
       }},
      {"runTypePrefab", TemplateField(&S::runTypePrefab)},
      {"rewardsPrefab", TemplateField(&S::rewardsPrefab)},
      {"runTypeButtonParentTransform",
       [](S& s, const OrderedJson& value, GameObject& root) { s.runTypeButtonParentTransform = &At(root, value).transform(); }},
      {"rewardsTransform",
       [](S& s, const OrderedJson& value, GameObject& root) { s.rewardsTransform = &At(root, value).transform(); }},
      {"runTypeDescriptorText",
       [](S& s, const OrderedJson& value, GameObject& root) {
         // The label has to be on the object already. Unlike the toggle and the buttons below, it
         // is not added when absent.
         auto* label = At(root, value).GetComponent<engine::TextLabel>();
         if (!label) throw std::invalid_argument(value.dump() + " has no text");
         s.runTypeDescriptorText = label;
       }},
      {"ironManToggle",
       [](S& s, const OrderedJson& value, GameObject& root) { s.ironManToggle = &Added<engine::Toggle>(At(root, value)); }},
      {"setOutButton",
       [](S& s, const OrderedJson& value, GameObject& root) { s.setOutButton = &Added<engine::Button>(At(root, value)); }},
      {"goAdventuringButton",
       [](S& s, const OrderedJson& value, GameObject& root) {
         s.goAdventuringButton = &Added<engine::Button>(At(root, value));
       }},
  };
  return fields;
}

const std::map<std::string, FieldReader<RunTypeButton>, std::less<>>& CardFields() {
  using B = RunTypeButton;
  static const std::map<std::string, FieldReader<B>, std::less<>> fields{
      {"hasWonImage", ObjectField(&B::hasWonImage)},
      {"hasWonIronManImage", ObjectField(&B::hasWonIronManImage)},
      {"isLockedImage", ObjectField(&B::isLockedImage)},
      {"textPrefab", TemplateField(&B::textPrefab)},
      {"itemsPrefab", TemplateField(&B::itemsPrefab)},
      {"overworldItemButtonPrefab", TemplateField(&B::overworldItemButtonPrefab)},
  };
  return fields;
}

// Fields whose keys are absent keep the component's defaults. The component is added before its
// keys are read, so a throw leaves it on the object partly filled.
template <class C>
void ReadComponent(GameObject& object, const OrderedJson& value, GameObject& root,
                   const std::map<std::string, FieldReader<C>, std::less<>>& fields) {
  if (!value.is_object()) throw std::invalid_argument("expected an object");
  C& component = *object.AddComponent<C>();
  for (const auto& [key, field] : value.items()) {
    const auto reader = fields.find(key);
    if (reader == fields.end()) throw std::invalid_argument("unknown key \"" + key + "\"");
    try {
      reader->second(component, field, root);
    } catch (const std::exception& e) {
      // Puts the key before the cause, including JSON type errors: "standardRun": "Foo" with no
      // such mission gives: standardRun: no mission "Foo".
      throw std::invalid_argument(key + ": " + e.what());
    }
  }
}

const Ui::Readers& RunSetUpReaders() {
  static const Ui::Readers readers{
      [](std::string_view name) { return PixelArtSprites::Get(name); },
      {{"runTypeSelector",
        [](GameObject& object, const OrderedJson& value, GameObject& root) {
          ReadComponent<RunTypeSelector>(object, value, root, SelectorFields());
        }},
       {"runTypeButton",
        [](GameObject& object, const OrderedJson& value, GameObject& root) {
          ReadComponent<RunTypeButton>(object, value, root, CardFields());
        }},
       {"inventoryItemButton", CardTemplateReader::ReadInventoryItemButton},
       {"cursorPanel", CursorPanelReader::Read},
       {"button",
        [](GameObject& object, const OrderedJson& value, GameObject&) {
          // The value must be an empty object; true, or an object with any key in it, throws.
          if (!value.is_object() || !value.empty()) throw std::invalid_argument("\"button\" takes {}");
          Added<engine::Button>(object);
        }},
       {"replacementText",
        [](GameObject& object, const OrderedJson& value, GameObject&) {
          // The size test refuses extra keys, and the contains test refuses a single key of
          // another name.
          if (!value.is_object() || value.size() != 1 || !value.contains("key"))
            throw std::invalid_argument("\"replacementText\" takes {\"key\": key}");
          std::string authored(value.at("key").get<std::string>());  // a key of the tables, checked with them
          object.AddComponent<ReplacementText>()->key = authored;
        }}}};
  return readers;
}

}  // namespace

// Passes the function itself, not its result, so the readers are not built by this call.
void RunSetUpTemplates::RegisterAll() { Ui::RegisterFolder("runsetup", RunSetUpReaders); }
