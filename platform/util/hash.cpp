/*
 * Computes MD5 digests through OpenSSL and spells them in hexadecimal; the text overload views its
 * characters as bytes and hands them to the other.
 */
#include "platform/util/hash.h"

#include <openssl/evp.h>

namespace engine {

std::string Md5Hex(std::span<const std::uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0x3a gives 3, then a.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

std::string Md5Hex(std::string_view text) {
  return Md5Hex({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace engine
