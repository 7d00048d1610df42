/*
 * Passes work between threads through one queue, which posting, running, waiting and closing all
 * guard with the same mutex.
 */
#include "platform/thread/main_thread_dispatcher.h"

#include "platform/core/engine.h"

namespace engine {

std::shared_ptr<MainThreadDispatcher> MainThreadDispatcher::Current() { return Engine::current().dispatcher(); }

void MainThreadDispatcher::Post(Work work) {
  {
    Lock lock(mutex_);
    if (closed_) return;
    queue_.push_back(std::move(work));
  }
  posted_.notify_all();
}

std::size_t MainThreadDispatcher::RunPosted() {
  std::vector<Work> due;
  {
    Lock lock(mutex_);
    due.swap(queue_);
  }
  // Runs outside the lock, so work may itself post without a deadlock.
  for (Work& work : due) work();
  return due.size();
}

bool MainThreadDispatcher::WaitForPosted(double seconds) {
  Lock lock(mutex_);
  return WaitFor(posted_, lock, seconds, [this] { return !queue_.empty() || closed_; }) && !queue_.empty();
}

void MainThreadDispatcher::Close() {
  // Outlives the locked block, so the dropped work is destroyed after the mutex is released.
  std::vector<Work> dropped;
  {
    Lock lock(mutex_);
    closed_ = true;
    dropped.swap(queue_);
  }
  posted_.notify_all();
}

}  // namespace engine
