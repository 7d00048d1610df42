#pragma once
// The one way work crosses back to the main thread. Any thread posts; the engine loop runs what
// was posted at one fixed point of each frame, before the per-frame calls (engine.h), in the
// order posted. Posted work may therefore touch scene objects; the posting thread must hand it
// only values, never references into the scene.
//
//   auto dispatcher = MainThreadDispatcher::Current();        // on the main thread
//   NamedThread worker("Worker", [dispatcher](std::stop_token) {
//     std::string answer = Compute();
//     dispatcher->Post([answer] { Label::main->SetText(answer); });
//   });
#include <functional>
#include <memory>
#include <vector>

#include "platform/thread/sync.h"

namespace engine {

class MainThreadDispatcher {
 public:
  using Work = std::function<void()>;

  /// The running engine's dispatcher; call on the main thread and hand the pointer to workers.
  [[nodiscard]] static std::shared_ptr<MainThreadDispatcher> Current();

  /// Any thread. Work posted after Close is dropped (destroyed on the posting thread).
  void Post(Work work);
  /// Main thread: runs what was posted before this call, in order; work posted meanwhile (also
  /// by the work itself) waits for the next call. How many ran.
  std::size_t RunPosted();
  /// Main thread: waits until work is posted, at most `seconds` of real time; true when work
  /// waits. Headless loops that wait for other threads use it instead of spinning.
  [[nodiscard]] bool WaitForPosted(double seconds);
  /// Drops what waits and refuses later posts (the engine ends).
  void Close();

 private:
  Mutex mutex_;
  ConditionVariable posted_;
  std::vector<Work> queue_;
  bool closed_ = false;
};

}  // namespace engine
