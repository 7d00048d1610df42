#pragma once
// ThreadedHttpServer: a small long-poll endpoint for tools. A client sends its player nickname
// as the request body; the server parks one nickname's request at a time on its own thread, so
// that an answer can go out later on the held connection. Another nickname within 20 s of the
// parked one is told "3" (come back later); after that the parked one is dropped for it. The
// game itself starts no server; it binds to loopback only, and only in development mode.
//
//   ThreadedHttpServer server;
//   server.Start("http://127.0.0.1:8080/ssss/");   // false, with a log line, when refused
//   ...
//   server.Stop();
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/http_response.h"
#include "platform/thread/named_thread.h"
#include "platform/thread/sync.h"
#include "platform/web/http_listener.h"

namespace engine {
class MainThreadDispatcher;
}

class ThreadedHttpServer {
 public:
  /// Seconds a parked request keeps a different nickname waiting.
  static constexpr double kParkSeconds = 20;
  /// The most a nickname may take; a longer body is refused by the listener (413).
  static constexpr std::size_t kMaxNicknameBytes = 1024;

  ThreadedHttpServer();
  /// Stops.
  ~ThreadedHttpServer();
  ThreadedHttpServer(const ThreadedHttpServer&) = delete;
  ThreadedHttpServer& operator=(const ThreadedHttpServer&) = delete;

  /// Listens under the loopback URL prefix on a thread of its own. False, with the reason in the
  /// engine log, outside development mode, for a prefix that is not loopback, or a port taken.
  bool Start(const std::string& url);
  /// Drops the parked requests, stops listening and waits for the thread to end.
  void Stop();

  /// The bound port (a prefix with port 0 gets a free one); 0 before Start.
  [[nodiscard]] int port() const;
  /// How many requests are parked.
  [[nodiscard]] std::size_t parkedCount() const;

  /// UTC now; tests move it on instead of waiting.
  std::function<HttpResponse::Clock::time_point()> utcNow = [] { return HttpResponse::Clock::now(); };

 private:
  void ListenLoop(const std::stop_token& stop);
  void Process(std::unique_ptr<engine::HttpListenerContext> context);
  /// The engine log belongs to the main thread: the server's lines go there.
  void Log(std::string line, bool error = false) const;

  std::unique_ptr<engine::HttpListener> _listener;
  std::atomic<bool> _isRunning{false};
  mutable engine::Mutex infoListLock;
  std::vector<HttpResponse> infoList;  // oldest first; only under infoListLock
  std::shared_ptr<engine::MainThreadDispatcher> dispatcher_;
  engine::NamedThread _serverThread;  // last: it ends before what it uses
};
