// VXSDKManager: the achievement upload's entry points.
#include "publisher/vx_sdk_manager.h"

#include "platform/core/log.h"

namespace {
/// The timer value from which the next frame starts an upload pass.
constexpr float kForcedUploadTimer = 30;
}  // namespace

void VXSDKManager::Awake() {
  if (!instance) instance = this;
}

void VXSDKManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void VXSDKManager::TestNow(std::optional<std::vector<std::string>> backup) {
  backupList = std::move(backup);
  achTimer = kForcedUploadTimer;
}

engine::Coroutine VXSDKManager::UploadOneAchievement(std::string key) {
  // The store's report call belongs to the SDK, which this build does not link yet.
  engine::Debug::Log("Achievement " + key + " not reported: the publisher SDK is not connected");
  co_await engine::NextFrame{};
}
