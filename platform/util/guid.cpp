/*
 * Makes random identifiers as lower-case hex text, from a generator that each thread seeds once
 * for itself, so concurrent calls share no state.
 */
#include "platform/util/guid.h"

#include <cstdint>
#include <random>

namespace engine::Guid {

std::string NewGuid() {
  thread_local std::mt19937_64 generator{(std::uint64_t(std::random_device{}()) << 32) ^ std::random_device{}()};
  std::uint8_t bytes[16];
  for (int i = 0; i < 16; i += 8) {
    std::uint64_t word = generator();
    for (int k = 0; k < 8; ++k) bytes[i + k] = std::uint8_t(word >> (8 * k));
  }
  bytes[6] = std::uint8_t((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = std::uint8_t((bytes[8] & 0x3F) | 0x80);  // the standard variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 15];
  }
  return text;
}

}  // namespace engine::Guid
