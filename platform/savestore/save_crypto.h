#pragma once
// Authenticated encryption of save files: AES-256-GCM with a fresh random nonce per file, the
// key derived from a pass phrase (PBKDF2-HMAC-SHA256). A file that was cut short, altered by
// one bit or sealed with another key fails to open; it is never half-read.
//
// Sealed layout: "SDE1" | 12-byte nonce | cipher text | 16-byte tag.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine::SaveCrypto {

/// Raises SaveError when the pass phrase is empty or the cipher fails.
[[nodiscard]] std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> plain, std::string_view passPhrase);
/// Raises SaveFileInvalid when the bytes are not a sealed file or fail the integrity check.
[[nodiscard]] std::vector<std::uint8_t> Open(std::span<const std::uint8_t> sealed, std::string_view passPhrase);
/// True when the bytes start like a sealed file (says nothing about their integrity).
[[nodiscard]] bool LooksSealed(std::span<const std::uint8_t> bytes) noexcept;

}  // namespace engine::SaveCrypto
