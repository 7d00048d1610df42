#pragma once
// LoadingScene: a loading screen kept across scene loads. It loads a scene by name behind a
// full-screen panel with a progress bar, and on the application's first load holds a tip on
// screen until five seconds after the screen came into being.
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class LoadingScene : public engine::Cloneable<LoadingScene> {
 public:
  static inline LoadingScene* main = nullptr;
  /// Set once the first load has passed its tip; the tip never shows again.
  static inline bool isStart = false;

  engine::Ref<engine::GameObject> loadingScreenObject;
  engine::Ref<engine::Image> loadingBarFill;
  engine::Ref<engine::Animator> loadingScreenAnimator;
  engine::Ref<engine::GameObject> tip;
  bool isLoading = false;
  /// The bar follows the engine's progress until a caller sets it by hand.
  bool usingAsyncLoadProgress = false;
  /// Seconds since the screen came into being; never reset.
  float timer = 0;
  std::string sceneNameToLoad;

  static constexpr float kTipSeconds = 5;

  /// Ignored while a load runs.
  void LoadScene(const std::string& sceneName);
  [[nodiscard]] bool IsLoading() const { return isLoading; }
  /// Sets the bar by hand for the rest of the running load.
  void SetLoadPercent(float percent);
  void ShowTip() {}

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Coroutine Load();
};
