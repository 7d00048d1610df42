#pragma once
// A small HTTP/1.1 server for tools, bound to a URL prefix on a loopback address
// ("http://127.0.0.1:8080/ssss/"). Its "HttpListener" thread accepts connections and reads their
// requests; a caller takes them one at a time, as contexts it may answer at once or hold open
// and answer later (a long poll):
//
//   HttpListener listener("http://127.0.0.1:8080/ssss/");   // throws: not loopback, malformed
//   listener.Start();                                        // throws: the port is taken
//   while (true) {
//     std::unique_ptr<HttpListenerContext> context = listener.GetContext();  // throws once stopped
//     context->Respond(200, "hello " + context->request().body);
//   }
//
// One request a connection. The listener answers by itself what it does not hand over: a path
// outside the prefix (404), a body over the cap (413, never read), a malformed or chunked
// request (400, 411), a sender slower than the read time-out (408), and a connection beyond the
// cap of open connections (503). It never binds to anything but loopback.
#include <cstddef>
#include <deque>
#include <memory>
#include <string_view>

#include "platform/thread/named_thread.h"
#include "platform/thread/sync.h"
#include "platform/web/http_listener_context.h"
#include "platform/web/url_prefix.h"

namespace engine {

struct HttpListenerSettings {
  /// A request with a longer body is answered 413.
  std::size_t maxBodyBytes = 64 * 1024;
  /// Seconds of real time a client has to send its whole request.
  double readTimeoutSeconds = 10;
  /// Connections being read or held by contexts; more are answered 503.
  int maxConnections = 64;
  /// Seconds a context's answer may take to send before it fails.
  double sendTimeoutSeconds = 5;
};

class HttpListener {
 public:
  /// Reads the prefix; throws HttpListenerError for a malformed one or a host that is not
  /// loopback (0.0.0.0 included), without binding anything.
  explicit HttpListener(std::string_view prefix, HttpListenerSettings settings = {});
  /// Stops.
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  /// Binds and starts the listening thread; throws HttpListenerError when the address cannot be
  /// bound (a port taken).
  void Start();
  /// Closes the port and wakes every waiting GetContext, which then throws. Requests not taken
  /// yet are dropped unanswered; contexts already taken stay open until answered or released.
  void Stop();
  [[nodiscard]] bool isListening() const;
  /// The bound port (a prefix with port 0 gets a free one), else the prefix's.
  [[nodiscard]] int port() const noexcept { return port_; }
  [[nodiscard]] const UrlPrefix& prefix() const noexcept { return prefix_; }

  /// Any thread: waits for the next request under the prefix. Throws HttpListenerError when the
  /// listener is not listening or stops while waiting.
  [[nodiscard]] std::unique_ptr<HttpListenerContext> GetContext();

 private:
  struct Handoff {
    Mutex mutex;
    ConditionVariable ready;
    std::deque<std::unique_ptr<HttpListenerContext>> contexts;
    bool listening = false;
  };
  class Loop;

  UrlPrefix prefix_;
  HttpListenerSettings settings_;
  int port_ = 0;
  int socket_ = -1;
  int wake_ = -1;  // an event the thread polls, to end it
  std::shared_ptr<Handoff> handoff_ = std::make_shared<Handoff>();
  HttpListenerContext::ConnectionCount openConnections_ = std::make_shared<std::atomic<int>>(0);
  NamedThread thread_;
};

}  // namespace engine
