// Options: the window's life and its controls.
#include "frontend/options.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backpack/item_movement.h"
#include "core/digital_cursor.h"
#include "core/joystick_instance.h"
#include "core/langauge_manager.h"
#include "core/language_pannel.h"
#include "core/pixel_zoomer.h"
#include "core/singleton.h"
#include "frontend/menu_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_mask.h"
#include "platform/storage/player_prefs.h"
#include "platform/system/display.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "presentation/sound_manager.h"
#include "publisher/login_manager.h"
#include "publisher/publisher_channels.h"
#include "run/game_manager.h"
#include "saves/meta_progress_save_manager.h"
#include "saves/options_save_manager.h"
#include "town/overworld_manager.h"
#include "town/overworld_resource_display_panel.h"

namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

// The names are taken from OptionsSaveManager, so that both classes mean the same stored entries.
// A separate spelling here would split the volume into two values.
constexpr const char* kSfx = OptionsSaveManager::kSfxVolumeSetting;
constexpr const char* kMusic = OptionsSaveManager::kMusicVolumeSetting;
// Used when no volume has been stored yet, and by ChangeVolume in place of a volume slider that is
// not set.
constexpr float kDefaultVolume = 0.5f;
/// Sliders that scale a speed or a light never reach 0.
constexpr float kLowest = 0.01f;

/// The entries whose texts are keys, by drop-down.
constexpr const char* kScreenSizes[] = {"windowed", "full screen", "borderless"};
// The place in this list is passed to the engine as the quality level, so the order must match the
// order of the engine's levels.
constexpr const char* kQualities[] = {"low", "medium", "high"};
constexpr const char* kUnlimited = "unlimited";
// The place of an entry here, and in the list of sides below, is the number kept in the options.
// Reordering either list would change what a number already chosen stands for.
constexpr const char* kControllerIcons[] = {"optPad", "optXbox", "optPlayStation"};
constexpr const char* kRotateSides[] = {"optRotLeft", "optRotRight", "optRotBoth"};

// Falls back to the key, so the drop-downs have readable entries even without a language manager.
std::string TextOf(const char* key) { return LangaugeManager::main ? LangaugeManager::main->GetTextByKey(key) : key; }

// The length comes from the table's type, so adding a key to a table needs no count to be changed.
// Entries must be filled in before Display, which ignores numbers beyond the list.
template <size_t N>
void Fill(engine::Dropdown* dropdown, const char* const (&keys)[N]) {
  if (!dropdown) return;
  dropdown->ClearOptions();
  for (const char* key : keys) dropdown->options.push_back({TextOf(key), nullptr});
}

/// The entry of the value in the table, or none.
template <size_t N>
int EntryOf(const std::array<int, N>& table, int value) {
  // An option that is not in the table gives -1. Display then leaves the drop-down alone, and the
  // option keeps its value until the player picks an entry.
  const auto found = std::ranges::find(table, value);
  return found == table.end() ? -1 : int(found - table.begin());
}

/// Sets the control as the option stands, raising its change notification as a player's
/// change would (the guard keeps that from writing back).
void Display(engine::Slider* slider, float value) {
  if (slider) slider->SetValue(value);
}
void Display(engine::Toggle* toggle, bool on) {
  if (toggle) toggle->SetIsOn(on);
}
// Numbers outside the list, including the -1 of EntryOf, are dropped here so that callers need not
// check them.
void Display(engine::Dropdown* dropdown, int entry) {
  if (dropdown && entry >= 0 && entry < int(dropdown->options.size())) dropdown->SetValue(entry);
}

// The callers that write options pass the option's present value as the fallback, so a window
// built without some control leaves that option as it was.
float ValueOf(const engine::Ref<engine::Slider>& slider, float fallback) { return slider ? slider->value() : fallback; }
bool ValueOf(const engine::Ref<engine::Toggle>& toggle, bool fallback) { return toggle ? toggle->isOn() : fallback; }

}  // namespace

// The order matters. Controls are bound and then filled, the town manager is looked up before the
// buttons that depend on it, and the language list is filled before its entry is chosen.
// SetOptionLanguage comes last, once the entries it rewrites exist.
void Options::Start() {
  // Searches switched-off children too, and stops at the first match.
  for (engine::Transform* child : gameObject().GetComponentsInChildren<engine::Transform>(true)) {
    if (child->gameObject().name != "Twitch") continue;
    // The streaming integration is not offered.
    engine::Destroy(&child->gameObject());
    break;
  }
  if (mask) mask->SetActive(true);
  // Gives a pad or keyboard a control to start from; without a selection there would be nothing to
  // move away from.
  if (engine::EventSystem* events = engine::EventSystem::current(); events && musicSlider) {
    events->SetSelectedGameObject(&musicSlider->gameObject());
  }
  // On the store and the game-box client the account is switched in their own apps, whose login
  // state reports it.
  if (const auto& channel = LoginManager::Instance().platInfo.vxpid;
      BtnSwitch && channel && (*channel == publisher_channels::kStore || *channel == publisher_channels::kGameBox)) {
    BtnSwitch->SetActive(false);
  }
  if (engine::GameObject* popUpMask = engine::GameObject::FindWithTag("PopUpSpriteMask")) {
    if (auto* spriteMask = popUpMask->GetComponent<engine::SpriteMask>()) spriteMask->SetEnabled(false);
  }
  BindControls();
  SetVolumeSliders();
  FillControls();
  // Must come before the return buttons: the one to the menu shows in a run or in the town, and
  // ShowReturnToRodaruz reads om as well.
  om = engine::FindObjectOfType<Overworld_Manager>();
  const bool inRun = GameManager::main != nullptr;
  const bool storyMode = Singleton::Instance && Singleton::Instance->storyMode;
  if (returnToMenuButton) returnToMenuButton->SetActive(inRun || om);
  if (resourceTotalParent) resourceTotalParent->SetActive(inRun && storyMode);
  // The totals are filled in only for a run in story mode, the same case in which their parent was
  // just shown.
  if (inRun && storyMode && resourceDisplayPanel && MetaProgressSaveManager::main) {
    resourceDisplayPanel->SetupResources(MetaProgressSaveManager::main->resources);
  }
  // OnEnable calls this too, but om is set only in Start, so the choice is made again now that the
  // town is known.
  ShowReturnToRodaruz();
  if (engine::SceneManager::GetActiveScene().name != "MainMenu") HideLanguageRow();
  if (languageDropDown && LangaugeManager::main) {
    languageDropDown->ClearOptions();
    languageDropDown->AddOptions(LangaugeManager::main->discoveredLanguages);
    // Set without notice, because ChangeLanguage has no guard and opening the window should not
    // count as choosing a language.
    languageDropDown->SetValueWithoutNotify(LangaugeManager::main->chosenLanguageNum);
  }
  SetOptionLanguage();
  // The listener is held by a static event that can outlive this window, so it keeps a checked
  // reference and not a bare pointer.
  engine::Ref<Options> self(this);
  languageListener_ = LangaugeManager::OnLanguageChanged.Add([self] {
    if (self) self->SetOptionLanguage();
  });
}

void Options::OnDestroy() {
  // A window destroyed before Start reached the end has no listener to remove. Otherwise the event
  // would keep an entry for each window ever opened.
  if (languageListener_) LangaugeManager::OnLanguageChanged.Remove(languageListener_);
}

void Options::OnEnable() {
  ShowReturnToRodaruz();
  SetVolumeSliders();
}

// Shown in story mode outside the town. The town is known by om, so before Start has looked it up
// this goes by story mode alone.
void Options::ShowReturnToRodaruz() {
  const bool storyMode = Singleton::Instance && Singleton::Instance->storyMode;
  if (returnToRodaruzButton) returnToRodaruzButton->SetActive(storyMode && !om);
}

// The volumes are read from the stored preferences and not from the sound manager, so the sliders
// show the right values even where no sound manager exists.
void Options::SetVolumeSliders() {
  Display(sfxSlider.get(), PlayerPrefs::GetFloat(kSfx, kDefaultVolume));
  Display(musicSlider.get(), PlayerPrefs::GetFloat(kMusic, kDefaultVolume));
}

// Called once, from Start; a second call would add each listener again and run every change twice.
void Options::BindControls() {
  engine::Ref<Options> self(this);
  // Wraps a method without parameters as a listener for any control. The value that a slider,
  // toggle or drop-down sends is ignored, as the methods read the controls themselves, and a call
  // that comes after the window has gone does nothing.
  const auto call = [self](void (Options::*operation)()) {
    return [self, operation](auto&&...) {
      if (self) (self.get()->*operation)();
    };
  };
  // Five sliders share one method, which therefore writes all five values whichever of them moved.
  for (engine::Slider* slider : {musicSlider.get(), sfxSlider.get(), itemAnimationSpeedSlider.get(), brightnessSlider.get(),
                                 cursorSpeedSlider.get()}) {
    if (slider) slider->onValueChanged.AddListener(call(&Options::ChangeVolume));
  }
  for (engine::Toggle* toggle : {rotateButtonToggle.get(), playerAnimationsToggle.get(), emojiToggle.get(),
                                 autoCloseMapToggle.get(), showCarvingOutlineToggle.get(), clickToMoveToggle.get(),
                                 snapToBuildingGridToggle.get(), reverseAandBToggle.get(), reverseXandYToggle.get(),
                                 allowHolidayEventsToggle.get()}) {
    if (toggle) toggle->onValueChanged.AddListener(call(&Options::ChangeToggles));
  }
  // Each drop-down has its own method, unlike the sliders and toggles. Those for frame rate,
  // resolution, icons, rotation and language do not ask the guard, so they also run when
  // FillControls changes an entry, and then write back the value just shown.
  const std::pair<engine::Dropdown*, void (Options::*)()> dropdowns[] = {
      {screenSize.get(), &Options::ChangeScreenSize},   {quality.get(), &Options::ChangeQuality},
      {languageDropDown.get(), &Options::ChangeLanguage}, {fpsDropDown.get(), &Options::ChangeFPS},
      {resolutionDropDown.get(), &Options::SetResolution}, {controllerDropDown.get(), &Options::SetController},
      {rotateDropDown.get(), &Options::ChangeRotate}};
  for (const auto& [dropdown, operation] : dropdowns) {
    if (dropdown) dropdown->onValueChanged.AddListener(call(operation));
  }
}

// Entries first, values second: Display compares a number with the length of the list, so a value
// set before its entries would be dropped.
void Options::FillControls() {
  Fill(screenSize.get(), kScreenSizes);
  Fill(quality.get(), kQualities);
  Fill(controllerDropDown.get(), kControllerIcons);
  Fill(rotateDropDown.get(), kRotateSides);
  if (fpsDropDown) {
    fpsDropDown->ClearOptions();
    // The last rate in the table is shown as a word and not as a number, and SetOptionLanguage
    // counts on that place when it translates the entry again.
    for (const int rate : kFrameRates) fpsDropDown->options.push_back({rate == kFrameRates.back() ? TextOf(kUnlimited) : std::to_string(rate), nullptr});
  }
  if (resolutionDropDown) {
    resolutionDropDown->ClearOptions();
    for (const int width : kResolutions) {
      // The height is the width times 9/16, rounded as in SetPixelPerfect, so the entry names the
      // size that is later used. A width of 1280, for example, reads 1280 × 720.
      resolutionDropDown->options.push_back({std::to_string(width) + " × " + std::to_string(int(std::nearbyint(width * 0.5625))), nullptr});
    }
  }
  const Singleton* global = Singleton::Instance;
  // Without the options object the lists are still filled, but no control is set to a value.
  if (!global) return;
  Display(itemAnimationSpeedSlider.get(), global->itemAnimationSpeed);
  Display(brightnessSlider.get(), global->brightness);
  Display(cursorSpeedSlider.get(), global->cursorSpeed);
  Display(fpsDropDown.get(), EntryOf(kFrameRates, global->fps));
  Display(resolutionDropDown.get(), EntryOf(kResolutions, global->resolutionX));
  Display(controllerDropDown.get(), global->chosenControllerIcons);
  Display(rotateDropDown.get(), global->rotateInt);
  Display(rotateButtonToggle.get(), global->mapjoystickButton);
  Display(emojiToggle.get(), global->showEmojis);
  Display(playerAnimationsToggle.get(), global->playerAnimations);
  Display(autoCloseMapToggle.get(), global->autoCloseMap);
  Display(showCarvingOutlineToggle.get(), global->showOutlineOnCarvings);
  Display(clickToMoveToggle.get(), global->clickOnceToPickupAndAgainToDrop);
  Display(snapToBuildingGridToggle.get(), global->snapToGrid);
  Display(reverseAandBToggle.get(), global->reverseAandB);
  Display(reverseXandYToggle.get(), global->reverseXandY);
  Display(allowHolidayEventsToggle.get(), global->allowHolidayEvents);
  if (JoystickInstance::instance) JoystickInstance::instance->ShowJoystick();
  Display(screenSize.get(), engine::Screen::fullScreen() ? 1 : 0);
  Display(quality.get(), engine::QualitySettings::GetQualityLevel());
}

// Called outside the main menu, so the language row can be used only there.
void Options::HideLanguageRow() {
  if (languageHeader) languageHeader->SetActive(false);
  if (!languageDropDown) return;
  // Both neighbours are looked up while the row is still active, since the links are to be mended
  // from where the row stood.
  engine::Selectable* above = languageDropDown->FindSelectableOnUp();
  engine::Selectable* below = languageDropDown->FindSelectableOnDown();
  languageDropDown->gameObject().SetActive(false);
  // The pad steps over the row: the controls around it lead to each other.
  for (engine::Selectable* neighbour : {above, below}) {
    if (!neighbour) continue;
    engine::Navigation navigation = neighbour->navigation;
    // A neighbour with automatic navigation has its four present targets written down before it
    // turns explicit. In explicit mode only the stored targets count, so without this it would
    // lose its ways left, right and away from the row.
    if (navigation.mode != engine::NavigationMode::Explicit) {
      navigation.selectOnUp = neighbour->FindSelectableOnUp();
      navigation.selectOnDown = neighbour->FindSelectableOnDown();
      navigation.selectOnLeft = neighbour->FindSelectableOnLeft();
      navigation.selectOnRight = neighbour->FindSelectableOnRight();
      navigation.mode = engine::NavigationMode::Explicit;
    }
    // With a slider above and a toggle below, down from the slider now leads to the toggle and up
    // from the toggle leads to the slider. If the row was first or last, the one neighbour gets
    // null on that side and the pad stops there.
    if (neighbour == above) navigation.selectOnDown = below;
    if (neighbour == below) navigation.selectOnUp = above;
    // The settings were changed in a copy, so they take effect only when put back.
    neighbour->navigation = navigation;
  }
}

void Options::Update() {
  // The time stops growing at kGuard, so it measures only the first moments of the window, when
  // the controls are still being set by code.
  timePassed = std::min(kGuard, timePassed + engine::Time::deltaTime());
  // The second half of closing: EndEvent starts the "Out" animation, and once the box is inactive
  // the options are saved and the window is destroyed. Saving here also covers a box that was
  // switched off in some other way.
  if (eventBoxAnimator && !eventBoxAnimator->gameObject().activeInHierarchy()) {
    if (OptionsSaveManager* saves = engine::FindObjectOfType<OptionsSaveManager>()) saves->SaveOptions();
    engine::Destroy(&gameObject());
  }
}

// Runs for any of the five sliders. The new volumes are handed over and stored before
// ChangeAllVolume, which is called last so that it finds them in place.
void Options::ChangeVolume() {
  if (Guarded()) return;
  const float sfx = ValueOf(sfxSlider, kDefaultVolume);
  const float music = ValueOf(musicSlider, kDefaultVolume);
  if (SoundManager* sound = SoundManager::main) {
    sound->sfxVolume = sfx;
    sound->musicVolume = music;
  }
  PlayerPrefs::SetFloat(kSfx, sfx);
  PlayerPrefs::SetFloat(kMusic, music);
  if (Singleton* global = Singleton::Instance) {
    // A slider at 0 is stored as 0.01, and one at 0.3 stays 0.3. The two volumes have no such
    // floor, so they can be turned down to silence.
    global->itemAnimationSpeed = std::max(kLowest, ValueOf(itemAnimationSpeedSlider, global->itemAnimationSpeed));
    global->brightness = std::max(kLowest, ValueOf(brightnessSlider, global->brightness));
    global->cursorSpeed = std::max(kLowest, ValueOf(cursorSpeedSlider, global->cursorSpeed));
  }
  if (GameManager::main) GameManager::main->SetBrightness();
  if (SoundManager::main) SoundManager::main->ChangeAllVolume();
}

void Options::EndVolumeChange() {
  if (SoundManager::main) SoundManager::main->PlaySFX("volumeSet");
}

// The listener's way in: it drops the notices raised while the controls are being filled.
// TogggleChange does the work and can be called directly without the guard.
void Options::ChangeToggles() {
  if (Guarded()) return;
  TogggleChange();
}

void Options::TogggleChange() {
  Singleton* global = Singleton::Instance;
  if (!global) return;
  global->mapjoystickButton = ValueOf(rotateButtonToggle, global->mapjoystickButton);
  global->showEmojis = ValueOf(emojiToggle, global->showEmojis);
  global->playerAnimations = ValueOf(playerAnimationsToggle, global->playerAnimations);
  global->autoCloseMap = ValueOf(autoCloseMapToggle, global->autoCloseMap);
  global->showOutlineOnCarvings = ValueOf(showCarvingOutlineToggle, global->showOutlineOnCarvings);
  global->clickOnceToPickupAndAgainToDrop = ValueOf(clickToMoveToggle, global->clickOnceToPickupAndAgainToDrop);
  global->snapToGrid = ValueOf(snapToBuildingGridToggle, global->snapToGrid);
  if (JoystickInstance::instance) JoystickInstance::instance->ShowJoystick();
  // Read into locals first, because the old values are needed to tell whether either swap has
  // changed. ResetButtons then runs only for a real change and not for every other toggle on the
  // page.
  const bool swapAB = ValueOf(reverseAandBToggle, global->reverseAandB);
  const bool swapXY = ValueOf(reverseXandYToggle, global->reverseXandY);
  if (swapAB != global->reverseAandB || swapXY != global->reverseXandY) {
    global->reverseAandB = swapAB;
    global->reverseXandY = swapXY;
    if (DigitalCursor::main) DigitalCursor::main->ResetButtons();
  }
  global->allowHolidayEvents = ValueOf(allowHolidayEventsToggle, global->allowHolidayEvents);
  // Comes after all the options have been written, so whatever it reads from them is up to date.
  ItemMovement::ConsiderChangingAllShaders();
}

// An entry outside the table leaves the rate as it was, but the settings are applied in either
// case.
void Options::ChangeFPS() {
  const int entry = fpsDropDown ? fpsDropDown->value() : -1;
  if (entry >= 0 && entry < int(kFrameRates.size()) && Singleton::Instance) Singleton::Instance->fps = kFrameRates[entry];
  OptionsSaveManager::ApplySettings();
}

// Stores the chosen width, then lets SetPixelPerfect carry it to the camera. The size of the
// display itself is not touched here.
void Options::SetResolution() {
  const int entry = resolutionDropDown ? resolutionDropDown->value() : -1;
  if (entry >= 0 && entry < int(kResolutions.size()) && Singleton::Instance) {
    Singleton::Instance->resolutionX = kResolutions[entry];
  }
  SetPixelPerfect();
}

// Takes the size from the camera's reference resolution, so it follows the last SetPixelPerfect,
// and keeps the present screen mode.
void Options::ChangeScreenResolution() {
  const auto* camera = engine::FindObjectOfType<engine::PixelPerfectCamera>();
  if (camera) engine::Screen::SetResolution(camera->refResolutionX, camera->refResolutionY, engine::Screen::fullScreenMode());
}

void Options::SetPixelPerfect() {
  auto* camera = engine::FindObjectOfType<engine::PixelPerfectCamera>();
  // A zoomer drives its camera itself, from the same option.
  if (!camera || camera->GetComponent<PixelZoomer>()) return;
  // Both a missing options object and a width below the minimum end up at kMinimumWidth, which
  // keeps a zero or a tiny width from the camera.
  const int width = std::max(Singleton::Instance ? Singleton::Instance->resolutionX : kMinimumWidth, kMinimumWidth);
  camera->refResolutionX = width;
  // A width of 1000 gives 562.5, which becomes 562 and not 563.
  camera->refResolutionY = int(std::nearbyint(width * 0.5625));  // halves to even
  // Keeps the view about 20 units wide at any resolution: a width of 640 gives 32 pixels to the
  // unit, and 1366 gives 68, as the division drops the remainder.
  camera->assetsPPU = width / 20;
}

// The case numbers are the places in kScreenSizes, so the two must change together. The guard
// matters here, since filling the drop-down would otherwise switch the display mode as the window
// opens.
void Options::ChangeScreenSize() {
  if (Guarded() || !screenSize) return;
  switch (screenSize->value()) {
    case 0:
      engine::Screen::SetFullScreenMode(engine::FullScreenMode::Windowed);
      break;
    case 1:
      engine::Screen::SetFullScreenMode(engine::FullScreenMode::ExclusiveFullScreen);
      break;
    case 2:
      engine::Screen::SetFullScreenMode(engine::FullScreenMode::FullScreenWindow);
      break;
    default:
      break;
  }
}

void Options::ChangeQuality() {
  if (Guarded() || !quality) return;
  engine::QualitySettings::SetQualityLevel(quality->value(), true);
}

void Options::SetController() {
  if (controllerDropDown && Singleton::Instance) Singleton::Instance->chosenControllerIcons = controllerDropDown->value();
}

void Options::ChangeRotate() {
  if (rotateDropDown && Singleton::Instance) Singleton::Instance->rotateInt = rotateDropDown->value();
}

// Choosing the language that is already set does nothing, so it is not loaded again for a notice
// that brings no change.
void Options::ChangeLanguage() {
  LangaugeManager* language = LangaugeManager::main;
  if (language && languageDropDown && languageDropDown->value() != language->chosenLanguageNum) {
    language->ChooseLanague(languageDropDown->value());
  }
}

// The panel gets its list before it is switched on, so the languages are there when it first
// becomes active.
void Options::OnClickSelectLanguage() {
  if (!languagePannel) return;
  if (auto* panel = languagePannel->GetComponent<LanguagePannel>(); panel && LangaugeManager::main) {
    panel->languages = LangaugeManager::main->discoveredLanguages;
  }
  languagePannel->SetActive(true);
}

// Replaces the texts in place and does not rebuild the lists, so the chosen entries stay chosen
// and no change is notified. It runs at the end of Start and again on each change of language.
void Options::SetOptionLanguage() {
  const auto retext = [](engine::Dropdown* dropdown, size_t entry, const char* key) {
    if (dropdown && entry < dropdown->options.size()) dropdown->options[entry].text = TextOf(key);
  };
  for (size_t i = 0; i < std::size(kScreenSizes); ++i) retext(screenSize.get(), i, kScreenSizes[i]);
  for (size_t i = 0; i < std::size(kQualities); ++i) retext(quality.get(), i, kQualities[i]);
  // Only the last frame rate is a word; the others are numbers and need no translation.
  retext(fpsDropDown.get(), kFrameRates.size() - 1, kUnlimited);
  for (engine::Dropdown* dropdown : {screenSize.get(), fpsDropDown.get(), quality.get()}) {
    if (!dropdown) continue;
    // The closed drop-down shows its own copy of the chosen text, which would stay in the old
    // language without this.
    dropdown->RefreshShownValue();
    if (LangaugeManager::main) LangaugeManager::main->SetFont(dropdown->transform());
  }
}

void Options::SetFont(engine::Transform& t) {
  if (LangaugeManager::main) LangaugeManager::main->SetFont(t);
}

// Scrolls an open list so that the given entry is in view, for a controller only, as a mouse can
// scroll the list itself. The list must sit two levels below the view, and each of the three needs
// a RectTransform or nothing moves.
void Options::SetSliderMenu(engine::Transform& entry) {
  if (!DigitalCursor::main || DigitalCursor::main->controlStyle != DigitalCursor::ControlStyle::controller) return;
  engine::Transform* list = entry.parent();
  auto* listRect = list ? list->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  auto* entryRect = entry.gameObject().GetComponent<engine::RectTransform>();
  engine::Transform* view = list && list->parent() ? list->parent()->parent() : nullptr;
  auto* viewRect = view ? view->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!listRect || !entryRect || !viewRect) return;
  const float entryHeight = entryRect->sizeDelta().y;
  const int entries = list->childCount();
  const int at = entry.GetSiblingIndex();
  // Each step down the list moves it by one entry height. With a list 200 high, ten entries of 20
  // and a view 100 high, the entry at place 3 gives 200 - 20 * 7 - 50 = 10, and the one at place 4
  // gives 30.
  listRect->SetAnchoredPosition({0, listRect->sizeDelta().y - entryHeight * float(entries - at) - 0.5f * viewRect->sizeDelta().y});
}

// The first half of closing. The game gets its colliders, flags and menu buttons back at once,
// while saving and destroying wait in Update until the box has gone.
void Options::EndEvent() {
  // The window stays alive during the animation, so a second press can arrive; without this flag
  // it would play the sound and start the animation again.
  if (finished) return;
  finished = true;
  if (SoundManager::main) SoundManager::main->PlaySFX("menuBlip");
  if (eventBoxAnimator) eventBoxAnimator->Play("Out");
  if (Singleton::Instance) Singleton::Instance->showingOptions = false;
  if (GameManager* run = GameManager::main) {
    run->SetAllItemColliders(true);
    run->viewingEvent = false;
  }
  if (MenuManager::main) MenuManager::main->ShowButtons();
  // Without a box there is no animation to wait for.
  if (!eventBoxAnimator) {
    if (OptionsSaveManager* saves = engine::FindObjectOfType<OptionsSaveManager>()) saves->SaveOptions();
    engine::Destroy(&gameObject());
  }
}
