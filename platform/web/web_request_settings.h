#pragma once
// The web requests' settings: the content's "config/web_requests.json", read on first use.
// Tests set their own.
#include <cstddef>
#include <filesystem>

namespace engine {

struct WebRequestSettings {
  /// For every request without a time-out of its own: no request waits for ever.
  double defaultTimeoutSeconds = 15;
  /// An answer larger than this is a data-processing error.
  std::size_t maxBodyBytes = std::size_t(32) << 20;
  /// PEM certificates of authorities trusted beside the system's; empty for none. A relative
  /// path lies in the content folder.
  std::filesystem::path extraCaFile;
};

namespace WebRequests {
[[nodiscard]] const WebRequestSettings& Settings();
void SetSettings(WebRequestSettings settings);
}  // namespace WebRequests

}  // namespace engine
