#pragma once
// A small HTTP client over a plain socket for the listener's tests (the engine's web requests
// fetch https only): it sends bytes as given, slowly when asked, and reads the answer until the
// server closes. Every wait is bounded.
#include <string>
#include <string_view>

namespace engine::testing {

class LoopbackHttpClient {
 public:
  /// Connects to 127.0.0.1 at `port`; `connected()` says whether it worked.
  explicit LoopbackHttpClient(int port, double timeoutSeconds = 5);
  ~LoopbackHttpClient();
  LoopbackHttpClient(const LoopbackHttpClient&) = delete;
  LoopbackHttpClient& operator=(const LoopbackHttpClient&) = delete;

  [[nodiscard]] bool connected() const noexcept { return socket_ >= 0; }
  bool Send(std::string_view bytes);
  /// Reads until the server closes the connection or the time-out passes.
  [[nodiscard]] std::string ReadAll();

  /// A whole request: method, path and body with its length.
  [[nodiscard]] static std::string Request(std::string_view method, std::string_view path, std::string_view body);

 private:
  int socket_ = -1;
};

/// Sends one request on a new connection and reads the whole answer ("" when nothing came).
[[nodiscard]] std::string Exchange(int port, std::string_view method, std::string_view path, std::string_view body);

}  // namespace engine::testing
