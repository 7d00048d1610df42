/*
 * Seals save bytes into one buffer of header, nonce, cipher text and tag, and opens such a buffer
 * again. Both directions refuse an empty pass phrase, take the key from a cache shared by the
 * whole process, and run the cipher calls in a fixed order. Failures are raised as exceptions, and
 * no partial result is returned.
 */
#include "platform/savestore/save_crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/savestore/save_error.h"

namespace engine::SaveCrypto {
namespace {
constexpr std::array<std::uint8_t, 4> kMagic = {'S', 'D', 'E', '1'};
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// 4 + 12 + 16 = 32 bytes, so 100 plain bytes seal to 132 and an empty save to 32.
constexpr size_t kOverhead = kMagic.size() + kNonceSize + kTagSize;
// The salt only separates this use of the pass phrase from any other; it need not be secret.
constexpr std::string_view kSalt = "satchel-deep save store";
// The count and the salt both shape the key: change either and files sealed earlier no longer
// open.
constexpr int kIterations = 20000;

using Key = std::array<std::uint8_t, 32>;

// Deriving costs milliseconds on purpose, so each pass phrase is derived once per process.
const Key& DerivedKey(std::string_view passPhrase) {
  static std::mutex mutex;
  // The transparent comparison lets find take a string_view without building a string. Map entries
  // do not move and none is erased, so the returned reference stays valid after the lock is
  // released.
  static std::map<std::string, Key, std::less<>> keys;
  // Held during the derivation too, so a second thread wanting the same phrase waits and then
  // finds the key.
  std::lock_guard lock(mutex);
  auto it = keys.find(passPhrase);
  if (it != keys.end()) return it->second;
  Key key{};
  // A failure throws before the key is stored, so a later call tries again.
  if (PKCS5_PBKDF2_HMAC(passPhrase.data(), int(passPhrase.size()), reinterpret_cast<const unsigned char*>(kSalt.data()),
                        int(kSalt.size()), kIterations, EVP_sha256(), int(key.size()), key.data()) != 1)
    throw SaveError("Cannot derive the save encryption key");
  return keys.emplace(std::string(passPhrase), key).first->second;
}

// Lets unique_ptr free the context on every way out, exceptions included.
struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

Context NewContext() {
  Context context(EVP_CIPHER_CTX_new());
  if (!context) throw SaveError("Cannot create a cipher context");
  return context;
}

void RequirePassPhrase(std::string_view passPhrase) {
  if (passPhrase.empty()) throw SaveError("No save encryption key is configured");
}
}  // namespace

bool LooksSealed(std::span<const std::uint8_t> bytes) noexcept {
  // The size is tested first, so the comparison cannot read past the end of a short input.
  return bytes.size() >= kOverhead && std::equal(kMagic.begin(), kMagic.end(), bytes.begin());
}

std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> plain, std::string_view passPhrase) {
  RequirePassPhrase(passPhrase);
  const Key& key = DerivedKey(passPhrase);
  std::vector<std::uint8_t> sealed(kOverhead + plain.size());
  std::copy(kMagic.begin(), kMagic.end(), sealed.begin());
  std::uint8_t* nonce = sealed.data() + kMagic.size();
  std::uint8_t* body = nonce + kNonceSize;
  // Each file needs its own nonce, as GCM loses its protection when one repeats under the same
  // key. It is stored in the open because Open needs it.
  if (RAND_bytes(nonce, int(kNonceSize)) != 1) throw SaveError("No random nonce for the save file");

  Context context = NewContext();
  int length = 0;
  // The order matters: key and nonce, then the header with no output buffer, which marks it as
  // authenticated only, then the body, and the tag after the final step. The first failure skips
  // the rest. GCM adds no padding, so the cipher text is as long as the plain text and the tag
  // starts right after it.
  bool ok = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
            // The header is authenticated too, so a changed magic fails like a changed body.
            EVP_EncryptUpdate(context.get(), nullptr, &length, kMagic.data(), int(kMagic.size())) == 1 &&
            EVP_EncryptUpdate(context.get(), body, &length, plain.data(), int(plain.size())) == 1 &&
            EVP_EncryptFinal_ex(context.get(), body + length, &length) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(kTagSize), body + plain.size()) == 1;
  if (!ok) throw SaveError("The save file could not be encrypted");
  return sealed;
}

std::vector<std::uint8_t> Open(std::span<const std::uint8_t> sealed, std::string_view passPhrase) {
  RequirePassPhrase(passPhrase);
  if (!LooksSealed(sealed)) throw SaveFileInvalid("not an encrypted save file (too short or wrong header)");
  const Key& key = DerivedKey(passPhrase);
  const std::uint8_t* nonce = sealed.data() + kMagic.size();
  const std::uint8_t* body = nonce + kNonceSize;
  // Cannot wrap below zero, since LooksSealed has required at least kOverhead bytes.
  size_t bodySize = sealed.size() - kOverhead;
  // The cipher's API takes a writable tag buffer.
  std::array<std::uint8_t, kTagSize> tag;
  std::copy_n(body + bodySize, kTagSize, tag.begin());

  std::vector<std::uint8_t> plain(bodySize);
  Context context = NewContext();
  int length = 0;
  // Mirrors Seal: the same header bytes must go in before the body or the tag will not match. The
  // tag has to be set before the final call, which does the comparison.
  bool ok = EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
            EVP_DecryptUpdate(context.get(), nullptr, &length, kMagic.data(), int(kMagic.size())) == 1 &&
            EVP_DecryptUpdate(context.get(), plain.data(), &length, body, int(bodySize)) == 1 &&
            EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(kTagSize), tag.data()) == 1 &&
            EVP_DecryptFinal_ex(context.get(), plain.data() + length, &length) == 1;
  // `plain` is already filled by now but unverified, so it must not leave this function unless the
  // final call succeeded. A wrong key and altered bytes both show up as a tag mismatch, so the
  // message names both.
  if (!ok) throw SaveFileInvalid("the encrypted save file failed its integrity check (cut, altered or another key)");
  return plain;
}

}  // namespace engine::SaveCrypto
