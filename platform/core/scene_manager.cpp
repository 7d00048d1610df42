/*
 * Loads scenes by running builders found by name in a process-wide table. A plain load asked for
 * inside a frame, or an asynchronous one, waits in the pending list, which Advance works through
 * from the front. Both routes end in LoadNow, which clears the old scene, builds the new one and
 * calls the listeners.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>
#include <map>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {
namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}
SceneManagerState& State() { return Engine::current().scenes(); }
// A simulated load takes this many frames to reach 0.9.
constexpr int kLoadingFrames = 2;
}  // namespace

namespace SceneManager {
void RegisterScene(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool HasScene(const std::string& name) { return Builders().count(name) > 0; }

void LoadScene(const std::string& name) {
  // Inside a frame, objects the load would destroy may be in the middle of their own calls, so it
  // waits.
  if (!Engine::current().inFrame()) {
    State().LoadNow(name);
    return;
  }
  State().pending_.push_back({name, nullptr, 0});
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  State().pending_.push_back({name, op, 0});
  return op;
}

Scene GetActiveScene() { return State().active_; }

int AddSceneLoadedListener(LoadedListener listener) {
  SceneManagerState& s = State();
  s.listeners_.emplace_back(s.nextListener_, std::move(listener));
  return s.nextListener_++;
}

void RemoveSceneLoadedListener(int id) {
  auto& l = State().listeners_;
  std::erase_if(l, [id](const auto& p) { return p.first == id; });
}
}  // namespace SceneManager

void SceneManagerState::LoadNow(const std::string& name) {
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not registered");
    return;
  }
  Engine::current().registry().DestroySceneObjects();
  // Set before the builder runs, so GetActiveScene already names the new scene there.
  active_ = Scene{name};
  it->second();
  // Copied, since a listener may add or remove listeners during the loop.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) listener(active_);
}

void SceneManagerState::Advance() {
  // Loads run in request order: a plain one at once, an asynchronous one over a few frames.
  while (!pending_.empty()) {
    PendingLoad& p = pending_.front();
    if (p.operation) {
      ++p.framesLoading;
      // With kLoadingFrames at 2, progress reads 0.45 after the first step and 0.9 after the
      // second.
      p.operation->progress = std::min(0.9f, 0.9f * float(p.framesLoading) / kLoadingFrames);
      if (p.framesLoading < kLoadingFrames || !p.operation->allowSceneActivation) return;
    }
    // Taken out before LoadNow, whose builder may queue another load and so invalidate `p`.
    PendingLoad load = std::move(p);
    pending_.erase(pending_.begin());
    LoadNow(load.name);
    if (load.operation) {
      load.operation->progress = 1.0f;
      load.operation->isDone = true;
    }
  }
}

}  // namespace engine
