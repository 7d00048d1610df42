#pragma once
// The engine's locking vocabulary for the few places where work crosses threads (the save
// layer's writer, web transfers): a mutex, its lock, a condition variable and a binary
// semaphore, with waits bounded by seconds of real time. A condition wait can also end at a
// thread's stop request (named_thread.h).
//
//   Mutex mutex;  ConditionVariable changed;  bool written = false;
//   Lock lock(mutex);
//   if (!WaitFor(changed, lock, 3.0, [&] { return written; })) { /* three seconds passed */ }
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <semaphore>
#include <stop_token>

namespace engine {

using Mutex = std::mutex;
using Lock = std::unique_lock<Mutex>;
using ConditionVariable = std::condition_variable_any;  // waits that a stop token can end
using BinarySemaphore = std::binary_semaphore;

[[nodiscard]] inline std::chrono::steady_clock::duration RealSeconds(double seconds) noexcept {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

/// Waits until `ready` holds (checked under `lock`, also on spurious wake-ups) or `seconds` of
/// real time pass; true when it holds.
template <class Ready>
[[nodiscard]] bool WaitFor(ConditionVariable& condition, Lock& lock, double seconds, Ready&& ready) {
  return condition.wait_for(lock, RealSeconds(seconds), std::forward<Ready>(ready));
}

/// As above, and also ends when `stop` is requested; true only when `ready` holds.
template <class Ready>
[[nodiscard]] bool WaitFor(ConditionVariable& condition, Lock& lock, const std::stop_token& stop, double seconds,
                           Ready&& ready) {
  return condition.wait_for(lock, stop, RealSeconds(seconds), std::forward<Ready>(ready));
}

/// Takes the semaphore, waiting at most `seconds` of real time for it; true when taken.
[[nodiscard]] inline bool TryAcquireFor(BinarySemaphore& semaphore, double seconds) {
  return semaphore.try_acquire_for(RealSeconds(seconds));
}

}  // namespace engine
