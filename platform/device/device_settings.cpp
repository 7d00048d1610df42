/*
 * Fills the device settings from build-time macros and hands out the current engine's instance for
 * reading or changing.
 */
#include "platform/device/device_settings.h"

#include "platform/core/engine.h"

namespace engine {

// The values come from the build (platform/CMakeLists.txt), never from literals here.
DeviceSettings::DeviceSettings()
    : packageName(SATCHEL_DEVICE_PACKAGE_NAME),
      channel(SATCHEL_DEVICE_CHANNEL),
      gameId(SATCHEL_DEVICE_GAME_ID),
      communityChannel(SATCHEL_COMMUNITY_CHANNEL),
      storeChannel(SATCHEL_STORE_CHANNEL),
      account{SATCHEL_DEVICE_ACCOUNT_UID, SATCHEL_DEVICE_ACCOUNT_NAME, SATCHEL_DEVICE_ACCOUNT_EXT},
      gameServerUrl(SATCHEL_DEVICE_GAME_SERVER_URL),
      cloudFileUrl(SATCHEL_DEVICE_CLOUD_URL),
      wordListUrl(SATCHEL_DEVICE_WORD_LIST_URL),
      imageUrl(SATCHEL_DEVICE_IMAGE_URL),
      sdkDemoUrl(SATCHEL_DEVICE_SDK_DEMO_URL),
      buildVersion(SATCHEL_BUILD_VERSION) {}

// Returns a reference, so edits reach later readers. Values already copied stay as they were:
// CrashReporter::Start copies buildVersion, and a later change shows there only after another
// Start.
DeviceSettings& Device::Settings() { return Engine::current().Service<DeviceSettings>(); }

}  // namespace engine
