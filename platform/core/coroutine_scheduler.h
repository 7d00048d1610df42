#pragma once
// The engine's side of timed sequences: who waits for what, and resuming them at the right
// point of the frame. Game code uses coroutine.h; only the engine loop calls this.
#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include "platform/core/coroutine.h"

namespace engine {

struct CoroutineState : std::enable_shared_from_this<CoroutineState> {
  Coroutine root;
  std::coroutine_handle<> current;  // the innermost frame, resumed next
  Component* owner = nullptr;       // cleared when the owner stops it
  size_t ownerSlot = 0;
  bool running = false;
  bool finished = false;
  bool stopped = false;
  bool failed = false;
  uint64_t waitId = 0;              // bumped at every resume and stop: older queue entries are stale
  std::function<bool()> condition;  // for WaitUntil / WaitWhile
  bool resumeWhenConditionIs = true;
  std::vector<std::shared_ptr<CoroutineState>> waiters;  // sequences awaiting this one's end
};

class CoroutineScheduler {
 public:
  CoroutineScheduler();
  ~CoroutineScheduler();
  CoroutineScheduler(const CoroutineScheduler&) = delete;
  CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

  /// The scheduler of the running engine.
  static CoroutineScheduler& current();

  /// Runs `routine` at once up to its first wait; `owner` holds it from then on.
  std::shared_ptr<CoroutineState> Start(Component* owner, Coroutine routine);
  /// Ends a sequence without resuming it; sequences awaiting it go on.
  void Stop(const std::shared_ptr<CoroutineState>& state);

  void WaitNextFrame(CoroutineState& s);
  void WaitEndOfFrame(CoroutineState& s);
  void WaitFixedStep(CoroutineState& s);
  void WaitSeconds(CoroutineState& s, float seconds, bool realtime);
  void WaitCondition(CoroutineState& s, std::function<bool()> condition, bool resumeWhen);
  void WaitForEnd(CoroutineState& waiter, CoroutineState& target);

  // Frame phases, called by the engine loop.
  void BeginFrame(uint64_t frame, double time, double unscaledTime);
  void ResumeAfterFixedStep();
  void ResumeAfterUpdate();
  void ResumeAtEndOfFrame();

  size_t waitingCount() const;

 private:
  struct Entry {
    std::shared_ptr<CoroutineState> state;
    uint64_t waitId;
    uint64_t frame;  // the frame in which the wait began
  };
  struct Timer {
    double wakeAt;
    uint64_t order;
    Entry entry;
    bool operator>(const Timer& o) const { return wakeAt != o.wakeAt ? wakeAt > o.wakeAt : order > o.order; }
  };
  using TimerQueue = std::priority_queue<Timer, std::vector<Timer>, std::greater<>>;

  Entry MakeEntry(CoroutineState& s);
  static bool Live(const Entry& e) { return !e.state->stopped && e.state->waitId == e.waitId; }
  void Resume(const std::shared_ptr<CoroutineState>& s);
  void Complete(const std::shared_ptr<CoroutineState>& s);
  void ResumeList(std::vector<Entry>& list, bool onlyEarlierFrames);
  void ResumeDueTimers(TimerQueue& queue, double now);

  std::vector<Entry> nextFrame_;
  std::vector<Entry> endOfFrame_;
  std::vector<Entry> fixedStep_;
  std::vector<Entry> conditions_;
  TimerQueue scaledTimers_;
  TimerQueue realtimeTimers_;
  uint64_t timerOrder_ = 0;
  uint64_t frame_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
};

}  // namespace engine
