/*
 * Runs a body on its own thread and reports how it ended through an Outcome block that owner and
 * thread share. The thread stores any failure first and clears the running flag last; the owner
 * reads the failure only after joining. Destruction and move assignment both request a stop, then
 * wait.
 */
#include "platform/thread/named_thread.h"

#include <pthread.h>
#include <signal.h>

#include "platform/core/log.h"

namespace engine {

NamedThread::NamedThread(std::string name, Body body) : name_(std::move(name)), outcome_(std::make_shared<Outcome>()) {
  // The lambda holds its own name and outcome and never uses this, so the NamedThread can be moved
  // while the body runs. Linux rejects names over 15 bytes, hence the cut.
  thread_ = std::jthread([systemName = name_.substr(0, 15), outcome = outcome_, body = std::move(body)](std::stop_token stop) {
    pthread_setname_np(pthread_self(), systemName.c_str());
    // A write to a connection the peer closed fails with EPIPE here instead of ending the program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    try {
      body(stop);
    } catch (...) {
      outcome->failure = std::current_exception();
    }
    outcome->running.store(false, std::memory_order_release);
  });
}

NamedThread::~NamedThread() { JoinAndStop(); }

NamedThread::NamedThread(NamedThread&& other) noexcept
    : name_(std::move(other.name_)), outcome_(std::move(other.outcome_)), thread_(std::move(other.thread_)) {}

NamedThread& NamedThread::operator=(NamedThread&& other) noexcept {
  if (this != &other) {
    // Blocks until the old body returns, while name_ and outcome_ still belong to it.
    JoinAndStop();
    name_ = std::move(other.name_);
    outcome_ = std::move(other.outcome_);
    thread_ = std::move(other.thread_);
  }
  return *this;
}

bool NamedThread::running() const noexcept { return outcome_ && outcome_->running.load(std::memory_order_acquire); }

void NamedThread::Join() {
  if (!thread_.joinable()) return;
  thread_.join();
  if (std::exception_ptr failure = std::exchange(outcome_->failure, nullptr)) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      Debug::LogError("The thread \"" + name_ + "\" ended with an exception: " + error.what());
    } catch (...) {
      Debug::LogError("The thread \"" + name_ + "\" ended with an exception");
    }
  }
}

void NamedThread::JoinAndStop() noexcept {
  RequestStop();
  try {
    Join();
  } catch (...) {  // only logging can throw here; the thread is joined either way
  }
}

}  // namespace engine
