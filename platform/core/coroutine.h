#pragma once
// Timed sequences on C++20 coroutines.
//
// A sequence is a member function (or free function) returning Coroutine that waits with
// `co_await`:
//
//   Coroutine Door::Open() {
//     animator->Play("open");
//     co_await WaitForSeconds(0.5f);      // game time
//     co_await WaitUntil([this] { return !locked; });
//     co_await Slide();                  // a nested sequence, resumed when it has ended
//   }
//   ...
//   StartCoroutine(Open());
//
// Calling the function makes the sequence without running it. StartCoroutine runs it at once up
// to its first wait; from then on it belongs to the component it was started on, whoever made
// it, and stops with that component's object (disabled or destroyed) or through StopCoroutine /
// StopAllCoroutines. Never write a sequence as a lambda with captures: the lambda dies before
// the sequence does.
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct CoroutineState;

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    CoroutineState* state = nullptr;     // the started sequence this frame runs in
    std::coroutine_handle<> parent;      // the frame that awaits this one, when nested

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine();

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a Coroutine runs it nested, at once, and resumes the awaiting one when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  friend struct CoroutineState;
  friend class CoroutineScheduler;
  explicit Coroutine(Handle h) : handle_(h) {}
  Handle handle_;
};

/// A started sequence: test it, await it from another sequence, or stop it.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  bool running() const;
  explicit operator bool() const { return running(); }

  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Coroutine::Handle awaiting) const;
  void await_resume() const noexcept {}

 private:
  friend class Component;
  friend class CoroutineScheduler;
  explicit CoroutineHandle(std::shared_ptr<CoroutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<CoroutineState> state_;
};

// ---- What a sequence can wait for ----

/// Resumes in the next frame, after the per-frame calls.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after drawing.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes after the next fixed step.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes in the first frame at which `seconds` of scaled game time have passed.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Resumes in the first frame at which `seconds` of unscaled (real) time have passed.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Checked once a frame from the next frame on; resumes once the condition holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h);
  void await_resume() const noexcept {}
};

/// Checked once a frame from the next frame on; resumes once the condition fails.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
