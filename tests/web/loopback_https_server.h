#pragma once
// A small HTTPS server on 127.0.0.1 for the web-request tests, written on OpenSSL directly so
// that a test sees each request exactly as it arrived: its headers in the order sent and its
// body byte for byte (a general server library keeps headers in a sorted map).
//
// It serves one connection at a time, one request a connection, and stops by itself after 64
// connections or 30 s, whichever comes first; the destructor stops it sooner.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/thread/named_thread.h"
#include "platform/thread/sync.h"
#include "web/test_certificates.h"

namespace engine::testing {

struct ReceivedRequest {
  std::string method;
  std::string target;  // the path and query
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct TestReply {
  int status = 200;
  std::string reason = "OK";
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  bool withLength = true;  // false: the body ends where the connection closes
};

class LoopbackHttpsServer {
 public:
  using Handler = std::function<TestReply(const ReceivedRequest&)>;

  /// Answers every request with `handler`, presenting `certificate`.
  LoopbackHttpsServer(const TestCertificate& certificate, Handler handler);
  /// Accepts connections and never answers, not even the TLS handshake.
  LoopbackHttpsServer();
  ~LoopbackHttpsServer();
  LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
  LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

  [[nodiscard]] int port() const noexcept { return port_; }
  /// "https://127.0.0.1:<port>" followed by `path`.
  [[nodiscard]] std::string Url(std::string_view path, std::string_view scheme = "https") const;

  [[nodiscard]] std::vector<ReceivedRequest> received() const;
  [[nodiscard]] int accepted() const;
  /// Waits (real time) until `count` connections were accepted / have been closed by the client.
  [[nodiscard]] bool WaitForAccepted(int count, double seconds);
  [[nodiscard]] bool WaitForClosed(int count, double seconds);

 private:
  void Listen();
  void Serve(std::stop_token stop);
  void Answer(int connection);
  void WaitForClose(const std::stop_token& stop, int connection);
  void Count(int& counter);

  struct SslContext;
  std::unique_ptr<SslContext> ssl_;  // null: the silent server
  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  mutable Mutex mutex_;
  ConditionVariable changed_;
  std::vector<ReceivedRequest> received_;
  int accepted_ = 0;
  int closed_ = 0;
  NamedThread thread_;
};

}  // namespace engine::testing
