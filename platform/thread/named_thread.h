#pragma once
// A thread with a name (shown by debuggers and the system's thread lists), stopped through a
// stop token and joined when it is destroyed, so no thread outlives its owner:
//
//   NamedThread writer("Save", [queue](std::stop_token stop) {
//     while (!stop.stop_requested()) queue->WriteNext();
//   });
//   ...                        // ~NamedThread asks it to stop and waits for it
//
// An exception that escapes the body ends the thread; it is logged by the owner's thread when
// it joins (the engine log belongs to the main thread). SIGPIPE is blocked on the thread, so a
// write to a connection the peer closed fails instead of ending the program.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

namespace engine {

class NamedThread {
 public:
  using Body = std::function<void(std::stop_token)>;

  NamedThread() = default;
  /// Starts the thread at once. The system shows at most the first 15 bytes of the name.
  NamedThread(std::string name, Body body);
  ~NamedThread();
  NamedThread(NamedThread&&) noexcept;
  NamedThread& operator=(NamedThread&&) noexcept;

  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  /// True from the start until the body has returned.
  [[nodiscard]] bool running() const noexcept;
  [[nodiscard]] bool joinable() const noexcept { return thread_.joinable(); }
  /// The body sees it through its stop token; callbacks registered on that token run.
  void RequestStop() noexcept { thread_.request_stop(); }
  /// Waits for the body to return; logs an exception that ended it. Nothing when not joinable.
  void Join();

 private:
  struct Outcome {
    std::atomic<bool> running{true};
    std::exception_ptr failure;  // written by the thread before `running` turns false
  };
  void JoinAndStop() noexcept;

  std::string name_;
  std::shared_ptr<Outcome> outcome_;
  std::jthread thread_;
};

}  // namespace engine
