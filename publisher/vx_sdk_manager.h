#pragma once
// VXSDKManager: the game's side of the publisher SDK. So far the achievement upload's entry
// points the save layer calls; the upload passes and the SDK's report calls come with the
// publisher services.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "saves/cloud_data.h"

class VXSDKManager : public engine::Cloneable<VXSDKManager> {
 public:
  static inline VXSDKManager* instance = nullptr;

  /// The achievement ids handed over for upload; every later upload pass sends them.
  std::optional<std::vector<std::string>> backupList;
  /// Seconds towards the next upload pass; an upload pass starts from 15.
  float achTimer = 0;

  /// Hands over the channel's list of achievements and forces an upload pass.
  void TestNow(std::optional<std::vector<std::string>> backup);
  /// Reports one achievement on the store channel at once.
  engine::Coroutine UploadOneAchievement(std::string key);
  /// The publisher's cloud save as this build reaches it. A desktop build has none, so both
  /// calls fail; tools and tests give one. `fetch` answers false for a failed request and
  /// leaves `document` empty when the account has no cloud save.
  struct CloudService {
    std::function<bool(const std::string& document)> store;
    std::function<bool(std::optional<std::string>& document)> fetch;
  };
  CloudService cloud;

  /// Writes the upload document: every record's date becomes now, then the map as JSON in
  /// "CloudUploadData.json" of the account's folder. With no record it shows the title pop-up
  /// "需要有故事模式存档才能上传云存档" and writes nothing. `quickdata` is not used.
  void UpLoadData(CloudMap& data, const std::string& quickdata);
  /// Stores the upload document as the account's cloud save.
  void CloudSave(const std::function<void()>& successAc, const std::function<void()>& faildAc, float timeMax);
  /// Fetches the account's cloud save: the map read from it, none when there is none.
  void CloudDownLoad(const std::function<void(std::optional<CloudMap>)>& successAc, const std::function<void()>& faildAc,
                     float timeMax);
  /// The upload document's path.
  [[nodiscard]] static std::filesystem::path UploadDocumentPath();

  /// Starts customer support for the channel build, which the first scene load asks for;
  /// nothing until the SDK's initialisation has told the platform, which no build receives yet.
  void InitSupport() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};
