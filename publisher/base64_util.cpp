// Base64Util: over the engine's Base64.
#include "publisher/base64_util.h"

#include <vector>

#include "platform/util/base64.h"

namespace Base64Util {

std::optional<std::string> DecodeBase64(std::string_view data) {
  const std::optional<std::vector<std::uint8_t>> bytes = engine::Base64::Decode(data);
  if (!bytes) return std::nullopt;
  // Built from the byte range, so zero bytes inside the data do not cut the text short. Whether
  // the bytes are valid UTF-8 is not checked.
  return std::string(bytes->begin(), bytes->end());
}

std::string EncodeBase64(std::string_view data) { return engine::Base64::Encode(data); }

}  // namespace Base64Util
