#pragma once
// How a web request ended, and what it brought back.
#include <string>
#include <string_view>

namespace engine {

enum class WebRequestResult {
  InProgress,           // not sent yet, or under way
  Success,              // an answer with a success status
  ConnectionError,      // no answer: refused, unreachable, untrusted certificate, time-out, a refused address
  ProtocolError,        // an answer with an error status (400 and above); it carries its body
  DataProcessingError,  // the answer could not be taken in (larger than the body limit, bad encoding)
};

[[nodiscard]] std::string_view ToString(WebRequestResult result) noexcept;

/// A finished (or not yet finished) request's outcome; written on the main thread only.
struct WebResponse {
  bool done = false;
  WebRequestResult result = WebRequestResult::InProgress;
  long responseCode = 0;  // the answer's status; 0 when no answer arrived
  std::string error{};    // empty on success
  std::string body{};     // the answer's bytes as received
};

}  // namespace engine
