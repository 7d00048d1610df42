#include "platform/web/url_prefix.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <charconv>
#include <cstring>
#include <memory>

namespace engine {
namespace {

bool IsLoopback(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
  }
  return false;
}

struct AddressListFree {
  void operator()(addrinfo* list) const noexcept { freeaddrinfo(list); }
};

}  // namespace

std::optional<UrlPrefix> UrlPrefix::Parse(std::string_view text, std::string& error) {
  constexpr std::string_view kScheme = "http://";
  if (!text.starts_with(kScheme)) {
    error = "the prefix must start with http://";
    return std::nullopt;
  }
  std::string_view rest = text.substr(kScheme.size());
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos || !rest.ends_with('/')) {
    error = "the prefix's path must end in /";
    return std::nullopt;
  }
  UrlPrefix prefix;
  prefix.path = rest.substr(slash);
  std::string_view authority = rest.substr(0, slash);
  std::string_view portText;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      error = "an IPv6 host needs its closing ]";
      return std::nullopt;
    }
    prefix.host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) {
      error = "a port follows the host after a :";
      return std::nullopt;
    }
    if (!after.empty()) portText = after.substr(1);
  } else {
    const std::size_t colon = authority.rfind(':');
    prefix.host = authority.substr(0, colon);
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (prefix.host.empty()) {
    error = "the prefix names no host";
    return std::nullopt;
  }
  if (prefix.host == "*" || prefix.host == "+") {
    error = "a wildcard host would listen on every address";
    return std::nullopt;
  }
  if (!portText.empty()) {
    const auto [end, failure] = std::from_chars(portText.data(), portText.data() + portText.size(), prefix.port);
    if (failure != std::errc() || end != portText.data() + portText.size() || prefix.port < 0 || prefix.port > 65535) {
      error = "the port " + std::string(portText) + " is not a port number";
      return std::nullopt;
    }
  } else {
    prefix.port = 80;
  }

  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int failure = getaddrinfo(prefix.host.c_str(), nullptr, &hints, &found); failure != 0) {
    error = "the host " + prefix.host + " does not resolve: " + gai_strerror(failure);
    return std::nullopt;
  }
  const std::unique_ptr<addrinfo, AddressListFree> addresses(found);
  // Every address must be loopback: a name that also resolves elsewhere is refused whole.
  for (const addrinfo* address = found; address; address = address->ai_next) {
    if (!IsLoopback(address->ai_addr)) {
      error = "the host " + prefix.host + " is not a loopback address";
      return std::nullopt;
    }
  }
  std::memcpy(&prefix.address, found->ai_addr, found->ai_addrlen);
  prefix.addressLength = found->ai_addrlen;
  auto* port = prefix.address.ss_family == AF_INET ? &reinterpret_cast<sockaddr_in*>(&prefix.address)->sin_port
                                                   : &reinterpret_cast<sockaddr_in6*>(&prefix.address)->sin6_port;
  *port = htons(std::uint16_t(prefix.port));
  return prefix;
}

}  // namespace engine
