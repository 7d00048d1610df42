#pragma once
// Base64Util: text to and from Base64 of its UTF-8 bytes (standard alphabet, with padding).
#include <optional>
#include <string>
#include <string_view>

namespace Base64Util {
/// The text whose UTF-8 bytes `data` encodes; none when `data` is not Base64.
[[nodiscard]] std::optional<std::string> DecodeBase64(std::string_view data);
[[nodiscard]] std::string EncodeBase64(std::string_view data);
}  // namespace Base64Util
