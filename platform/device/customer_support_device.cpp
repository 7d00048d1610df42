/*
 * Journals each support call before deciding whether it fails, so refused calls are recorded too;
 * openSupport succeeds only after an initSDK that went through.
 */
#include "platform/device/customer_support_device.h"

namespace engine {

void CustomerSupportDevice::initSDK(const DeviceActivity& activity, std::string_view gameId, int orientation,
                                    std::string_view channel, std::string_view secret) {
  journal_.push_back({"initSDK", "activity=" + activity.packageName + " gameId=" + std::string(gameId) +
                                     " orientation=" + std::to_string(orientation) + " channel=" + std::string(channel) +
                                     " secret=***"});
  // Thrown before the flags change, so a failed first start leaves started_ false, while a failed
  // restart leaves it true.
  if (initFailure) throw DeviceError(*initFailure);
  started_ = true;
  secretGiven_ = !secret.empty();
}

void CustomerSupportDevice::openSupport(std::string_view userId) {
  journal_.push_back({"openSupport", "userId=" + std::string(userId)});
  if (openFailure) throw DeviceError(*openFailure);
  if (!started_) throw DeviceError("customer support has not been started");
}

}  // namespace engine
