/*
 * Runs timed sequences by parking a suspended one under the event it awaits and resuming it in the
 * matching phase of the frame. One CoroutineState stands for a whole chain of nested frames, and
 * the awaitables record the innermost frame there before they queue an entry with the current
 * scheduler. Entries carry the state's waitId, which changes at each resume and stop, so outdated
 * ones are skipped instead of being searched for. A started sequence that ends, fails or is
 * stopped goes through Complete, which frees its frames and resumes its waiters.
 */
#include <exception>

#include "platform/core/component.h"
#include "platform/core/coroutine_scheduler.h"
#include "platform/core/log.h"

namespace engine {
namespace {
CoroutineScheduler* g_scheduler = nullptr;
}

// ---- Coroutine ----

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& p = finished.promise();
  // A nested frame that ended well hands control straight to its parent within the same resume()
  // call. The outermost frame, or one that failed, returns to Resume instead, which then calls
  // Complete.
  if (p.parent && !p.state->failed) {
    p.state->current = p.parent;
    return p.parent;
  }
  p.state->finished = true;
  return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Sequence stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Sequence stopped by an exception");
  }
  // The final awaiter sees this flag and does not resume the parent, so an exception in a nested
  // sequence ends the whole chain; a catch block in the awaiting sequence does not receive it.
  if (state) state->failed = true;
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Coroutine::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  // Sharing the state makes the nest one sequence: a wait inside the child suspends the chain, and
  // stopping the chain ends the child too.
  child.state = awaiting.promise().state;
  child.parent = awaiting;
  child.state->current = handle_;
  return handle_;
}

// ---- CoroutineHandle ----

bool CoroutineHandle::running() const { return state_ && !state_->finished && !state_->stopped; }

void CoroutineHandle::await_suspend(Coroutine::Handle awaiting) const {
  CoroutineState& waiter = *awaiting.promise().state;
  // The awaiting frame may itself be nested, so it is recorded as the place to go on from. No
  // queue entry is made: Complete resumes the waiter as soon as the target ends, in whatever phase
  // that happens.
  waiter.current = awaiting;
  CoroutineScheduler::current().WaitForEnd(waiter, *state_);
}

// ---- Awaitables ----

namespace {
CoroutineState& Suspending(Coroutine::Handle h) {
  CoroutineState& s = *h.promise().state;
  s.current = h;
  return s;
}
}  // namespace

void NextFrame::await_suspend(Coroutine::Handle h) const { CoroutineScheduler::current().WaitNextFrame(Suspending(h)); }
void WaitForEndOfFrame::await_suspend(Coroutine::Handle h) const {
  CoroutineScheduler::current().WaitEndOfFrame(Suspending(h));
}
void WaitForFixedUpdate::await_suspend(Coroutine::Handle h) const {
  CoroutineScheduler::current().WaitFixedStep(Suspending(h));
}
void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
  CoroutineScheduler::current().WaitSeconds(Suspending(h), seconds, false);
}
void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
  CoroutineScheduler::current().WaitSeconds(Suspending(h), seconds, true);
}
void WaitUntil::await_suspend(Coroutine::Handle h) {
  // The condition moves into the state, where the scheduler can test it without resuming the
  // frame.
  CoroutineScheduler::current().WaitCondition(Suspending(h), std::move(condition), true);
}
void WaitWhile::await_suspend(Coroutine::Handle h) {
  CoroutineScheduler::current().WaitCondition(Suspending(h), std::move(condition), false);
}

// ---- CoroutineScheduler ----

CoroutineScheduler::CoroutineScheduler() { g_scheduler = this; }
CoroutineScheduler::~CoroutineScheduler() {
  if (g_scheduler == this) g_scheduler = nullptr;
}

CoroutineScheduler& CoroutineScheduler::current() { return *g_scheduler; }

void CoroutineScheduler::BeginFrame(uint64_t frame, double time, double unscaledTime) {
  frame_ = frame;
  time_ = time;
  unscaledTime_ = unscaledTime;
}

std::shared_ptr<CoroutineState> CoroutineScheduler::Start(Component* owner, Coroutine routine) {
  auto state = std::make_shared<CoroutineState>();
  if (!routine.valid()) {
    state->finished = true;
    return state;
  }
  state->root = std::move(routine);
  state->root.handle_.promise().state = state.get();
  state->current = state->root.handle_;
  state->owner = owner;
  state->ownerSlot = owner->coroutines_.size();
  // Listed before the first run, because a sequence that ends without waiting is removed by its
  // slot in Complete during that run.
  owner->coroutines_.push_back(state);
  Resume(state);
  return state;
}

void CoroutineScheduler::Stop(const std::shared_ptr<CoroutineState>& state) {
  if (state->finished || state->stopped) return;
  // Set even while the sequence is executing: its frames cannot be destroyed under it, so Resume
  // completes it at its next suspension. The new waitId makes its queued entry stale.
  state->stopped = true;
  ++state->waitId;
  // A sequence that stops itself is torn down once it has suspended (see Resume).
  if (!state->running) Complete(state);
}

void CoroutineScheduler::Resume(const std::shared_ptr<CoroutineState>& s) {
  // Bumped before running, so that a wait begun during this run is stamped with the new number. An
  // entry stamped 4 is dead once this makes it 5.
  ++s->waitId;
  s->running = true;
  s->current.resume();
  s->running = false;
  if (s->finished || s->stopped || s->failed) Complete(s);
}

void CoroutineScheduler::Complete(const std::shared_ptr<CoroutineState>& s) {
  s->finished = true;
  ++s->waitId;
  if (Component* owner = s->owner) {
    auto& list = owner->coroutines_;
    // Fills the gap with the last entry and corrects that entry's slot: ending a in [a, b, c]
    // leaves [c, b], with c now at slot 0.
    list[s->ownerSlot] = std::move(list.back());
    list[s->ownerSlot]->ownerSlot = s->ownerSlot;
    list.pop_back();
    s->owner = nullptr;
  }
  Coroutine frames = std::move(s->root);  // destroys the frames (and nested ones) now
  frames = Coroutine();
  // Taken out of the state first, since a resumed waiter runs arbitrary code. Waiters that were
  // stopped in the meantime are passed over.
  auto waiters = std::move(s->waiters);
  for (auto& w : waiters) {
    if (!w->stopped && !w->finished) Resume(w);
  }
}

CoroutineScheduler::Entry CoroutineScheduler::MakeEntry(CoroutineState& s) {
  return {s.shared_from_this(), s.waitId, frame_};
}

void CoroutineScheduler::WaitNextFrame(CoroutineState& s) { nextFrame_.push_back(MakeEntry(s)); }
void CoroutineScheduler::WaitEndOfFrame(CoroutineState& s) { endOfFrame_.push_back(MakeEntry(s)); }
void CoroutineScheduler::WaitFixedStep(CoroutineState& s) { fixedStep_.push_back(MakeEntry(s)); }

void CoroutineScheduler::WaitSeconds(CoroutineState& s, float seconds, bool realtime) {
  TimerQueue& queue = realtime ? realtimeTimers_ : scaledTimers_;
  double now = realtime ? unscaledTime_ : time_;
  queue.push({now + seconds, timerOrder_++, MakeEntry(s)});
}

void CoroutineScheduler::WaitCondition(CoroutineState& s, std::function<bool()> condition, bool resumeWhen) {
  s.condition = std::move(condition);
  s.resumeWhenConditionIs = resumeWhen;
  conditions_.push_back(MakeEntry(s));
}

void CoroutineScheduler::WaitForEnd(CoroutineState& waiter, CoroutineState& target) {
  target.waiters.push_back(waiter.shared_from_this());
}

void CoroutineScheduler::ResumeList(std::vector<Entry>& list, bool onlyEarlierFrames) {
  std::vector<Entry> due;
  // Waits begun while resuming land in the emptied list and are left for the next pass; otherwise
  // a sequence that waits again in a loop would keep this one going forever.
  due.swap(list);
  for (Entry& e : due) {
    if (!Live(e)) continue;
    // A NextFrame wait begun in frame 10 is put back by the pass of frame 10 and resumes in frame
    // 11.
    if (onlyEarlierFrames && e.frame >= frame_) {
      list.push_back(std::move(e));
      continue;
    }
    Resume(e.state);
  }
}

void CoroutineScheduler::ResumeDueTimers(TimerQueue& queue, double now) {
  // A small tolerance, so that 6 frames of 1/60 s satisfy a 0.1 s wait.
  constexpr double kTolerance = 1e-6;
  std::vector<Timer> notYet;
  while (!queue.empty() && queue.top().wakeAt <= now + kTolerance) {
    Timer t = queue.top();
    queue.pop();
    if (!Live(t.entry)) continue;
    if (t.entry.frame >= frame_) {  // began this frame: never resume in the same frame
      // Set aside, since pushing it back at once would bring it to the top again and the loop
      // would not end. It keeps its order number, so timers due at the same moment still resume in
      // the order they were begun.
      notYet.push_back(std::move(t));
      continue;
    }
    Resume(t.entry.state);
  }
  for (Timer& t : notYet) queue.push(std::move(t));
}

void CoroutineScheduler::ResumeAfterFixedStep() { ResumeList(fixedStep_, false); }

void CoroutineScheduler::ResumeAfterUpdate() {
  ResumeList(nextFrame_, true);
  ResumeDueTimers(scaledTimers_, time_);
  ResumeDueTimers(realtimeTimers_, unscaledTime_);

  std::vector<Entry> checking;
  checking.swap(conditions_);
  for (Entry& e : checking) {
    if (!Live(e)) continue;
    CoroutineState& s = *e.state;
    if (e.frame >= frame_ || s.condition() != s.resumeWhenConditionIs) {
      conditions_.push_back(std::move(e));
      continue;
    }
    // Cleared before resuming, because the sequence may reach another WaitUntil in that run and
    // store a new condition here.
    s.condition = nullptr;
    Resume(e.state);
  }
}

void CoroutineScheduler::ResumeAtEndOfFrame() { ResumeList(endOfFrame_, false); }

// Includes stale entries not yet swept out, and leaves out sequences that await another one's end.
size_t CoroutineScheduler::waitingCount() const {
  return nextFrame_.size() + endOfFrame_.size() + fixedStep_.size() + conditions_.size() +
         scaledTimers_.size() + realtimeTimers_.size();
}

}  // namespace engine
