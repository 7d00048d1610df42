/*
 * Keeps the bridge's state as an engine service and answers permission and folder questions from
 * it, the device settings and the environment. RequestPermission changes what later HasPermission
 * calls see, while PublicPicturesPath tries a chain of folders and ends at the persistent data
 * folder.
 */
#include "platform/device/native_bridge.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/core/application.h"
#include "platform/device/device_settings.h"

namespace engine::NativeBridge {
namespace {

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  // A HOME that is unset, empty or relative gives an empty path, which PublicPicturesPath takes as
  // having no home.
  return home && home[0] == '/' ? std::filesystem::path(home) : std::filesystem::path();
}

/// XDG_PICTURES_DIR of ~/.config/user-dirs.dirs (a line `XDG_PICTURES_DIR="$HOME/Pictures"`).
std::filesystem::path XdgPicturesFolder(const std::filesystem::path& home) {
  std::ifstream dirs(home / ".config" / "user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(dirs, line);) {
    if (!line.starts_with(kKey) || !line.ends_with('"')) continue;
    // The key is 18 characters long, so a 33-character line holding "$HOME/Pictures" leaves 33 -
    // 18 - 1 = 14, the value without its closing quote.
    std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    // relative_path drops the leading slash; joining home with "/Pictures" as it stands would
    // discard home and give "/Pictures".
    if (value.starts_with("$HOME")) return home / std::filesystem::path(value.substr(5)).relative_path();
    if (value.starts_with('/')) return value;
  }
  return {};
}

bool IsFolder(const std::filesystem::path& path) {
  // Taking an error code makes a folder that cannot be examined count as absent instead of
  // throwing.
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

NativeBridgeState& State() { return Engine::current().Service<NativeBridgeState>(); }

std::string PackageName() { return Device::Settings().packageName; }

DeviceActivity CurrentActivity() { return {PackageName()}; }

bool HasPermission(std::string_view permission) {
  const auto& permissions = State().permissions;
  auto it = permissions.find(permission);
  return it == permissions.end() || it->second == PermissionState::Granted;
}

void RequestPermission(std::string_view permission) {
  NativeBridgeState& state = State();
  state.permissionRequests.emplace_back(permission);
  auto it = state.permissions.find(permission);
  // Only AskFirst turns into Granted: Refused stays, and an unlisted permission needs no entry, as
  // it already counts as granted.
  if (it != state.permissions.end() && it->second == PermissionState::AskFirst) it->second = PermissionState::Granted;
}

std::filesystem::path PublicPicturesPath() {
  if (!Application::isHeadless()) {
    const std::filesystem::path home = HomeFolder();
    if (!home.empty()) {
      if (std::filesystem::path xdg = XdgPicturesFolder(home); IsFolder(xdg)) return xdg;
      if (IsFolder(home / "Pictures")) return home / "Pictures";
    }
  }
  return Application::persistentDataPath();
}

void RefreshMediaStore(const std::filesystem::path& file) { State().mediaStoreRefreshes.push_back(file); }

}  // namespace engine::NativeBridge
