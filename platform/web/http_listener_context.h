#pragma once
// One request an HTTP listener handed over (http_listener.h), with the connection it came on:
// answer it (now or much later, from any thread) or release it without an answer. Either
// closes the connection; so does destroying the context.
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/web/http_request_reader.h"

namespace engine {

class HttpListenerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HttpListenerContext {
 public:
  /// The listener's count of open connections, which this one leaves when it closes.
  using ConnectionCount = std::shared_ptr<std::atomic<int>>;

  HttpListenerContext(int connection, HttpRequest request, ConnectionCount openConnections);
  ~HttpListenerContext();
  HttpListenerContext(const HttpListenerContext&) = delete;
  HttpListenerContext& operator=(const HttpListenerContext&) = delete;

  [[nodiscard]] const HttpRequest& request() const noexcept { return request_; }
  [[nodiscard]] bool open() const noexcept { return connection_ >= 0; }

  /// Sends the status, the content length and the body, then closes the connection. Throws
  /// HttpListenerError when the answer cannot be sent (the client has gone, or it was closed).
  void Respond(int status, std::string_view body, std::string_view contentType = "text/plain; charset=utf-8");
  /// Closes the connection without an answer.
  void Release() noexcept;

 private:
  int connection_;
  HttpRequest request_;
  ConnectionCount openConnections_;
};

namespace HttpWire {
/// A whole HTTP/1.1 answer that closes its connection.
[[nodiscard]] std::string Response(int status, std::string_view body, std::string_view contentType);
/// Writes every byte (blocking, within the socket's send time-out); false when the peer has gone.
[[nodiscard]] bool SendAll(int connection, std::string_view bytes) noexcept;
}  // namespace HttpWire

}  // namespace engine
