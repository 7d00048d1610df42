#pragma once
// The address an HTTP listener answers under: "http://", a host, a port and a path ending in
// "/", such as "http://127.0.0.1:8080/ssss/". Only loopback hosts are accepted (127.0.0.0/8,
// [::1], or a name that resolves only to them): a listener never opens the machine to others.
#include <optional>
#include <string>
#include <string_view>

#include <netinet/in.h>

namespace engine {

struct UrlPrefix {
  std::string host;  // as written, without the brackets of an IPv6 address
  int port = 0;      // 0: any free port
  std::string path;  // starts and ends with "/"
  /// The loopback address the host resolves to.
  sockaddr_storage address{};
  socklen_t addressLength = 0;

  /// Reads and resolves a prefix; nothing, with the reason in `error`, for a malformed prefix or
  /// a host that is not loopback (0.0.0.0, a wildcard, an outside address or name).
  [[nodiscard]] static std::optional<UrlPrefix> Parse(std::string_view text, std::string& error);
};

}  // namespace engine
