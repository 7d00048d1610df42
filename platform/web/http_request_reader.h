#pragma once
// Reads one HTTP/1.1 request from the bytes of a connection as they arrive: the request line,
// the headers, then a body of the length "Content-Length" gives, kept whole up to a cap.
// Chunked bodies are refused ("Length Required"): the listener's clients send their body whole.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string method;
  std::string path;   // the target before any "?"
  std::string query;  // after the "?", without it
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

class HttpRequestReader {
 public:
  enum class State { Reading, Done, Refused };

  explicit HttpRequestReader(std::size_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

  /// Takes the next bytes; the state says whether the request is whole, or refused with the
  /// status to answer (400, 411, 413, 431 or 505).
  State Feed(std::string_view bytes);
  [[nodiscard]] State state() const noexcept { return state_; }
  [[nodiscard]] int refusal() const noexcept { return refusal_; }
  [[nodiscard]] HttpRequest& request() noexcept { return request_; }

  /// The most a request line and its headers may take.
  static constexpr std::size_t kMaxHeadBytes = 16 * 1024;

 private:
  State Refuse(int status);
  /// Reads the request line and headers: 0, or the status that refuses them.
  int ReadHead(std::string_view head);

  std::size_t maxBodyBytes_;
  State state_ = State::Reading;
  int refusal_ = 0;
  bool inBody_ = false;
  std::size_t bodyLength_ = 0;
  std::string head_;
  HttpRequest request_;
};

}  // namespace engine
