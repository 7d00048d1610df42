#pragma once
// What the device stand-ins report about the phone they stand for: the build settings of the
// same names in CMake (SATCHEL_DEVICE_*), harmless values for development by default. Each
// engine starts from them; tests change its copy to play another channel, account or a failed
// read.
#include <string>

namespace engine {

/// The account the publisher SDK's stand-in signs in.
struct DeviceAccount {
  std::string uid;
  std::string name;
  /// Opaque session data the SDK hands the game and takes back in cloud calls.
  std::string ext;
};

struct DeviceSettings {
  /// The build settings.
  DeviceSettings();

  /// The running application's package name; empty: reading it fails.
  std::string packageName;
  /// The distribution channel the SDK reports (its platform id, `vxpid`).
  std::string channel;
  /// The game's id with the publisher (`vxgid`).
  std::string gameId;
  /// The channels whose own SDK calls the stand-in supports: the community platform's
  /// ("Zorvhub_" calls) and the store's ("nodnod_" calls).
  std::string communityChannel;
  std::string storeChannel;
  DeviceAccount account;
  /// Where the game server's stand-in answers (game_server_device.h): an https address ending
  /// in "/"; the game's login check goes to its "LoginAndroid".
  std::string gameServerUrl;
  /// Where the SDK's cloud serves kept saves: each file's address is this, its save id and ".json".
  std::string cloudFileUrl;
  /// Where the word-list server's stand-in answers: an https address ending in "/"; the list is
  /// its "qudao/zorvix/words.json".
  std::string wordListUrl;
  /// Where the SDK's picture server serves uploaded pictures: each one's address is this and
  /// its file name.
  std::string imageUrl;
  /// Where the SDK demo server's stand-in answers: an https address ending in "/"; the test
  /// pages' login check is its "sdk/api/login.php".
  std::string sdkDemoUrl;
  /// The build's version, as the device reports it and crash files carry it.
  std::string buildVersion;
};

namespace Device {
/// The running engine's settings (an engine service made from the build settings).
[[nodiscard]] DeviceSettings& Settings();
}  // namespace Device

}  // namespace engine
