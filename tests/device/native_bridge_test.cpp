// The native bridge as a desktop has it: the package name, permissions, the pictures folder and
// the media store, recorded for the game's share panel and scene loader to rely on.
#include "platform/device/native_bridge.h"

#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/device/device_settings.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

TEST(NativeBridge, ThePackageNameIsTheBuildSettingAndEmptyWhenTheReadFails) {
  HeadlessEngine engine;
  EXPECT_EQ(NativeBridge::PackageName(), SATCHEL_DEVICE_PACKAGE_NAME);
  EXPECT_EQ(NativeBridge::CurrentActivity().packageName, SATCHEL_DEVICE_PACKAGE_NAME);
  // The name is read from the settings on each call, so the change shows at once.
  Device::Settings().packageName = "";
  EXPECT_EQ(NativeBridge::PackageName(), "");
}

TEST(NativeBridge, PermissionsAreGrantedUnlessATestSaysOtherwise) {
  HeadlessEngine engine;
  EXPECT_TRUE(NativeBridge::HasPermission(kWriteStorage));

  // AskFirst counts as not granted until a request is made, and the request then grants it.
  NativeBridge::State().permissions[kWriteStorage] = PermissionState::AskFirst;
  EXPECT_FALSE(NativeBridge::HasPermission(kWriteStorage));
  NativeBridge::RequestPermission(kWriteStorage);
  EXPECT_TRUE(NativeBridge::HasPermission(kWriteStorage)) << "the player allowed it";

  NativeBridge::State().permissions[kWriteStorage] = PermissionState::Refused;
  // Once refused, asking again changes nothing, but the request is still recorded. That is why the
  // same name is listed twice below.
  NativeBridge::RequestPermission(kWriteStorage);
  EXPECT_FALSE(NativeBridge::HasPermission(kWriteStorage));
  EXPECT_EQ(NativeBridge::State().permissionRequests, (std::vector<std::string>{kWriteStorage, kWriteStorage}));
}

TEST(NativeBridge, AHeadlessEngineKeepsPicturesInTheDataFolderAndRecordsMediaStoreRefreshes) {
  HeadlessEngine engine;
  // Pictures go to the data folder here, so a test leaves the player's own pictures alone.
  EXPECT_EQ(NativeBridge::PublicPicturesPath(), Application::persistentDataPath());
  // The path is only put together and no file is written; the refresh is recorded without one.
  const std::filesystem::path picture = NativeBridge::PublicPicturesPath() / "Knapshot" / "KnapShare1.png";
  NativeBridge::RefreshMediaStore(picture);
  EXPECT_EQ(NativeBridge::State().mediaStoreRefreshes, std::vector<std::filesystem::path>{picture});
}

}  // namespace
