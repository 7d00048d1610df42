#pragma once
// Options: the options window. It edits the option values of the global state and the two
// volumes of the stored settings, applies each at once and writes the options file when it has
// closed; it also carries this edition's account and data commands (switching account, the three
// deletions, the legal pages) and the static operations that leave a run or the town. Its files:
// options.cpp (the window's life and its controls), options_commands.cpp (links, pop-ups, the
// account switch and the deletions), options_quit.cpp (leaving a run or the town).
#include <array>
#include <string>
#include <string_view>

#include "frontend/command_button.h"
#include "platform/core/component.h"

class Overworld_Manager;
class Overworld_ResourceDisplayPanel;
namespace engine {
class Animator;
class Dropdown;
class GameObject;
class Slider;
class Toggle;
class Transform;
}  // namespace engine

class Options : public engine::Cloneable<Options> {
 public:
  /// The frame rates and widths the two drop-downs offer, by entry.
  static constexpr std::array<int, 5> kFrameRates{15, 30, 45, 60, 99};
  static constexpr std::array<int, 7> kResolutions{640, 1280, 1366, 1920, 2560, 3200, 3840};
  static constexpr int kMinimumWidth = 640;
  /// The change operations wait this long after the window starts, so that filling the
  /// controls writes nothing back.
  static constexpr float kGuard = 0.5f;

  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Slider> sfxSlider;
  engine::Ref<engine::Slider> itemAnimationSpeedSlider;
  engine::Ref<engine::Slider> brightnessSlider;
  engine::Ref<engine::Slider> cursorSpeedSlider;
  engine::Ref<engine::Dropdown> screenSize;
  engine::Ref<engine::Dropdown> quality;
  engine::Ref<engine::Dropdown> languageDropDown;
  engine::Ref<engine::Dropdown> fpsDropDown;
  engine::Ref<engine::Dropdown> resolutionDropDown;
  engine::Ref<engine::Dropdown> controllerDropDown;
  engine::Ref<engine::Dropdown> rotateDropDown;
  engine::Ref<engine::Toggle> rotateButtonToggle;
  engine::Ref<engine::Toggle> playerAnimationsToggle;
  engine::Ref<engine::Toggle> emojiToggle;
  engine::Ref<engine::Toggle> autoCloseMapToggle;
  engine::Ref<engine::Toggle> showCarvingOutlineToggle;
  engine::Ref<engine::Toggle> clickToMoveToggle;
  engine::Ref<engine::Toggle> snapToBuildingGridToggle;
  engine::Ref<engine::Toggle> reverseAandBToggle;
  engine::Ref<engine::Toggle> reverseXandYToggle;
  engine::Ref<engine::Toggle> allowHolidayEventsToggle;
  /// The language row's header; the row is offered on the title only.
  engine::Ref<engine::GameObject> languageHeader;
  engine::Ref<engine::GameObject> returnToMenuButton;
  engine::Ref<engine::GameObject> returnToRodaruzButton;
  /// The town's resources, shown during a story run.
  engine::Ref<engine::GameObject> resourceTotalParent;
  engine::Ref<Overworld_ResourceDisplayPanel> resourceDisplayPanel;
  /// Covers what lies behind the window.
  engine::Ref<engine::GameObject> mask;
  /// The window's box: "Out" closes it, and the window goes once the box is off.
  engine::Ref<engine::Animator> eventBoxAnimator;
  /// The account switch, not offered on the store channel nor the game-box client.
  engine::Ref<engine::GameObject> BtnSwitch;
  engine::Ref<engine::GameObject> languagePannel;

  bool finished = false;
  /// Seconds since the window started, counted up to the guard.
  float timePassed = 0;
  engine::Ref<Overworld_Manager> om;
  /// The data command waiting for its confirmation.
  std::string typeOfDelete;

  // ---- the controls (options.cpp) ----
  void ChangeVolume();
  void EndVolumeChange();
  void ChangeScreenSize();
  void ChangeQuality();
  void ChangeRotate();
  void ChangeToggles();
  void ChangeFPS();
  void SetResolution();
  void ChangeScreenResolution();
  void SetController();
  void ChangeLanguage();
  void OnClickSelectLanguage();
  /// Re-texts the drop-down entries that are keys, in the new language.
  void SetOptionLanguage();
  void SetFont(engine::Transform& t);
  /// With a pad, scrolls the list holding the entry so that the entry shows.
  void SetSliderMenu(engine::Transform& entry);
  /// Closes the window, once.
  void EndEvent();
  /// The scene's pixel-perfect camera takes the resolution option: its reference width (at
  /// least 640), the height of a 16:9 screen and a twentieth of the width as pixels per unit.
  static void SetPixelPerfect();

  // ---- links, pop-ups, the account and the data (options_commands.cpp) ----
  static void OpenLink(const std::string& link);
  /// Puts the link on the clipboard and says so at the pointer.
  void CopyLink(const std::string& link);
  /// A pop-up at a screen point.
  void PopUp(const std::string& text, float x, float y, float time);
  void OnBtnPrivacyClick();
  void OnBtnUserClick();
  void OnBtnRecord();
  void OnBtnPrivacyList();
  void OnSwitchAccountAndLogOutClick(const std::string& type);
  void DeleteAllSaveButton(const std::string& type);
  /// The account switch once confirmed: no automatic login, the SDK logs out, back to the title.
  void OnSwitchAccount();
  /// The pending deletion once confirmed: "all", "tut" or "games".
  void ConfirmDeleteAllSaves();

  // ---- leaving a run or the town (options_quit.cpp) ----
  /// Asks whether to quit, with the action that suits where the player is.
  static void QuitGame();
  static void QuitGameInternal();
  static void SaveAndQuitGameInternal();
  static void SaveOverworldAndQuitGameInternal();
  static void ReturnToRodaruz();
  /// Abandons a story run: the last run is recorded as quit, the slot's run save is deleted and
  /// the town loads.
  static void ReturnToRodaruzInternal();

  /// The commands its buttons name.
  [[nodiscard]] static const CommandButton<Options>::Commands& Commands();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] bool Guarded() const { return timePassed < kGuard; }
  /// Every toggle of the table into the global state, and what depends on them.
  void TogggleChange();
  void ShowReturnToRodaruz();
  void SetVolumeSliders();
  void FillControls();
  /// The language row leaves the window and the pad's navigation outside the title.
  void HideLanguageRow();
  void BindControls();
  /// Where a pop-up at a screen point stands on the window's canvas.
  [[nodiscard]] engine::Vector2 CanvasPoint(engine::Vector2 screen) const;

  int languageListener_ = 0;
};
