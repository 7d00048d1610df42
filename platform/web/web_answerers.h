#pragma once
// Answerers inside the process, by address prefix: a web request whose address begins with a
// registered prefix is answered by its answerer instead of being sent (web_request.h). This is
// how the desktop stands in for a phone's servers (platform/device/): nothing leaves the
// machine, and the answer still reaches the request through the dispatcher on a later frame,
// as a real one does.
//
// Prefixes are https addresses ending in "/", compared exactly with the start of the request's
// address; the longest registered prefix wins. The stand-ins register for reserved ".invalid"
// hosts, which never resolve, so they never shadow a real server a build is set to.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/web_request.h"

namespace engine {

/// What an answerer is given: the request as it would go out.
struct InProcessRequest {
  WebRequestMethod method = WebRequestMethod::Get;
  std::string url;
  WebRequest::Headers headers;
  std::optional<std::string> body;
};

/// What it answers: a status (400 and above is a protocol error) and the body.
struct InProcessAnswer {
  long status = 200;
  std::string body;
};

class WebAnswerers {
 public:
  using Answerer = std::function<InProcessAnswer(const InProcessRequest&)>;

  /// Made with the desktop device stand-ins' answerers (platform/device/device_web_answers.h).
  WebAnswerers();

  /// Replaces the answerer of that prefix; false, with an error line, for a prefix that is not
  /// an https address ending in "/".
  bool Register(std::string prefix, Answerer answerer);
  void Unregister(std::string_view prefix);
  /// The answerer of the longest prefix the address begins with; none: the request is sent.
  [[nodiscard]] const Answerer* Find(std::string_view url) const;

 private:
  std::map<std::string, Answerer, std::less<>> answerers_;
};

namespace WebRequests {
/// The running engine's answerers (an engine service).
[[nodiscard]] WebAnswerers& Answerers();
}  // namespace WebRequests

}  // namespace engine
