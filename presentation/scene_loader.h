#pragma once
// SceneLoader: every change of scene goes through it. It covers the screen with the loading
// screen, loads the next scene with its activation held, fills the bar, waits until no save is
// being written and the caller's condition holds, lets the scene activate and fades the screen
// away. The first load of the application also shows the channel build's logo and a tip.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

class SceneLoader : public engine::Cloneable<SceneLoader> {
 public:
  enum class LoadSceneMode : int { Single = 0, Additive = 1 };
  /// The load waits while it returns false.
  using SceneLoaderPredicate = std::function<bool()>;

  /// The live loader, set when it wakes and cleared when it is destroyed.
  static inline SceneLoader* main = nullptr;
  /// Set once the application's first load has shown its logo and tip; never cleared.
  static inline bool isStart = false;

  engine::Ref<engine::GameObject> loadingScreenObject;
  engine::Ref<engine::Image> loadingBarFill;
  /// Plays the loading screen's fade-away, "fadeLoading".
  engine::Ref<engine::Animator> loadingScreenAnimator;
  /// From the start of a load until its fade-away has begun.
  bool isLoading = false;
  std::string sceneNameToLoad;
  engine::Ref<engine::GameObject> tip;
  engine::Ref<engine::GameObject> logo;
  engine::Ref<engine::Image> imgLogoParent;
  engine::Ref<engine::Image> imgLogo;
  std::shared_ptr<engine::Sprite> sprZorvLogo;
  std::shared_ptr<engine::Sprite> sprQplbLogo;
  std::shared_ptr<engine::Sprite> sprNodLogo;
  /// Behind the game-box build's logo.
  engine::Color logoColor{247 / 255.0f, 247 / 255.0f, 247 / 255.0f, 1};

  /// The package names of the three channel builds (config/channel_builds.json).
  std::string gameBoxPackage;
  std::string gamePlatformPackage;
  std::string storeChannelPackage;

  void LoadScene(const std::string& sceneName, SceneLoaderPredicate predicate = {});
  /// Dropped while a load runs: the caller's scene is not queued.
  void LoadScene(const std::string& sceneName, LoadSceneMode mode, SceneLoaderPredicate predicate = {},
                 std::function<void()> callback = {});

  [[nodiscard]] bool IsLoading() const noexcept { return isLoading; }
  [[nodiscard]] const std::string& GetSceneNameToLoad() const noexcept { return sceneNameToLoad; }
  /// Whether the loading screen is off.
  [[nodiscard]] bool IsHidden() const;
  void SetHidden(bool state);
  /// Fills the bar the rest of the way, a hundredth every 0.01 s.
  engine::Coroutine CompleteLoadingBar();
  /// Shows the logo of the channel build the application's package name names.
  void ChangeImgLogo();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Coroutine LoadSceneAsync(std::string sceneName, SceneLoaderPredicate predicate, std::function<void()> callback);
  void SetFill(float progress);
  /// Shows the logo over its background, at the sprite's own size.
  void ShowLogo(const std::shared_ptr<engine::Sprite>& sprite, engine::Color background);
};
