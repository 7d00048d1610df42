#pragma once
// PauseMenu: the in-game menu of a run and of the town: save, a waiting level-up, the options,
// the encyclopedia, the run's statistics, the controls sheet and quitting. One command at a
// time: once one has begun, the others wait for the next menu.
#include "frontend/command_button.h"
#include "platform/core/component.h"

class SingleUI;
namespace engine {
class Animator;
}

class PauseMenu : public engine::Cloneable<PauseMenu> {
 public:
  /// A command of a pause menu has begun; cleared when a menu is shown.
  static inline bool isClosing = false;

  engine::Ref<SingleUI> singleUI;
  engine::Ref<engine::GameObject> startingSelection;
  engine::Ref<engine::GameObject> levelUpOptionButton;
  engine::Ref<engine::GameObject> statsButton;
  engine::Ref<engine::GameObject> optionsButton;
  engine::Ref<engine::GameObject> returnToRodaruzButton;
  engine::Ref<engine::GameObject> controlsSheet;
  engine::Ref<engine::Animator> eventBoxAnimator;

  static void SaveGame();
  void LevelUp();
  void CloseAndDestroy();
  void OpenOptions();
  void OpenAtlas();
  void OpenStats();
  void OpenControls();
  static void QuitGame();
  void Close() {}

  /// The commands its buttons name.
  [[nodiscard]] static const CommandButton<PauseMenu>::Commands& Commands();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
};
