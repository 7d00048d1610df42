#pragma once
// SceneLoader: loads scenes by name, one at a time, kept across scenes. So far the load itself
// with its activation condition and completion callback; the loading screen comes with it.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

class SceneLoader : public engine::Cloneable<SceneLoader> {
 public:
  enum class LoadSceneMode : int { Single = 0, Additive = 1 };

  /// The live loader, set when it wakes and cleared when it is destroyed.
  static inline SceneLoader* main = nullptr;

  /// From the start of a load until the new scene has been activated.
  bool isLoading = false;
  std::string sceneToLoad;

  /// Ignored while a load runs. The scene activates once `predicate` allows (at once without
  /// one); `callback` runs after it has.
  void LoadScene(const std::string& sceneName, LoadSceneMode mode, std::function<bool()> predicate = {},
                 std::function<void()> callback = {});

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Coroutine Load(std::function<bool()> predicate, std::function<void()> callback);
};
