#pragma once
// The customer-support service's phone side, as a desktop stands in for it: "initSDK" starts it
// for a game and channel, "openSupport" opens its pages for a user. Both are recorded, the
// secret masked: it never reaches the record or the log. A desktop has no support pages to
// show; opening them before the service started, or a failure a test scripts, raises a
// DeviceError for the caller to log.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/native_bridge.h"

namespace engine {

/// One call as recorded: the operation and its arguments, the secret masked.
struct SupportDeviceCall {
  std::string operation;  // "initSDK" or "openSupport"
  std::string arguments;
};

class CustomerSupportDevice {
 public:
  /// The name the game loads this class by.
  static constexpr std::string_view kClassName = "com.support.bridge.SupportBridge";

  void initSDK(const DeviceActivity& activity, std::string_view gameId, int orientation, std::string_view channel,
               std::string_view secret);
  void openSupport(std::string_view userId);

  /// Tests: the next calls of that operation fail with this message.
  std::optional<std::string> initFailure;
  std::optional<std::string> openFailure;

  [[nodiscard]] bool started() const noexcept { return started_; }
  [[nodiscard]] bool secretGiven() const noexcept { return secretGiven_; }
  [[nodiscard]] const std::vector<SupportDeviceCall>& journal() const noexcept { return journal_; }

 private:
  std::vector<SupportDeviceCall> journal_;
  bool started_ = false;
  bool secretGiven_ = false;
};

}  // namespace engine
