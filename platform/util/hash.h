#pragma once
// Hashes of text and bytes. `StringHash` is stable across runs, machines and builds (unlike
// std::hash), so it may name cache entries or be written to files.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// 64-bit FNV-1a of the UTF-8 bytes.
[[nodiscard]] constexpr std::uint64_t StringHash(std::string_view text) noexcept {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : text) hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
  return hash;
}

/// The MD5 digest as 32 lower-case hexadecimal digits (a checksum, not a safeguard).
[[nodiscard]] std::string Md5Hex(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string Md5Hex(std::string_view text);

}  // namespace engine
