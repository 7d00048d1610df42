#include "presentation/scene_loader.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

void SceneLoader::Awake() {
  main = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void SceneLoader::OnDestroy() {
  if (main == this) main = nullptr;
}

void SceneLoader::LoadScene(const std::string& sceneName, LoadSceneMode mode, std::function<bool()> predicate,
                            std::function<void()> callback) {
  if (isLoading) return;
  if (mode != LoadSceneMode::Single) engine::Debug::LogWarning("Scenes load one at a time; " + sceneName + " replaces the current one");
  sceneToLoad = sceneName;
  StartCoroutine(Load(std::move(predicate), std::move(callback)));
}

engine::Coroutine SceneLoader::Load(std::function<bool()> predicate, std::function<void()> callback) {
  isLoading = true;
  auto operation = engine::SceneManager::LoadSceneAsync(sceneToLoad);
  operation->allowSceneActivation = false;
  co_await engine::WaitUntil([&] { return !predicate || predicate(); });
  operation->allowSceneActivation = true;
  co_await engine::WaitUntil([operation] { return operation->isDone; });
  isLoading = false;
  if (callback) callback();
}
