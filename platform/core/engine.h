#pragma once
// The engine loop. One Engine runs at a time; everything static in the engine API (Time,
// lookups, the object functions, services) speaks of the running one.
//
// One frame, in order:
//   hand-off       work other threads posted to the main thread (main_thread_dispatcher.h)
//   input          the backend reads the devices, then the Input hooks run
//   fixed steps    as many 0.02 s steps as the frame's time needs: Start of components enabled
//                  since, FixedUpdate, the FixedStep hooks (physics), then sequences waiting for
//                  the fixed step
//   start          Start of components enabled since the last frame
//   update         Update (fixed, frame and late calls go by update order, update_order.h)
//   sequences      those waiting for the next frame, for seconds, until / while a condition
//   late update    LateUpdate, then the LateUpdate hooks
//   drawing        the Render hooks, then the backend shows the frame
//   end of frame   sequences waiting for the end of the frame
//   destruction    objects whose Destroy is due
//   scene loading  a scene load requested during the frame
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/core/coroutine_scheduler.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"

namespace engine {

class MainThreadDispatcher;
class SceneManagerState;
class TemplateStore;

enum class FramePhase { Input, FixedStep, LateUpdate, Render };

struct EngineOptions {
  std::unique_ptr<Backend> backend;     // headless when empty
  std::filesystem::path persistentDataPath;
  std::filesystem::path contentPath;
  std::vector<std::string> commandLineArgs;  // the program's arguments, without its name
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool running() { return current_ != nullptr; }

  /// Runs one frame.
  void Step();
  void RunFrames(int count);
  /// Runs frames until `seconds` of unscaled time have passed.
  void RunSeconds(float seconds);
  /// Runs frames until the condition holds, or `maxSeconds` of unscaled time pass (then false).
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30.0f);
  /// Runs frames until the window closes or Quit is asked (the game binary's loop).
  void RunUntilQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const;

  bool inFrame() const { return inFrame_; }
  TimeState& time() { return time_; }
  ObjectRegistry& registry() { return registry_; }
  CoroutineScheduler& coroutines() { return scheduler_; }
  Backend& backend() { return *backend_; }
  SceneManagerState& scenes() { return *scenes_; }
  TemplateStore& templates() { return *templates_; }
  const EngineOptions& options() const { return options_; }
  /// Shared with the threads that post to it, which may outlive the frame that made them.
  const std::shared_ptr<MainThreadDispatcher>& dispatcher() const { return dispatcher_; }

  using HookId = int;
  HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(HookId id);

  /// An engine-wide service (physics world, input system, audio...), made on first use and
  /// destroyed with the engine, in reverse order of making.
  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    auto made = std::make_shared<T>();
    T& ref = *made;
    services_.emplace(typeid(T), made);
    serviceOrder_.push_back(std::move(made));
    return ref;
  }
  /// Ends the services now, newest first (the engine does it when it ends; a test engine first,
  /// as services may still write into the data folder it then removes).
  void DestroyServices();
  template <class T>
  T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  void RunHooks(FramePhase phase);
  void RunFixedSteps();

  static Engine* current_;
  EngineOptions options_;
  std::unique_ptr<Backend> backend_;
  TimeState time_;
  CoroutineScheduler scheduler_;
  ObjectRegistry registry_;
  std::unique_ptr<SceneManagerState> scenes_;
  std::unique_ptr<TemplateStore> templates_;
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> run;
  };
  std::vector<Hook> hooks_;
  HookId nextHook_ = 1;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
