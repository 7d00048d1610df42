#pragma once
// UserManager: the user canvas. Opens the pause menu on "pause", the option screen and the
// encyclopedia on request, brings the canvas to the front when the map shows, and writes the
// build version.
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine {
class Canvas;
class TextLabel;
}  // namespace engine

class UserManager : public engine::Cloneable<UserManager> {
 public:
  static inline UserManager* main = nullptr;

  engine::Ref<engine::GameObject> pauseMenu;
  engine::Ref<engine::GameObject> optionsMenu;
  engine::Ref<engine::GameObject> itemAtlas;
  engine::Ref<engine::TextLabel> versionText;
  /// The canvas on the own object when unset.
  engine::Ref<engine::Canvas> userCanvas;

  /// "v" + the whole of "/build.txt" in the data folder, or "v0" without it.
  void SetVersionNumber();
  void ShowPauseMenu();
  void ShowOptionsMenu();
  void ShowItemAtlas();
  /// Draws the user canvas over the others; both map states do the same.
  void ShowMap(bool isOpen);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// The town's walking hero stops and its info card goes, before any window opens.
  static void ClearTown();
  /// A copy of `window` under the "UI Canvas" at its origin.
  static void Open(const engine::GameObject* window);
  static void OpenOutsideLockedConversation(const engine::GameObject* window);
};
