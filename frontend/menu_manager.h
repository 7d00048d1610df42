#pragma once
// MenuManager: the title screen. So far what the save menus and the mode list call of it (its
// freeze, starting a quick run, continuing a saved run, its pop-up, its buttons); the title
// screen's screens come with the front end.
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

class MenuManager : public engine::Cloneable<MenuManager> {
 public:
  /// The live title screen; none elsewhere.
  static inline MenuManager* main = nullptr;

  /// While set, the title screen takes no presses.
  bool freezeMenu = false;

  /// Starts a quick run with the chosen run type: story mode off, no mission, the tutorial
  /// flags set when the run type plays the tutorial; loads the scene "Game".
  void GoAdventuring();
  /// Continues the quick run of `Singleton.saveNumber`: loads the scene "Game" with `loadSave` set.
  void LoadGameAndContinueSave();
  /// The title pop-up with the text at a point of the UI canvas, its animation played at `speed`.
  void CreatePopUp(std::string_view text, engine::Vector2 localPoint, float speed);
  /// Shows the title buttons; the title screen has none of its own yet.
  void ShowButtons() {}

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override {
    if (main == this) main = nullptr;
  }
};
