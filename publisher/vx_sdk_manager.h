#pragma once
// VXSDKManager: the game's bridge to the publisher SDK, one for the process. As it wakes it
// initialises the SDK (the platform record that names the channel, the update check, the
// standing login-state callback) and starts the crash reporter. A login the SDK reports is
// confirmed with the game server before the account's id is taken and the role events are
// logged. While the game runs it carries the cloud copies of the story progress, the
// achievements each channel is told about through the stored upload queues, sharing, the
// community pages and customer support.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "saves/cloud_data.h"

/// One entry of the cloud listing; only the file's address is used.
struct CloudSaveData {
  std::string fileUrl;
  std::string customName;
  std::string customData;
  std::string uid;
  std::string roleId;
};

class VXSDKManager : public engine::Cloneable<VXSDKManager> {
 public:
  using Action = std::function<void()>;
  using CloudAction = std::function<void(std::optional<CloudMap>)>;

  static inline VXSDKManager* instance = nullptr;

  // ---- The request time-out, shared by the cloud calls and an initialisation for login ----
  bool isOpenTime = false;
  float overTimer = 0;
  /// The caller's limit, at which the time-out fires.
  float overTimerMax = 0;
  Action eventAction;

  /// The last cloud listing, in its order.
  std::vector<std::pair<std::string, CloudSaveData>> cloudSaveData;

  // ---- The achievement upload ----
  /// Seconds towards the next upload pass; a pass starts from 15.
  float achTimer = 0;
  /// The achievement ids handed over for upload; every later pass sends them again.
  std::optional<std::vector<std::string>> backupList;
  bool isUploading = false;

  // ---- Initialisation and login ----
  /// Initialises the SDK; with `isLogin` the player has asked to log in already, and the
  /// time-out of `timeMax` seconds runs `eventAction` when the SDK does not answer.
  void VXSDKInit(bool isLogin, Action eventAction, float timeMax);
  void DoSetCallbackLoginState();
  void CheckAndroidUpdate();
  /// Completes a login: the game server's check, the account and the role events.
  engine::Coroutine OnLoginSuccess(std::string dataStr);
  /// Forgets the account after a failed or ended login.
  void OnLoginFailed(int code, const std::string& message);
  void IsQplLogout();
  void IsQplSwitch();
  void IsNodnodSwitch();
  /// The MD5 digest of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
  [[nodiscard]] static std::string GetMD5Hash(const std::string& input);

  // ---- Cloud saves ----
  /// Writes the upload document of the account; with no record it shows the title pop-up
  /// "需要有故事模式存档才能上传云存档" and writes nothing. `quickdata` is not used.
  void UpLoadData(CloudMap& data, const std::string& quickdata);
  /// Hands the upload document to the SDK to store.
  void CloudSave(Action successAc, Action faildAc, float timeMax);
  /// Fetches the cloud listing, then the first listed file: its map (none when the listing is
  /// empty).
  void CloudDownLoad(CloudAction successAc, Action faildAc, float timeMax);
  engine::Coroutine LoadGameAllData(CloudAction successAc, Action failAc);
  /// Reads a fetched cloud document, of either form; an unreadable one fails.
  static void ReadCloudDocument(const std::string& text, const CloudAction& successAc, const Action& failAc);
  /// The upload document's path; none while the account id cannot name a folder.
  [[nodiscard]] static std::optional<std::filesystem::path> UploadDocumentPath();

  // ---- Achievements ----
  /// Hands over the channel's queue and forces an upload pass on the next frame.
  void TestNow(std::optional<std::vector<std::string>> backup);
  void ZorvReportAchievement(const std::string& achievementId, Action succAc, Action failAc);
  void NodUnlockAchievement(const std::string& achievementId, Action succAc, Action failAc);
  /// Reports one achievement on the store channel at once.
  engine::Coroutine UploadOneAchievement(std::string key);
  /// The steps an achievement id takes on the platforms; none for ids the table lacks.
  [[nodiscard]] static std::optional<int> AchievementSteps(const std::string& achievementId);

  // ---- Sharing, pages and support ----
  /// Shares a picture of the public pictures' "Knapshot" folder to the community platform.
  void Share(Action succAc, Action failAc, const std::string& name);
  void OpenOrder();
  void OpenCommunity();
  void OpenH5();
  void OpenQQ();
  void OpenBillBoard(Action onSuccess, std::function<void(const std::string&)> onFail);
  void LoadBillBoardStatus(std::function<void(bool)> onSuccess, std::function<void(const std::string&)> onFail);
  /// Starts customer support for the channel, once the SDK has named it.
  void InitSupport();
  void InitCustomServiceSdk(const std::string& gameId, int orientation, const std::string& channel,
                            const std::string& secret);
  void OpenCustomerService(const std::string& userId);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// Arms the time-out for a cloud call; the call's reply is heard while this arming lasts.
  int ArmTimeOut(Action failure, float timeMax);
  /// Whether the reply of the arming `token` still counts; it disarms the time-out.
  bool TakeReply(int token);
  void RunTimeOut();
  engine::Coroutine UploadPass();
  engine::Coroutine UploadQueue(std::string key, void (VXSDKManager::*report)(const std::string&, Action, Action));
  void OpenPage(const char* biz);

  int timeOutToken_ = 0;
};
