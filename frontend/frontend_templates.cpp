// FrontendTemplates: the readers of the front end's own keys.
#include "frontend/frontend_templates.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cards/card_template_reader.h"
#include "core/close_window_button.h"
#include "core/digital_input_select_on_button.h"
#include "core/single_ui.h"
#include "frontend/credits.h"
#include "frontend/credits_parade_member.h"
#include "frontend/basic_pop_up.h"
#include "frontend/creat_start_game.h"
#include "frontend/create_menu.h"
#include "frontend/costume_selector.h"
#include "frontend/credits_scroll.h"
#include "frontend/item_atlas.h"
#include "frontend/menu_manager.h"
#include "frontend/new_character_selector.h"
#include "frontend/new_item_window.h"
#include "frontend/options.h"
#include "frontend/pause_menu.h"
#include "frontend/replacement_text.h"
#include "frontend/run_tallyer.h"
#include "heroes/authored_fields.h"
#include "heroes/authored_templates.h"
#include "heroes/item_part_templates.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "presentation/center_drop_down_on_button.h"
#include "presentation/circle_panel.h"
#include "presentation/content_handle.h"
#include "presentation/main_menu_physics.h"
#include "presentation/scene_loader.h"
#include "publisher/sv_img_play.h"
#include "publisher/txt_game_loging.h"
#include "publisher/ui_login_panel.h"
#include "platform/ui/layout_group.h"
#include "run/item_spawn_menu_templates.h"
#include "run/run_type_assets.h"
#include "saves/load_story_game.h"
#include "saves/save_menu_templates.h"
#include "saves/too_many_saves_box.h"
#include "town/overworld_resource_display_panel.h"
#include "town/town_template_readers.h"

// Turns the keys of authored UI templates into components: each key maps to a reader that adds a
// component to the node's object and fills it from the key's JSON value. Small components are read
// field by field through authored::Fields; windows with many references go through ReadRefs, which
// takes a table of At entries plus a callback for the remaining keys. Values are either paths to
// objects inside the same template or names of other registered templates. Bad content is thrown
// as an exception while the template is read. Readers gathers the table once, and RegisterAll
// attaches it to the front end's template folders.
template <>
struct EnumNames<SingleUI::State> {
  static constexpr std::array<std::string_view, 3> names{"Instant", "Fade", "Animation"};
};

namespace {

using engine::GameObject;
using engine::OrderedJson;
namespace Ui = engine::UiTemplateReader;

/// One reference field of a component and how the object at an authored path fills it.
template <class C>
using RefField = std::pair<const char*, std::function<void(C&, GameObject& target)>>;

/// The field takes the object at the path, its transform, or its component of the field's type.
template <class C, class T>
RefField<C> At(const char* key, engine::Ref<T> C::*member) {
  // The lambda copies the key pointer and the member pointer, because it is stored in a table and
  // runs after At has returned.
  return {key, [=](C& component, GameObject& target) {
            // The branch is picked at compile time from the field's type. An object and its
            // transform are there for any target, so those two cannot fail; a Ref<engine::Toggle>,
            // for example, needs a Toggle on the object at the path.
            if constexpr (std::is_same_v<T, GameObject>) {
              component.*member = &target;
            } else if constexpr (std::is_same_v<T, engine::Transform>) {
              component.*member = &target.transform();
            } else {
              // The search covers the target object itself, not its children, and happens at once.
              // The component must therefore already be on the target when the referring node is
              // read.
              T* found = target.template GetComponent<T>();
              if (!found) throw std::invalid_argument(std::string("the object of \"") + key + "\" lacks its component");
              component.*member = found;
            }
          }};
}

/// Adds `C` and fills the reference fields the node names by path; `other` reads the component's
/// other keys and answers whether it knew the key.
template <class C>
C& ReadRefs(GameObject& object, const OrderedJson& value, GameObject& root, const std::vector<RefField<C>>& refs,
            const std::function<bool(C&, const std::string&, const OrderedJson&)>& other = {}) {
  // Tested before the component is added, so a value of the wrong kind leaves the object
  // unchanged. Errors found later in the loop leave the component on it, filled up to that point.
  if (!value.is_object()) throw std::invalid_argument("expected an object");
  C& component = *object.AddComponent<C>();
  for (const auto& item : value.items()) {
    const std::string& key = item.key();
    const OrderedJson& field = item.value();
    // The reference table is asked first, so a key listed there does not reach `other`, even if
    // the callback would know it too.
    const auto ref = std::ranges::find_if(refs, [&](const RefField<C>& r) { return key == r.first; });
    if (ref != refs.end()) {
      // Paths are resolved from the template's root, not from the object that carries the
      // component, so a window can refer to parts outside its own branch.
      authored::Blaming(key, [&] { ref->second(component, Ui::Find(root, field.template get<std::string>())); });
    } else if (!(other && other(component, key, field))) {
      // Reached for a key that neither the table nor the callback knows, so a misspelt key is
      // reported instead of ignored. The test of `other` before its call matters: calling an empty
      // std::function would throw an error that does not name the key.
      throw std::invalid_argument("unknown key \"" + key + "\"");
    }
  }
  return component;
}

void ReadSingleUI(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* window = object.AddComponent<SingleUI>();
  // Set ahead of the reads so that a template without "closeState" closes instantly. The opening
  // state has no key here and stays Instant.
  window->openState = window->closeState = SingleUI::State::Instant;
  fields.Read("destroyOnClose", window->destroyOnClose);
  fields.Read("closeState", window->closeState);
  fields.Done();
}

// Gives the object one Button however many keys ask for it: an existing one is reused, so several
// readers can work on the same node. The target graphic is whatever Image the object carries at
// the time of the call, so the image has to be on the object before this runs.
engine::Button& ButtonOn(GameObject& object) {
  auto* button = object.GetComponent<engine::Button>();
  if (!button) button = object.AddComponent<engine::Button>();
  button->targetGraphic = object.GetComponent<engine::Image>();
  return *button;
}

// Shared by the button readers. The component is added inside the callback, so a node without
// "padButton" gets none, and the key list is replaced by the single authored name.
void ReadPadButton(authored::Fields& fields, GameObject& object) {
  fields.With("padButton", [&](const OrderedJson& name) {
    object.AddComponent<DigitalInputSelectOnButton>()->keyNames = {name.get<std::string>()};
  });
}

void ReadCloseWindowButton(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  ButtonOn(object);
  ReadPadButton(fields, object);
  fields.Done();
  // Added last, when the object already has its Button and its settings have been read.
  object.AddComponent<CloseWindowButton>();
}

void ReadLoadSceneButton(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  std::string scene;
  fields.Read("scene", scene);
  ReadPadButton(fields, object);
  fields.Done();
  // The scene's name is captured by copy, because the local string is gone by the time of a click.
  // SceneLoader::main is looked up at the click, so the template can be read before a loader
  // exists.
  ButtonOn(object).onClick.AddPersistentListener([scene] {
    if (SceneLoader::main) SceneLoader::main->LoadScene(scene);
  });
}

void ReadReplacementText(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* text = object.AddComponent<ReplacementText>();
  fields.Read("key", text->key);
  fields.Done();
}

void ReadRunTallyer(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* tally = object.AddComponent<RunTallyer>();
  // The parent is a path within this template, while the text below is the name of a separate
  // template, from which lines can be copied.
  fields.With("textParent", [&](const OrderedJson& path) { tally->textParent = &Ui::Find(root, path.get<std::string>()).transform(); });
  fields.With("textPrefab", [&](const OrderedJson& name) { tally->textPrefab = authored::TemplateNamed(name.get<std::string>()); });
  fields.Done();
}

/// {"command": name, "argument": text, "on": "release", "navigation": "None"}: a button carrying
/// out a window's command. With navigation "None" the pad's selection passes over it, as over a
/// whole screen pressed anywhere.
template <class Window>
void ReadCommand(GameObject& object, const OrderedJson& value, GameObject&) {
  // One reader serves all windows with commands; the Window type decides which command table is
  // searched. For example, {"command": name, "navigation": "None"} ends with a Button that pad
  // selection skips, while adding "on": "release" ends without a Button from this reader.
  authored::Fields fields(value);
  auto* command = object.AddComponent<CommandButton<Window>>();
  fields.Read("command", command->command);
  fields.Read("argument", command->argument);
  fields.With("on", [&](const OrderedJson& when) {
    // The one accepted value is checked so that another word does not quietly act as a press.
    if (when != "release") throw std::invalid_argument("\"on\" takes \"release\"");
    command->onRelease = true;
  });
  // Kept in a local until the end, because the Button it applies to is not created before the
  // command has been checked.
  bool navigable = true;
  fields.With("navigation", [&](const OrderedJson& mode) {
    if (mode != "None") throw std::invalid_argument("\"navigation\" takes \"None\"");
    navigable = false;
  });
  fields.Done();
  // Checks the name against the window's commands while the template is read, so a misspelt
  // command fails at loading rather than at the first press.
  if (!CommandButton<Window>::Find(command->command)) throw std::invalid_argument("no command " + command->command);
  // A command on release gets no Button here, so the navigation mode, which is a Button's setting,
  // is not applied to it either.
  if (command->onRelease) return;
  engine::Button& button = ButtonOn(object);
  if (!navigable) button.navigation.mode = engine::NavigationMode::None;
}

void ReadSlider(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* slider = object.AddComponent<engine::Slider>();
  slider->targetGraphic = object.GetComponent<engine::Image>();
  // Defaults for a slider that names one bound or none: with just "max": 10 the range becomes 0 to
  // 10.
  float min = 0, max = 1;
  fields.Read("min", min);
  fields.Read("max", max);
  // Both bounds are read before this single call, so the order of the keys in the file does not
  // matter and the slider does not pass through a half-set range.
  slider->SetRange(min, max);
  fields.With("fill", [&](const OrderedJson& path) {
    // Resolved from the slider's own object, unlike the paths in ReadRefs. The same slider node
    // can therefore be repeated in a window with the same short paths.
    slider->fillRect = Ui::ComponentAt<engine::RectTransform>(object, path);
  });
  fields.With("handle", [&](const OrderedJson& path) {
    slider->handleRect = Ui::ComponentAt<engine::RectTransform>(object, path);
  });
  fields.Done();
  (void)root;
}

void ReadToggle(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* toggle = object.AddComponent<engine::Toggle>();
  toggle->targetGraphic = object.GetComponent<engine::Image>();
  // The checkmark's path starts at the toggle's object. It fills `graphic`, which is separate from
  // the targetGraphic taken from the object's own image above.
  fields.With("checkmark", [&](const OrderedJson& path) { toggle->graphic = Ui::ComponentAt<engine::Image>(object, path); });
  fields.Done();
}

void ReadScrollRect(GameObject& object, const OrderedJson& value, GameObject& root) {
  authored::Fields fields(value);
  auto* scroll = object.AddComponent<engine::ScrollRect>();
  // The content's path starts at the template's root, not at the scroll object as a slider's parts
  // do, so it has to be written out in full.
  fields.With("content", [&](const OrderedJson& path) { scroll->content = Ui::ComponentAt<engine::RectTransform>(root, path); });
  // This and the reads below go straight into the component's fields, so an absent key leaves the
  // component's own default standing.
  fields.Read("horizontal", scroll->horizontal);
  fields.Read("vertical", scroll->vertical);
  fields.Read("scrollSensitivity", scroll->scrollSensitivity);
  fields.Done();
}

// For components without settings of their own: no key is read from the value, and the component
// is added after the value has been checked.
template <class T>
void ReadBare(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields(value).Done();
  object.AddComponent<T>();
}

void ReadOptions(GameObject& object, const OrderedJson& value, GameObject& root) {
  using O = Options;
  // All keys here are paths to parts of the window, and there is no callback, so a key outside
  // this list is an error. Each key is spelled like its member, and the authored files depend on
  // that spelling: renaming a key here means changing them too.
  ReadRefs<O>(object, value, root,
              {At("musicSlider", &O::musicSlider), At("sfxSlider", &O::sfxSlider),
               At("itemAnimationSpeedSlider", &O::itemAnimationSpeedSlider), At("brightnessSlider", &O::brightnessSlider),
               At("cursorSpeedSlider", &O::cursorSpeedSlider), At("screenSize", &O::screenSize), At("quality", &O::quality),
               At("languageDropDown", &O::languageDropDown), At("fpsDropDown", &O::fpsDropDown),
               At("resolutionDropDown", &O::resolutionDropDown), At("controllerDropDown", &O::controllerDropDown),
               At("rotateDropDown", &O::rotateDropDown), At("rotateButtonToggle", &O::rotateButtonToggle),
               At("playerAnimationsToggle", &O::playerAnimationsToggle), At("emojiToggle", &O::emojiToggle),
               At("autoCloseMapToggle", &O::autoCloseMapToggle), At("showCarvingOutlineToggle", &O::showCarvingOutlineToggle),
               At("clickToMoveToggle", &O::clickToMoveToggle), At("snapToBuildingGridToggle", &O::snapToBuildingGridToggle),
               At("reverseAandBToggle", &O::reverseAandBToggle), At("reverseXandYToggle", &O::reverseXandYToggle),
               At("allowHolidayEventsToggle", &O::allowHolidayEventsToggle), At("languageHeader", &O::languageHeader),
               At("returnToMenuButton", &O::returnToMenuButton), At("returnToRodaruzButton", &O::returnToRodaruzButton),
               At("resourceTotalParent", &O::resourceTotalParent), At("resourceDisplayPanel", &O::resourceDisplayPanel),
               At("mask", &O::mask), At("eventBoxAnimator", &O::eventBoxAnimator), At("BtnSwitch", &O::BtnSwitch),
               At("languagePannel", &O::languagePannel)});
}

void ReadPauseMenu(GameObject& object, const OrderedJson& value, GameObject& root) {
  using P = PauseMenu;
  ReadRefs<P>(object, value, root,
              {At("singleUI", &P::singleUI), At("startingSelection", &P::startingSelection),
               At("levelUpOptionButton", &P::levelUpOptionButton), At("statsButton", &P::statsButton),
               At("optionsButton", &P::optionsButton), At("returnToRodaruzButton", &P::returnToRodaruzButton)},
              [](P& menu, const std::string& key, const OrderedJson& field) {
                // Returning false hands the key back to ReadRefs, which reports it as unknown.
                // "controlsSheet" is handled here because it names a separate template, whereas
                // the table's keys hold paths.
                if (key != "controlsSheet") return false;
                menu.controlsSheet = authored::TemplateNamed(field.get<std::string>());
                return true;
              });
}

void ReadCredits(GameObject& object, const OrderedJson& value, GameObject& root) {
  using C = Credits;
  ReadRefs<C>(object, value, root,
              {At("backerList", &C::backerList), At("contentMaskTransform", &C::contentMaskTransform),
               At("contentBox", &C::contentBox), At("eventBoxAnimator", &C::eventBoxAnimator), At("mask", &C::mask),
               At("nextPartOfCredits", &C::nextPartOfCredits)},
              [](C& credits, const std::string& key, const OrderedJson& field) {
                // These two are plain values rather than paths, hence the callback. Left out of
                // the file, they keep the defaults of the Credits component.
                if (key == "limit") {
                  credits.limit = field.get<bool>();
                } else if (key == "fontLineHeight") {
                  credits.fontLineHeight = field.get<float>();
                } else {
                  return false;
                }
                return true;
              });
}

void ReadCreditsScroll(GameObject& object, const OrderedJson& value, GameObject& root) {
  using S = CreditsScroll;
  // "credits" and "c" are both paths from the template's root; "speed" is the one key read as a
  // number.
  ReadRefs<S>(object, value, root, {At("credits", &S::credits), At("c", &S::c)},
              [](S& scroll, const std::string& key, const OrderedJson& field) {
                if (key != "speed") return false;
                scroll.speed = field.get<float>();
                return true;
              });
}

void ReadParadeMember(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  auto* member = object.AddComponent<CreditsParadeMember>();
  fields.With("controllers", [&](const OrderedJson& names) {
    authored::Fields::Each(names, [&](const OrderedJson& name, size_t) {
      // Controllers are looked up in the animation library that is current at this moment, so it
      // must be in place before the template is read. They are appended in authored order.
      member->controllers.push_back(engine::AnimationLibrary::current().Controller(name.get<std::string>()));
    });
  });
  fields.Read("speed", member->speed);
  fields.Read("rightSide", member->rightSide);
  fields.Done();
}

/// Reads `key` as the name of a template into `into`; false for another key.
bool TemplateKey(const std::string& key, const OrderedJson& field, const char* name, engine::Ref<GameObject>& into) {
  // The result tells the caller whether the key was taken, not whether a reference was there
  // before; a key given again simply replaces the earlier template.
  if (key != name) return false;
  into = authored::TemplateNamed(field.get<std::string>());
  return true;
}

void ReadMenuManager(GameObject& object, const OrderedJson& value, GameObject& root) {
  using M = MenuManager;
  // The table lists parts of the title screen itself; the callback covers the windows the title
  // refers to as templates. The parts' components must be on their objects before this node is
  // read, or At throws.
  ReadRefs<M>(object, value, root,
              {At("mainAnimator", &M::mainAnimator), At("characterAnimator", &M::characterAnimator),
               At("startText", &M::startText), At("mask", &M::mask), At("btnLogin", &M::btnLogin),
               At("txtGameLoging", &M::txtGameLoging), At("btnStartGame", &M::btnStartGame),
               At("optionsButton", &M::optionsButton), At("qrCode", &M::qrCode), At("StoryMode", &M::StoryMode),
               At("startGameButton", &M::startGameButton), At("continueGame", &M::continueGame),
               At("startGameQuickly", &M::startGameQuickly), At("circlePanel", &M::circlePanel),
               At("inputField", &M::inputField), At("mainMenuPhysics", &M::mainMenuPhysics)},
              [](M& title, const std::string& key, const OrderedJson& field) {
                // The chain stops at the first match. For "modsPrefab" the first call returns
                // false, the second stores the template and returns true, and the rest are not
                // evaluated. If none matches, the false result makes ReadRefs reject the key.
                return TemplateKey(key, field, "optionsPrefab", title.optionsPrefab) ||
                       TemplateKey(key, field, "modsPrefab", title.modsPrefab) ||
                       TemplateKey(key, field, "creditsPrefab", title.creditsPrefab) ||
                       TemplateKey(key, field, "characterSelectorPrefab", title.characterSelectorPrefab) ||
                       TemplateKey(key, field, "saveMenuPrefab", title.saveMenuPrefab) ||
                       TemplateKey(key, field, "popUpPrefab", title.popUpPrefab) ||
                       TemplateKey(key, field, "tooManySavesPrefab", title.tooManySavesPrefab);
              });
}

void ReadButton(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields(value).Done();
  // Gives the object a Button with no action attached, so that a component elsewhere in the
  // template can refer to it and supply the action.
  ButtonOn(object);
}

/// {}: the object's button starts story mode.
void ReadCreatStartGame(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields(value).Done();
  // The Button is put on the object before the component that works with it.
  ButtonOn(object);
  object.AddComponent<CreatStartGame>();
}

/// {"menuPrefab": name}: the object's button opens a copy of the named window.
void ReadCreateMenu(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  ButtonOn(object);
  auto* menu = object.AddComponent<CreateMenu>();
  fields.With("menuPrefab", [&](const OrderedJson& name) { menu->menuPrefab = authored::TemplateNamed(name.get<std::string>()); });
  fields.Done();
  // Checked after reading, so a button with no window to open fails while the template is loaded
  // and not when it is pressed.
  if (!menu->menuPrefab) throw std::invalid_argument("\"createMenu\" needs its \"menuPrefab\"");
}

/// {"template": name, "slotNumber": n}: the object holds a copy of the story-slot entry template,
/// the entry of slot n (the slot list's n-th holder).
void ReadStorySlotEntry(GameObject& object, const OrderedJson& value, GameObject&) {
  // The entry's template belongs to the save menu, so that set must be registered before the name
  // is looked up below.
  SaveMenuTemplates::RegisterAll();
  authored::Fields fields(value);
  GameObject* entry = nullptr;
  fields.With("template", [&](const OrderedJson& name) {
    // The entry is a copy of its own under this object, so the name and slot number set below do
    // not touch the shared template.
    entry = engine::Instantiate(*authored::TemplateNamed(name.get<std::string>()), &object.transform());
  });
  int slot = 0;
  fields.Read("slotNumber", slot);
  fields.Done();
  // Covers two mistakes with one message: no "template" key, and a template whose top object has
  // no LoadStoryGame. A component deeper inside the copy is not searched for.
  auto* story = entry ? entry->GetComponent<LoadStoryGame>() : nullptr;
  if (!story) throw std::invalid_argument("a story slot entry needs a template that carries a story slot");
  // A fixed name lets a path address the entry as a child called "Entry", whatever its template is
  // called.
  entry->name = "Entry";
  // Set once the copy is known to carry the component. Without a "slotNumber" the entry stands for
  // slot 0.
  story->slotNumber = slot;
}

/// {"template": name}: the object holds a copy of the named template (a panel another folder
/// authors).
void ReadHolds(GameObject& object, const OrderedJson& value, GameObject&) {
  authored::Fields fields(value);
  fields.With("template", [&](const OrderedJson& name) {
    // The copy takes the template's name, so paths in the surrounding template can address the
    // held panel by the name written in the file.
    engine::Instantiate(*authored::TemplateNamed(name.get<std::string>()), &object.transform())->name = name.get<std::string>();
  });
  fields.Done();
  if (object.transform().childCount() == 0) throw std::invalid_argument("\"holds\" needs its \"template\"");
}

void ReadHeroCarousel(GameObject& object, const OrderedJson& value, GameObject& root) {
  using C = CostumeSelector;
  ReadRefs<C>(object, value, root,
              {At("characterScroller", &C::characterScroller), At("target", &C::target), At("animator", &C::animator),
               At("runTypeMaster", &C::runTypeMaster), At("characterSelectMaster", &C::characterSelectMaster),
               At("characterMenu", &C::characterMenu)},
              [&root](C& carousel, const std::string& key, const OrderedJson& field) {
                if (key == "characterIcons") {
                  // The icons are objects found by path from the root and keep the order of the
                  // file. The list is appended to, so each path adds one entry, duplicates
                  // included.
                  authored::Fields::Each(field, [&](const OrderedJson& path, size_t) {
                    carousel.characterIcons.push_back(&Ui::Find(root, path.get<std::string>()));
                  });
                } else if (key == "standardRun") {
                  // A run type is game data and not part of the template, so it is looked up by
                  // name among the RunTypeAssets. An unknown name is refused here rather than left
                  // as null.
                  carousel.standardRun = RunTypeAssets::Get().FindRunType(field.get<std::string>());
                  if (!carousel.standardRun) throw std::invalid_argument("no run type named " + field.dump());
                } else {
                  return false;
                }
                return true;
              });
}

void ReadTooManySavesBox(GameObject& object, const OrderedJson& value, GameObject& root) {
  // "box" is the one key this component accepts, as no callback is given.
  ReadRefs<TooManySavesBox>(object, value, root, {At("box", &TooManySavesBox::box)});
}

void ReadLoginPanel(GameObject& object, const OrderedJson& value, GameObject& root) {
  using L = UILoginPanel;
  ReadRefs<L>(object, value, root,
              {At("imgBillBoard", &L::imgBillBoard), At("TogSure", &L::TogSure), At("btnQQ", &L::btnQQ),
               At("btnCommunity", &L::btnCommunity)},
              [](L& panel, const std::string& key, const OrderedJson& field) {
                // Numbers, unlike the paths in the table above. Each is optional: an absent one
                // keeps the value the panel component starts with.
                if (key == "refreshTime") {
                  panel.refreshTime = field.get<float>();
                } else if (key == "loginWaitLimit") {
                  panel.loginWaitLimit = field.get<float>();
                } else {
                  return false;
                }
                return true;
              });
}

void ReadLoginCaption(GameObject& object, const OrderedJson& value, GameObject& root) {
  using T = TxtGameLoging;
  // The name "txtGameLoging" is used on two levels: as the node key that selects this reader, and
  // inside its value as the path for the field of the same name.
  ReadRefs<T>(object, value, root, {At("txtGameLoging", &T::txtGameLoging)},
              [](T& caption, const std::string& key, const OrderedJson& field) {
                if (key != "timeFresh") return false;
                caption.timeFresh = field.get<float>();
                return true;
              });
}

void ReadCarousel(GameObject& object, const OrderedJson& value, GameObject& root) {
  using S = SVImgPlay;
  ReadRefs<S>(object, value, root, {At("content", &S::content), At("viewport", &S::viewport)},
              [&root](S& carousel, const std::string& key, const OrderedJson& field) {
                if (key == "slides") {
                  // Each slide must be an object with a RectTransform, given by its path from the
                  // root. The slides keep the order of the file.
                  authored::Fields::Each(field, [&](const OrderedJson& path, size_t) {
                    carousel.slides.emplace_back(Ui::ComponentAt<engine::RectTransform>(root, path));
                  });
                } else if (key == "switchInterval") {
                  carousel.switchInterval = field.get<float>();
                } else if (key == "loop") {
                  carousel.loop = field.get<bool>();
                } else {
                  return false;
                }
                return true;
              });
}

void ReadNewItemWindow(GameObject& object, const OrderedJson& value, GameObject& root) {
  using W = NewItemWindow;
  ReadRefs<W>(object, value, root,
              {At("animatorForCostume", &W::animatorForCostume), At("contentTransform", &W::contentTransform),
               At("itemNameText", &W::itemNameText)},
              [](W& window, const std::string& key, const OrderedJson& field) {
                // The window's card kinds are kept as template references, one key for each. As in
                // the title's reader, the chain ends at the matching key, and a false result turns
                // into ReadRefs' unknown-key error.
                return TemplateKey(key, field, "newCharacterCardPrefab", window.newCharacterCardPrefab) ||
                       TemplateKey(key, field, "simpleCardPrefab", window.simpleCardPrefab) ||
                       TemplateKey(key, field, "newMissionPrefab", window.newMissionPrefab) ||
                       TemplateKey(key, field, "simpleImageCardPrefab", window.simpleImageCardPrefab) ||
                       TemplateKey(key, field, "loreCardPrefab", window.loreCardPrefab);
              });
}

void ReadCirclePanel(GameObject& object, const OrderedJson& value, GameObject& root) {
  using C = CirclePanel;
  ReadRefs<C>(object, value, root, {At("imgLoading", &C::imgLoading)}, [](C& spinner, const std::string& key, const OrderedJson& field) {
    // The speed is the one setting besides the image; returning false for other keys lets ReadRefs
    // refuse them.
    if (key != "loadingSpeed") return false;
    spinner.loadingSpeed = field.get<float>();
    return true;
  });
}

void ReadItemAtlas(GameObject& object, const OrderedJson& value, GameObject& root) {
  using A = ItemAtlas;
  ReadRefs<A>(object, value, root,
              {At("loreButton", &A::loreButton), At("researchButton", &A::researchButton),
               At("itemButtonParent", &A::itemButtonParent), At("selectorButtonParent", &A::selectorButtonParent),
               At("cardButtonParent", &A::cardButtonParent),
               At("cardButtonVerticalLayoutGroup", &A::cardButtonVerticalLayoutGroup),
               At("disableButton", &A::disableButton), At("searchField", &A::searchField),
               At("inputField", &A::inputField), At("itemCountNumber", &A::itemCountNumber),
               At("backButton", &A::backButton), At("restoringButton", &A::restoringButton),
               At("eventBoxAnimator", &A::eventBoxAnimator), At("characterSelectMenu", &A::characterSelectMenu)},
              [](A& atlas, const std::string& key, const OrderedJson& field) {
                if (key == "disableSearchOnController") {
                  atlas.disableSearchOnController = field.get<bool>();
                  return true;
                }
                // This block registers and then falls through on purpose: the key itself is still
                // stored by the chain at the end. A window naming all three cards registers three
                // times, so the registration has to bear repeated calls.
                if (key == "additionalInfoPrefab" || key == "enemyCardPrefab" || key == "loreCardPrefab") {
                  // The cards may be wanted before the scene has its card templates.
                  CardTemplateReader::RegisterAll();
                }
                if (key == "overworldResearchUI") {
                  // The research buildings' windows are the town's templates.
                  TownTemplates::RegisterAll();
                  authored::Fields::Each(field, [&](const OrderedJson& name, size_t) {
                    atlas.overworldResearchUI.push_back(authored::TemplateNamed(name.get<std::string>()));
                  });
                  // Returns here because the key holds a list, which the single-template chain
                  // below cannot read.
                  return true;
                }
                return TemplateKey(key, field, "itemButton", atlas.itemButton) ||
                       TemplateKey(key, field, "itemTypeButton", atlas.itemTypeButton) ||
                       TemplateKey(key, field, "additionalInfoPrefab", atlas.additionalInfoPrefab) ||
                       TemplateKey(key, field, "enemyCardPrefab", atlas.enemyCardPrefab) ||
                       TemplateKey(key, field, "loreCardPrefab", atlas.loreCardPrefab);
              });
}

void ReadHeroSelector(GameObject& object, const OrderedJson& value, GameObject& root) {
  using N = NewCharacterSelector;
  ReadRefs<N>(object, value, root,
              {At("characterSelectAnimator", &N::characterSelectAnimator), At("characterPortrait", &N::characterPortrait),
               At("characterName", &N::characterName), At("characterDescription", &N::characterDescription),
               At("costumeParent", &N::costumeParent), At("targetTransform", &N::targetTransform),
               At("goAdventuringButton", &N::goAdventuringButton)},
              [](N& selector, const std::string& key, const OrderedJson& field) {
                if (key == "characterList") {
                  // The heroes are loaded when the first "characterList" is read and kept for the
                  // rest of the program, so later selectors do not load them again and would not
                  // see heroes added afterwards.
                  static const std::vector<Character> heroes = Character::LoadAll();
                  authored::Fields::Each(field, [&](const OrderedJson& name, size_t) {
                    const auto hero = std::ranges::find_if(heroes, [&](const Character& c) {
                      // The hero's enum value is used as an index into the names, so that array
                      // must list its names in the order of the enum and have one for each value
                      // in use.
                      return EnumNames<Character::CharacterName>::names[static_cast<size_t>(c.characterName)] == name.get<std::string>();
                    });
                    // One unknown name ends the whole read; heroes listed before it have already
                    // been added to the selector.
                    if (hero == heroes.end()) throw std::invalid_argument("no hero " + name.dump());
                    // Each entry is a fresh copy, so a change made through one selector's list
                    // reaches neither the cached heroes nor another selector.
                    selector.characterList.push_back(std::make_shared<Character>(*hero));
                  });
                  return true;
                }
                return TemplateKey(key, field, "costumeButtonPrefab", selector.costumeButtonPrefab) ||
                       TemplateKey(key, field, "runTypeSelectorPrefab", selector.runTypeSelectorPrefab) ||
                       TemplateKey(key, field, "missionSelectorPrefab", selector.missionSelectorPrefab);
              });
}

}  // namespace

const Ui::Readers& FrontendTemplates::Readers() {
  // Built on the first call and kept for the program's life, so the returned reference stays valid
  // and later calls cost no rebuilding. The language guarantees that this initialisation runs
  // once, even with concurrent callers.
  static const Ui::Readers readers = [] {
    // Starts from a copy of the item parts' readers, so front-end templates can use those keys
    // too, and additions made here do not leak back into that table.
    Ui::Readers made = ItemPartTemplates::Readers();
    // The encyclopedia's search field and entries are read as the spawn menu's are.
    for (const char* shared : {"inputField", "itemAtlasButton"}) {
      // The result of find is dereferenced directly, so both keys have to remain in the spawn
      // menu's table under these names.
      made.extraKeys.emplace(shared, ItemSpawnMenuTemplates::Readers().extraKeys.find(shared)->second);
    }
    // To support a new component, write a reader with the common four-part form (object, value,
    // root) and add its key here. A window with commands needs a second row with ReadCommand for
    // its type, because the command table belongs to that type.
    for (auto& [key, reader] : std::initializer_list<std::pair<const char*, Ui::ExtraKey>>{
             {"singleUI", ReadSingleUI},
             {"closeWindowButton", ReadCloseWindowButton},
             {"loadSceneButton", ReadLoadSceneButton},
             {"replacementText", ReadReplacementText},
             {"runTallyer", ReadRunTallyer},
             {"options", ReadOptions},
             {"optionsCommand", ReadCommand<Options>},
             {"pauseMenu", ReadPauseMenu},
             {"pauseMenuCommand", ReadCommand<PauseMenu>},
             {"credits", ReadCredits},
             {"creditsScroll", ReadCreditsScroll},
             {"creditsCommand", ReadCommand<Credits>},
             {"creditsParadeMember", ReadParadeMember},
             {"button", ReadButton},
             {"menuManager", ReadMenuManager},
             {"menuCommand", ReadCommand<MenuManager>},
             {"creatStartGame", ReadCreatStartGame},
             {"createMenu", ReadCreateMenu},
             {"storySlotEntry", ReadStorySlotEntry},
             {"tooManySavesBox", ReadTooManySavesBox},
             {"holds", ReadHolds},
             {"costumeSelector", ReadHeroCarousel},
             {"costumeSelectorCommand", ReadCommand<CostumeSelector>},
             {"tooManySavesCommand", ReadCommand<TooManySavesBox>},
             {"uiLoginPanel", ReadLoginPanel},
             {"loginCommand", ReadCommand<UILoginPanel>},
             {"txtGameLoging", ReadLoginCaption},
             {"svImgPlay", ReadCarousel},
             {"heroSelector", ReadHeroSelector},
             {"heroSelectorCommand", ReadCommand<NewCharacterSelector>},
             {"basicPopUp", ReadBare<BasicPopUp>},
             {"basicPopUpCommand", ReadCommand<BasicPopUp>},
             {"newItemWindow", ReadNewItemWindow},
             {"itemAtlas", ReadItemAtlas},
             {"circlePanel", ReadCirclePanel},
             {"itemAtlasCommand", ReadCommand<ItemAtlas>},
             {"mainMenuPhysics", ReadBare<MainMenuPhysics>},
             {"contentHandle", ReadBare<ContentHandle>},
             {"centerDropDownOnButton", ReadBare<CenterDropDownOnButton>},
             {"slider", ReadSlider},
             {"toggle", ReadToggle},
             {"dropdown", Ui::ReadDropdown},
             {"scrollRect", ReadScrollRect},
             {"rectMask", ReadBare<engine::RectMask2D>},
             {"resourceDisplayPanel", ReadBare<Overworld_ResourceDisplayPanel>}}) {
      made.extraKeys.emplace(key, reader);
    }
    return made;
  }();
  return readers;
}

void FrontendTemplates::RegisterAll() {
  // The function Readers is passed rather than its result. Nearly every installer of the front end
  // calls RegisterAll, so registering the same folder again has to be harmless. A new template
  // folder must be listed here before its templates can be found by name.
  for (const char* folder : {"tutorial", "statistics", "options", "pause", "credits", "title", "unlocks"}) Ui::RegisterFolder(folder, Readers);
  // The encyclopedia's entry grid and research windows are read with the town's keys.
  Ui::RegisterFolder("atlas", TownTemplates::Readers);
}
