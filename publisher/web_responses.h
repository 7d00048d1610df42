#pragma once
// What the shell's web requests hand their callers, in three shapes: the whole outcome (common),
// the body or a typed error (typed error), and the body or the server's own error (business).
#include <string>

namespace engine {
class WebRequest;
}

enum class WebErrorTypeEnum { None = 1000, UnknownError = 1001, NetError = 1002, BizError = 1003 };

[[nodiscard]] std::string NameOf(WebErrorTypeEnum type);

/// The full outcome of a request.
struct CommonWebResponse {
  /// The reply's HTTP status; 0 when no reply arrived.
  int statusCode = 0;
  /// The platform's error text; empty without an error.
  std::string errMsg;
  std::string data;

  [[nodiscard]] std::string ToString() const;
  [[nodiscard]] static CommonWebResponse CreateFromWebRequest(const engine::WebRequest& request);
};

/// A failure without a body.
struct ErrorResponse {
  std::string errMsg;
  WebErrorTypeEnum errType = WebErrorTypeEnum::None;

  [[nodiscard]] std::string ToString() const;
};

/// A failure that may come from the server's body: {"errCode", "errMsg", "errType"}.
struct WebErrorResponse {
  int errCode = 0;
  std::string errMsg;
  WebErrorTypeEnum errType = static_cast<WebErrorTypeEnum>(0);
};
