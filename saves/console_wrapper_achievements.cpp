// ConsoleWrapper: the achievement hand-off, one list of achievements per store channel.
#include <algorithm>
#include <exception>

#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/storage/player_prefs.h"
#include "publisher/login_manager.h"
#include "publisher/publisher_channels.h"
#include "publisher/vx_sdk_manager.h"
#include "saves/achievement_abstractor.h"
#include "saves/console_wrapper.h"

namespace {

/// The stored settings that keep each channel's achievements.
constexpr const char* kCommunityAchievements = "ZorvAch1";
constexpr const char* kStoreAchievements = "NodAch1";

std::vector<std::string> ReadList(const std::string& key) {
  const std::string text = engine::PlayerPrefs::GetString(key, "[]");
  try {
    const auto json = engine::OrderedJson::parse(text);
    return json.get<std::vector<std::string>>();
  } catch (const std::exception& error) {
    // A damaged list starts again: the platform is told every achievement anew as it recurs.
    engine::Debug::LogError("The achievements stored under " + key + " do not read: " + error.what());
    return {};
  }
}

/// Adds the id to the channel's stored list unless it is there; the list as it stands.
std::vector<std::string> RecordOnce(const std::string& key, const std::string& id, bool& added) {
  std::vector<std::string> list = ReadList(key);
  added = std::find(list.begin(), list.end(), id) == list.end();
  if (added) {
    list.push_back(id);
    engine::PlayerPrefs::SetString(key, engine::OrderedJson(list).dump());
    engine::PlayerPrefs::Save();
  }
  return list;
}

}  // namespace

void ConsoleWrapper::UnlockAchievement(const std::string& achievement, int /*value*/) {
  const std::string id = AchievementAbstractor::GetZorvId(achievement);
  const std::string channel = LoginManager::Instance().platInfo.vxpid.value_or("");
  VXSDKManager* sdk = VXSDKManager::instance;
  bool added = false;
  if (channel == publisher_channels::kCommunity) {
    engine::Debug::Log("Achievement " + id);
    std::vector<std::string> list = RecordOnce(kCommunityAchievements, id, added);
    if (added && sdk) sdk->TestNow(std::move(list));
  } else if (channel == publisher_channels::kStore) {
    engine::Debug::Log("Achievement " + id);
    std::vector<std::string> list = RecordOnce(kStoreAchievements, id, added);
    if (added && sdk) sdk->TestNow(std::move(list));
    if (sdk) sdk->StartCoroutine(sdk->UploadOneAchievement(id));
  } else {
    return;
  }
  // Without the SDK manager the list waits in the stored settings for the next upload pass.
  if (!sdk) engine::Debug::LogWarning("Achievement " + id + " kept for upload: no publisher SDK manager");
}
