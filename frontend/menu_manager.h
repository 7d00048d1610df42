#pragma once
// MenuManager: the title screen "MainMenu". It brings up the title song and picture, follows the
// account's login (its mask and caption while a login runs, the hand-over to the entry buttons
// once it has passed), offers the ways in (a new quick run, the saved quick runs, story mode,
// options, mods, credits, quitting) and sets the global state so that the scene "Game" or
// "Overworld" starts the right kind of run. Its floating pop-up serves the other screens too
// while the title is loaded.
#include <string>
#include <string_view>

#include "frontend/command_button.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class TextLabel;
class Transform;
}  // namespace engine

class MenuManager : public engine::Cloneable<MenuManager> {
 public:
  /// After the account id, the stored-settings key set once the account has started story mode.
  static constexpr const char* kStoryStartedKey = "MenuButton";
  static constexpr const char* kAutoLoginKey = "IsAutoLogin";
  static constexpr const char* kStartCaption = "点击屏幕开始游戏";

  /// The live title screen; none elsewhere.
  static inline MenuManager* main = nullptr;

  /// Set once a run or a saved run is being started: the title takes no more starts.
  bool freezeMenu = false;
  /// Set on the first frame after the login has passed.
  bool started = false;

  // Authored.
  engine::Ref<engine::Animator> mainAnimator;
  engine::Ref<engine::Animator> characterAnimator;
  engine::Ref<engine::TextLabel> startText;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> btnLogin;
  engine::Ref<engine::GameObject> txtGameLoging;
  engine::Ref<engine::Image> btnStartGame;
  engine::Ref<engine::GameObject> optionsButton;
  engine::Ref<engine::GameObject> qrCode;
  engine::Ref<engine::GameObject> StoryMode;
  engine::Ref<engine::GameObject> startGameButton;
  engine::Ref<engine::GameObject> continueGame;
  engine::Ref<engine::GameObject> startGameQuickly;
  /// The waiting circle the SDK manager hides.
  engine::Ref<engine::GameObject> circlePanel;
  /// The developer test's text field.
  engine::Ref<engine::InputField> inputField;
  /// The falling items, started once the login has passed.
  engine::Ref<engine::GameObject> mainMenuPhysics;
  /// Window templates.
  engine::Ref<engine::GameObject> optionsPrefab;
  engine::Ref<engine::GameObject> modsPrefab;
  engine::Ref<engine::GameObject> creditsPrefab;
  engine::Ref<engine::GameObject> characterSelectorPrefab;
  engine::Ref<engine::GameObject> saveMenuPrefab;
  engine::Ref<engine::GameObject> popUpPrefab;
  /// The too-many-saves box, shown when every quick-run save number is taken.
  engine::Ref<engine::GameObject> tooManySavesPrefab;

  /// Shows the login in progress (mask, caption, no login button) or ends it; a failed login
  /// brings the login button back.
  void OpenMask(bool isOpen, bool isSuccess);
  /// Logs the account in without the login button when the SDK is ready and "IsAutoLogin" is 1.
  void ChcekIsAutoLogin();
  /// Story mode's three entries once the account has started it, else the quick start alone.
  void HideButtonContinueGame();
  /// A new quick run: opens the hero selector.
  void StartGameButton() { StartGameButton(std::string_view{}); }
  /// A new quick run through the title's own hero carousel at `carouselPath` below the title
  /// instead of the hero selector; the hero selector when the path is empty.
  void StartGameButton(std::string_view carouselPath);
  /// The saved quick runs' list.
  void OpenSaveMenuManager();
  /// Starts the quick run with the chosen run type.
  void GoAdventuring();
  /// Continues the quick run of `Singleton.saveNumber`.
  void LoadGameAndContinueSave();
  void OpenOptions();
  void OpenMods();
  void OpenCredits();
  void QuitGame();
  /// The title pop-up with the text at a point of the scene's canvas, its animation at `speed`.
  void CreatePopUp(std::string_view text, float localPoint_x, float localPoint_y, float speed);
  void CreatePopUp(std::string_view text, engine::Vector2 localPoint, float speed) {
    CreatePopUp(text, localPoint.x, localPoint.y, speed);
  }
  void UpdateStartText();
  void LoadDataSwitch();
  void HideButtons() {}
  void ShowButtons() {}
  /// Developer shortcuts, offered only in development mode: the scenes straight, without set-up.
  void TestScene();
  void TestScene2();
  /// Developer test of achievements: "all", or the one id typed.
  void BtnTest();

  /// What the title's buttons carry out, by name.
  static const CommandButton<MenuManager>::Commands& Commands();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine StartTextSequence();
  /// The scene's canvas, the parent of the title's windows.
  [[nodiscard]] engine::Transform* Canvas() const;
  engine::GameObject* OpenWindow(const engine::Ref<engine::GameObject>& prefab, engine::Transform* parent);
};
