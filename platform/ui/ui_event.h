#pragma once
// A UI control's event (a button's click, a slider's value change). Listeners are of two
// kinds: those bound by the authored layout (persistent: they come with the template and are
// copied with it) and those added by code at run time. Some game rules count only the first
// kind, so the event keeps them apart.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  /// A copied control keeps its authored listeners; run-time ones belong to the original.
  UiEvent(const UiEvent& other) : persistent_(other.persistent_) {}
  UiEvent& operator=(const UiEvent& other) {
    persistent_ = other.persistent_;
    runtime_.clear();
    return *this;
  }

  /// Adds a run-time listener; the id removes it.
  int AddListener(Listener listener) {
    runtime_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(runtime_, [id](const auto& l) { return l.first == id; });
  }
  /// Removes the run-time listeners; the authored ones stay.
  void RemoveAllListeners() { runtime_.clear(); }

  /// Binds a listener as the authored layout does.
  void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

  /// Calls the authored listeners, then the run-time ones, each as it was when the call began.
  void Invoke(Args... args) const {
    auto persistent = persistent_;
    auto runtime = runtime_;
    for (const auto& l : persistent) l(args...);
    for (const auto& [id, l] : runtime) l(args...);
  }

 private:
  std::vector<Listener> persistent_;
  std::vector<std::pair<int, Listener>> runtime_;
  int nextId_ = 1;
};

}  // namespace engine
