#pragma once
// VXUrlImpl: URL query text for the SDK's records. UrlEncode escapes a text's UTF-8 bytes as
// "%XX", a space as "+", and keeps letters, digits and "-_.~".
#include <string>
#include <string_view>

class VXUrlImpl {
 public:
  [[nodiscard]] static std::string UrlEncode(std::string_view text);
};
