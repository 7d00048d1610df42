// VXSDKManager: the achievement upload's entry points.
#include "publisher/vx_sdk_manager.h"

#include <chrono>
#include <stdexcept>

#include "frontend/menu_manager.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "publisher/sdk_runtime_data.h"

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

std::filesystem::path VXSDKManager::UploadDocumentPath() {
  return engine::Application::persistentDataPath() / SDKRuntimeData::id / "CloudUploadData.json";
}

void VXSDKManager::UpLoadData(CloudMap& data, const std::string&) {
  if (data.empty()) {
    if (MenuManager::main) MenuManager::main->CreatePopUp("需要有故事模式存档才能上传云存档", {0, 0}, 0.5f);
    return;
  }
  const auto now = std::chrono::system_clock::now();
  for (auto& [slot, record] : data) record.oldCloudData.dateTime = now;
  const std::filesystem::path path = UploadDocumentPath();
  engine::Directory::CreateDirectory(path.parent_path());
  if (!engine::File::WriteAllText(path, engine::JsonText::Write(CloudDocument::ToJson(data), false)))
    engine::Debug::LogError("Could not write the cloud upload document " + path.string());
}

void VXSDKManager::CloudSave(const std::function<void()>& successAc, const std::function<void()>& faildAc, float) {
  const std::optional<std::string> document = engine::File::ReadAllText(UploadDocumentPath());
  const bool stored = document && cloud.store && cloud.store(*document);
  if (!stored) engine::Debug::LogWarning("The cloud save was not stored");
  if (stored ? successAc : faildAc) (stored ? successAc : faildAc)();
}

void VXSDKManager::CloudDownLoad(const std::function<void(std::optional<CloudMap>)>& successAc,
                                 const std::function<void()>& faildAc, float) {
  std::optional<std::string> document;
  if (!cloud.fetch || !cloud.fetch(document)) {
    if (faildAc) faildAc();
    return;
  }
  std::optional<CloudMap> map;
  if (document) {
    std::string error;
    const std::optional<engine::OrderedJson> json = engine::JsonText::Parse(*document, &error);
    try {
      if (!json) throw std::invalid_argument(error);
      map = CloudDocument::FromJson(*json);
    } catch (const std::exception& failure) {
      engine::Debug::LogError(std::string("The cloud save cannot be read: ") + failure.what());
      if (faildAc) faildAc();
      return;
    }
  }
  if (successAc) successAc(std::move(map));
}
