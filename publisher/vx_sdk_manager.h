#pragma once
// VXSDKManager: the game's side of the publisher SDK. So far the achievement upload's entry
// points the save layer calls; the upload passes and the SDK's report calls come with the
// publisher services.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"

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
  /// Starts customer support for the channel build, which the first scene load asks for;
  /// nothing until the SDK's initialisation has told the platform, which no build receives yet.
  void InitSupport() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};
