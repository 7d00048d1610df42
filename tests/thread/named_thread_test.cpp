// A named thread: its name, its stop token, and the join when it is destroyed.
#include "platform/thread/named_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/thread/sync.h"

using namespace engine;

namespace {

TEST(NamedThread, CarriesItsNameAndEndsAtItsStopRequestWhenDestroyed) {
  Mutex mutex;
  ConditionVariable changed;
  std::string seenName;
  bool waiting = false;
  std::atomic<bool> returned{false};
  {
    NamedThread writer("Save", [&](std::stop_token stop) {
      char name[16] = {};
      // Linux thread names take at most 16 bytes with the closing zero, which is the size of this
      // buffer.
      pthread_getname_np(pthread_self(), name, sizeof name);
      Lock lock(mutex);
      seenName = name;
      waiting = true;
      changed.notify_all();
      // Waits for work that never comes, until the stop request ends the wait.
      (void)WaitFor(changed, lock, stop, 60.0, [] { return false; });
      returned = true;
    });
    EXPECT_EQ(writer.name(), "Save");
    // Declared after `writer`, so it is destroyed first and gives the mutex back. Held during the
    // join, it would keep the thread from leaving its wait, which must take the mutex again, and
    // the join would never end.
    Lock lock(mutex);
    ASSERT_TRUE(WaitFor(changed, lock, 5.0, [&] { return waiting; }));
    EXPECT_TRUE(writer.running());
  }  // asks it to stop, then joins
  EXPECT_TRUE(returned);
  EXPECT_EQ(seenName, "Save");
}

TEST(NamedThread, ReportsItsEndAndLogsAnExceptionWhenJoined) {
  LogCapture log;
  Debug::SetConsoleEnabled(false);
  // Holds the thread back until running() has been checked; otherwise it could end before the
  // check.
  BinarySemaphore release(0);
  NamedThread failing("Save", [&](std::stop_token) {
    release.acquire();
    throw std::runtime_error("disk full");
  });
  EXPECT_TRUE(failing.running());
  release.release();
  failing.Join();
  Debug::SetConsoleEnabled(true);
  EXPECT_FALSE(failing.running());
  EXPECT_TRUE(log.Contains("The thread \"Save\" ended with an exception: disk full"));
}

TEST(NamedThread, ALongNameIsCutForTheSystemButKeptWhole) {
  std::string seen;
  NamedThread thread("DirtyWordDownload", [&](std::stop_token) {
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    seen = name;
  });
  // Besides ending the thread, the join makes its write to `seen` visible here without a lock.
  thread.Join();
  EXPECT_EQ(thread.name(), "DirtyWordDownload");
  // The system keeps 15 characters, so the last two of the 17 are lost.
  EXPECT_EQ(seen, "DirtyWordDownlo");
}

}  // namespace
