#pragma once
// Base64 (the standard alphabet with '=' padding), for bytes kept inside text: settings, JSON.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Base64 {

[[nodiscard]] std::string Encode(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string Encode(std::string_view bytes);
/// The bytes, or nothing for text that is not Base64 (white space is skipped; padding is
/// required, as the .NET platform requires it).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace engine::Base64
