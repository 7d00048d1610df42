#pragma once
// Scenes are builders registered by name. Loading one destroys every object that is neither
// kept across loads nor a template, runs the builder, and tells the scene-loaded listeners.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Scene {
  std::string name;
  bool IsValid() const { return !name.empty(); }
};

/// A scene load in progress. `progress` climbs to 0.9 while loading and stays there until
/// `allowSceneActivation` is set; activation brings it to 1 and sets `isDone`.
struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
  bool allowSceneActivation = true;
};

namespace SceneManager {
using Builder = std::function<void()>;
/// Registers a scene for every engine of this process.
void RegisterScene(const std::string& name, Builder builder);
bool HasScene(const std::string& name);

/// Outside a frame the scene loads at once; inside one, at the end of the frame.
void LoadScene(const std::string& name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
Scene GetActiveScene();

using LoadedListener = std::function<void(const Scene&)>;
int AddSceneLoadedListener(LoadedListener listener);
void RemoveSceneLoadedListener(int id);
}  // namespace SceneManager

/// The running engine's scene state; the engine loop advances it at the end of each frame.
class SceneManagerState {
 public:
  void Advance();
  void LoadNow(const std::string& name);

 private:
  friend void SceneManager::LoadScene(const std::string&);
  friend std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string&);
  friend Scene SceneManager::GetActiveScene();
  friend int SceneManager::AddSceneLoadedListener(SceneManager::LoadedListener);
  friend void SceneManager::RemoveSceneLoadedListener(int);

  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain LoadScene
    int framesLoading = 0;
  };
  Scene active_;
  std::vector<PendingLoad> pending_;
  std::vector<std::pair<int, SceneManager::LoadedListener>> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
