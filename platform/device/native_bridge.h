#pragma once
// The phone's native-interface bridge as a desktop has it: the running application's package
// name, runtime permissions, the public pictures folder and the media store, and the device
// classes the game calls by name (the publisher SDK's and the customer-support service's
// sides). Quitting is Application::Quit (platform/core/application.h).
//
// Nothing here touches the machine beyond the pictures folder: permissions are granted unless a
// test says otherwise, and every request and media-store refresh is recorded for tests to read.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/device_error.h"

namespace engine {

/// The activity the game runs in, as device calls that want one receive it.
struct DeviceActivity {
  std::string packageName;
};

/// How a runtime permission stands on the stand-in's phone.
enum class PermissionState {
  Granted,
  /// Not granted until the game requests it; the player then allows it.
  AskFirst,
  /// The player refuses every request.
  Refused,
};

/// What the bridge was asked, and what tests set.
struct NativeBridgeState {
  /// Permissions not listed are granted.
  std::map<std::string, PermissionState, std::less<>> permissions;
  std::vector<std::string> permissionRequests;
  std::vector<std::filesystem::path> mediaStoreRefreshes;
  /// Device classes a test has taken away, to play a phone without them.
  std::set<std::string, std::less<>> missingClasses;
};

namespace NativeBridge {

/// The running engine's bridge state (an engine service).
[[nodiscard]] NativeBridgeState& State();

/// The running application's package name (the device settings'); empty when reading fails.
[[nodiscard]] std::string PackageName();
[[nodiscard]] DeviceActivity CurrentActivity();

[[nodiscard]] bool HasPermission(std::string_view permission);
/// Asks the player for the permission; the answer shows in later HasPermission calls.
void RequestPermission(std::string_view permission);

/// The user's pictures folder (the XDG one, else ~/Pictures when it exists), else the persistent
/// data folder. A headless engine (tests, tools) always gives the persistent data folder, so
/// nothing it writes lands among the user's pictures.
[[nodiscard]] std::filesystem::path PublicPicturesPath();
/// Asks the media store to index a new file so that it shows in the gallery; a desktop has no
/// gallery, so the request is only recorded.
void RefreshMediaStore(const std::filesystem::path& file);

/// The device class of that name: the stand-in (an engine service) that takes its calls, for
/// a type that names itself with `kClassName`. Throws DeviceError for another name, or for one
/// a test took away.
template <class DeviceClass>
DeviceClass& LoadClass(std::string_view className) {
  if (className != DeviceClass::kClassName || State().missingClasses.contains(className))
    throw DeviceError("class not found: " + std::string(className));
  return Engine::current().Service<DeviceClass>();
}

}  // namespace NativeBridge

}  // namespace engine
