// Waits bounded by real time: a condition and a binary semaphore, released from another thread.
#include "platform/thread/sync.h"

#include <gtest/gtest.h>

#include "platform/thread/named_thread.h"

using namespace engine;

namespace {

TEST(ConditionWait, EndsWhenNotifiedOrAtItsTimeOut) {
  Mutex mutex;
  ConditionVariable changed;
  bool written = false;
  {
    Lock lock(mutex);
    EXPECT_FALSE(WaitFor(changed, lock, 0.05, [&] { return written; })) << "nobody writes: the time-out ends it";
  }
  // Started only after the block above has released the mutex, which the writer needs before it
  // can set `written`.
  NamedThread writer("Writer", [&](std::stop_token) {
    Lock lock(mutex);
    written = true;
    changed.notify_all();
  });
  Lock lock(mutex);
  // The writer may have notified already. The wait still ends, because the condition looks at
  // `written` and not at the notice alone.
  EXPECT_TRUE(WaitFor(changed, lock, 10.0, [&] { return written; }));
}

TEST(BinarySemaphore, IsTakenOnceReleasedOrTimesOut) {
  BinarySemaphore saved(0);
  EXPECT_FALSE(TryAcquireFor(saved, 0.05));
  NamedThread writer("Writer", [&](std::stop_token) { saved.release(); });
  // A release made before this call is not lost: the semaphore keeps it until someone takes it.
  EXPECT_TRUE(TryAcquireFor(saved, 10.0));
  EXPECT_FALSE(saved.try_acquire()) << "one release lets one waiter through";
}

}  // namespace
