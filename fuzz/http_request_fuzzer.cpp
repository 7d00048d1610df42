// Feeds the HTTP listener's request reader any bytes, in pieces of any size as a connection
// delivers them: it must read, wait for more or refuse, never crash, and never keep a body over
// its cap.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/web/http_request_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr std::size_t kCap = 1024;
  const std::size_t piece = 1 + data[0] % 64;  // the first byte sets how the bytes arrive
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  engine::HttpRequestReader reader(kCap);
  while (!bytes.empty() && reader.state() == engine::HttpRequestReader::State::Reading) {
    const std::string_view next = bytes.substr(0, piece);
    bytes.remove_prefix(next.size());
    reader.Feed(next);
  }
  if (reader.request().body.size() > kCap) std::abort();
  return 0;
}
