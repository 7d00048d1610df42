// VXSDKManager: cloud saves, the achievement upload, sharing, the community pages and customer
// support, each through its SDK call.
#include <chrono>
#include <memory>

#include "frontend/menu_manager.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/device/customer_support_device.h"
#include "platform/device/native_bridge.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/storage/player_prefs.h"
#include "platform/web/web_request.h"
#include "publisher/gf_log.h"
#include "publisher/login_manager.h"
#include "publisher/publisher_channels.h"
#include "publisher/sdk_runtime_data.h"
#include "publisher/vx_code.h"
#include "publisher/vx_sdk.h"
#include "publisher/vx_sdk_manager.h"
#include "saves/achievement_abstractor.h"

namespace {
using engine::OrderedJson;

constexpr const char* kSaveGameData = "Zorvhub_saveGameData";
constexpr const char* kGetGameData = "Zorvhub_getGameData";
/// Seconds the download of a listed cloud file may take.
constexpr float kCloudFileTimeout = 5;
/// Failed reports after which an id is not sent again in this process.
constexpr int kMostFailures = 5;

// An unset vxpid equals no channel name, so this answers false for each of them until the platform
// info is there.
bool OnChannel(std::string_view channel) { return LoginManager::Instance().platInfo.vxpid == channel; }

/// The account the cloud calls name: the store channel knows it by its digest.
std::string CloudUid() {
  // CloudSave and CloudDownLoad both take their uid from here, so a save is looked up under the
  // account it was stored for. The folder in UploadDocumentPath uses SDKRuntimeData::id on every
  // channel.
  return OnChannel(publisher_channels::kStore) ? SDKRuntimeData::id : LoginManager::Instance().PlayerUid;
}

/// An account id that can name a folder: letters, digits and '-' ('_' parts the save names).
bool UsableAsFolder(const std::string& id) {
  // An empty id would add no folder, and the document would land directly in the persistent data
  // path.
  if (id.empty()) return false;
  for (const char c : id) {
    // Plain ASCII ranges refuse separators, dots and the bytes of multi-byte characters, so the id
    // stays a single folder name: "ab-12" passes, while "..", "a/b" and "a_b" do not.
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '-') return false;
  }
  return true;
}

std::string TextOf(const OrderedJson& value) {
  // A string comes back without quotes, a null as empty text and other kinds as their JSON text,
  // so the number 12 becomes "12".
  if (value.is_string()) return value.get<std::string>();
  return value.is_null() ? "" : engine::JsonText::Write(value, false);
}

/// The ids of a stored queue; a queue that is no JSON array of texts counts as empty.
std::vector<std::string> ReadQueue(const std::string& key) {
  std::vector<std::string> ids;
  // A key that was never stored reads as "[]". Entries that are not strings are skipped singly:
  // ["Mage", 3, "Archer"] gives Mage and Archer, in stored order and with duplicates kept.
  const std::optional<OrderedJson> queue = engine::JsonText::Parse(engine::PlayerPrefs::GetString(key, "[]"));
  if (!queue || !queue->is_array()) return ids;
  for (const OrderedJson& id : *queue) {
    if (id.is_string()) ids.push_back(id.get<std::string>());
  }
  return ids;
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// ---- Cloud saves ----

std::optional<std::filesystem::path> VXSDKManager::UploadDocumentPath() {
  // UpLoadData writes to this path and CloudSave hands the same one to the SDK, so both must get
  // it from here.
  if (!UsableAsFolder(SDKRuntimeData::id)) return std::nullopt;
  return engine::Application::persistentDataPath() / SDKRuntimeData::id / "CloudUploadData.json";
}

// First half of an upload: the document is stamped and written locally, and nothing reaches the
// SDK until CloudSave runs. The stamps also show in the caller's map, which is taken by reference.
void VXSDKManager::UpLoadData(CloudMap& data, const std::string&) {
  if (data.empty()) {
    if (MenuManager::main) MenuManager::main->CreatePopUp("需要有故事模式存档才能上传云存档", {0, 0}, 0.5f);
    return;
  }
  const std::optional<std::filesystem::path> path = UploadDocumentPath();
  if (!path) {
    engine::Debug::LogError("The cloud upload document is not written: the account id cannot name a folder");
    return;
  }
  // One clock reading serves the whole map, so all slots of an upload carry the same time.
  const auto now = std::chrono::system_clock::now();
  for (auto& [slot, record] : data) record.oldCloudData.dateTime = now;
  engine::Directory::CreateDirectory(path->parent_path());
  if (!engine::File::WriteAllText(*path, engine::JsonText::Write(CloudDocument::ToJson(data), false)))
    engine::Debug::LogError("Could not write the cloud upload document " + path->string());
}

// Needs UpLoadData to have written the document first: only the path is worked out again here, and
// the file itself is not checked. faildAc also serves as the time-out's answer.
void VXSDKManager::CloudSave(Action successAc, Action faildAc, float timeMax) {
  const int token = ArmTimeOut(faildAc, timeMax);
  const std::optional<std::filesystem::path> path = UploadDocumentPath();
  if (!VXSDK::isSupport(kSaveGameData) || !path) {
    // Takes the token of the time-out armed above; otherwise faildAc could be called a second time
    // when it runs out.
    TakeReply(token);
    if (faildAc) faildAc();
    return;
  }
  VXParam param;
  param.put("uid", CloudUid()).put("filePath", path->string()).put("fileFormat", "json").put("state", SDKRuntimeData::state);
  // The reply may come after the manager has gone or after the time-out has answered. The callback
  // therefore tests its Ref first and then takes the token, which lets only one of reply and
  // time-out through.
  VXSDK::invoke(kSaveGameData, param,
                [manager = engine::Ref<VXSDKManager>(this), token, successAc = std::move(successAc),
                 faildAc = std::move(faildAc)](int code, const std::optional<std::string>& msg,
                                               const std::optional<std::string>& data) {
                  if (!manager || !manager->TakeReply(token)) return;  // late: the time-out has answered
                  if (VXCode::isSucc(code)) {
                    GFLog::Info("saveId " + VXParam(data.value_or("")).get("saveId").value_or(""));
                    if (successAc) successAc();
                    return;
                  }
                  GFLog::Error(std::to_string(code) + "云存数据失败" + msg.value_or(""));
                  if (faildAc) faildAc();
                });
}

// Works in two stages: the SDK lists the account's files into cloudSaveData, then LoadGameAllData
// fetches one of them. successAc gets the parsed map, or nullopt when the listing is empty.
void VXSDKManager::CloudDownLoad(CloudAction successAc, Action faildAc, float timeMax) {
  const int token = ArmTimeOut(faildAc, timeMax);
  if (!VXSDK::isSupport(kGetGameData)) {
    TakeReply(token);
    if (faildAc) faildAc();
    return;
  }
  VXParam param;
  param.put("uid", CloudUid()).put("state", SDKRuntimeData::state);
  VXSDK::invoke(kGetGameData, param,
                [manager = engine::Ref<VXSDKManager>(this), token, successAc = std::move(successAc),
                 faildAc = std::move(faildAc)](int code, const auto&, const std::optional<std::string>& data) {
                  if (!manager || !manager->TakeReply(token)) return;
                  if (!VXCode::isSucc(code)) {
                    if (faildAc) faildAc();
                    return;
                  }
                  // Clearing comes before parsing, so a reply without a usable "result" leaves the
                  // list empty. LoadGameAllData then reports it as no cloud save, not as a
                  // failure.
                  manager->cloudSaveData.clear();
                  const std::optional<OrderedJson> reply = engine::JsonText::Parse(data.value_or("{}"));
                  if (reply && reply->is_object() && reply->contains("result") && (*reply)["result"].is_object()) {
                    for (const auto& entry : (*reply)["result"].items()) {
                      const OrderedJson& record = entry.value();
                      // A record that is no object or lacks the name gives empty text instead of
                      // an exception, and its entry is still listed.
                      const auto field = [&record](const char* name) {
                        return record.is_object() && record.contains(name) ? TextOf(record[name]) : std::string();
                      };
                      manager->cloudSaveData.emplace_back(
                          entry.key(), CloudSaveData{field("fileUrl"), field("customName"), field("customData"),
                                                     field("uid"), field("roleId")});
                    }
                  }
                  // The token is already taken, so the time-out no longer covers what follows; the
                  // file download has its own limit, kCloudFileTimeout.
                  manager->StartCoroutine(manager->LoadGameAllData(successAc, faildAc));
                });
}

// The callbacks are taken by value because the coroutine runs on after its caller has returned;
// references could dangle after the first co_await.
engine::Coroutine VXSDKManager::LoadGameAllData(CloudAction successAc, Action failAc) {
  if (cloudSaveData.empty()) {
    if (successAc) successAc(std::nullopt);
    co_return;
  }
  // Only the first listed file is fetched; further entries stay in cloudSaveData without being
  // downloaded here.
  engine::WebRequest request = engine::WebRequest::Get(cloudSaveData.front().second.fileUrl);
  request.SetTimeout(kCloudFileTimeout);
  co_await request.SendWebRequest();
  if (request.result() != engine::WebRequestResult::Success) {
    engine::Debug::LogError("加载失败: " + request.error());
    if (failAc) failAc();
    co_return;
  }
  // An empty body counts as a failure, unlike an empty listing, which is a success with nullopt.
  if (request.text().empty()) {
    if (failAc) failAc();
    co_return;
  }
  ReadCloudDocument(request.text(), successAc, failAc);
}

void VXSDKManager::ReadCloudDocument(const std::string& text, const CloudAction& successAc, const Action& failAc) {
  std::string error;
  CloudMap map;
  // Text that is no JSON and a document that FromJson rejects by throwing both end in the catch,
  // with one log line and one call of failAc.
  try {
    const std::optional<OrderedJson> document = engine::JsonText::Parse(text, &error);
    if (!document) throw std::invalid_argument(error);
    map = CloudDocument::FromJson(*document);
  } catch (const std::exception& failure) {
    engine::Debug::LogError(std::string("JSON解析老数据失败: ") + failure.what());
    if (failAc) failAc();
    return;
  }
  // This call stands outside the try, so an exception from successAc is not taken for a parse
  // error and does not lead to failAc as well.
  if (successAc) successAc(std::move(map));
}

// ---- Achievements ----

std::optional<int> VXSDKManager::AchievementSteps(const std::string& achievementId) {
  // Ids match exactly, case included. ZorvReportAchievement sends the count as "step",
  // NodUnlockAchievement as "steps".
  static const std::pair<const char*, int> steps[] = {
      {"ItemExpert", 400}, {"GLutton", 7},      {"Mage", 5},  {"Builder", 5},         {"PoisonStack", 50}, {"ItemHero", 700},
      {"Archer", 5},       {"ItemDiscoverer", 200}, {"StatusMaster", 5}, {"CursedRun", 4}, {"Popular", 40},     {"ShivMaster", 5}};
  for (const auto& [id, count] : steps) {
    if (achievementId == id) return count;
  }
  // What a missing count means is up to the caller: ZorvReportAchievement sends step 1,
  // NodUnlockAchievement switches to the plain unlock call.
  return std::nullopt;
}

void VXSDKManager::TestNow(std::optional<std::vector<std::string>> backup) {
  // A list given here replaces the stored queue as the source of ids in UploadQueue, and nullopt
  // goes back to the queue. The clean-up after a pass still works on the stored queue.
  backupList = std::move(backup);
  achTimer = 30;
}

engine::Coroutine VXSDKManager::UploadPass() {
  // UploadQueue clears this flag as its last step, once the shortened queue has been saved.
  isUploading = true;
  if (OnChannel(publisher_channels::kCommunity)) {
    co_await UploadQueue("ZorvAch1", &VXSDKManager::ZorvReportAchievement);
  } else if (OnChannel(publisher_channels::kStore)) {
    co_await UploadQueue("NodAch1", &VXSDKManager::NodUnlockAchievement);
  }
  // Any other channel has nothing to report to: the pass stays open and no other starts.
}

engine::Coroutine VXSDKManager::UploadQueue(std::string key, void (VXSDKManager::*report)(const std::string&, Action, Action)) {
  // This is a copy from the start of the pass, so ids queued later are not sent in it. The
  // accepted list and the done flags are shared pointers because the SDK callbacks hold on to them
  // until they run.
  const std::vector<std::string> ids = backupList ? *backupList : ReadQueue(key);
  auto accepted = std::make_shared<std::vector<std::string>>();
  for (const std::string& id : ids) {
    // A fresh flag for each id keeps the reports one at a time. Both callbacks set it; a report
    // refused on the spot sets it before the wait below begins.
    auto done = std::make_shared<bool>(false);
    (this->*report)(
        id,
        [done, accepted, id] {
          accepted->push_back(id);
          *done = true;
        },
        [done] { *done = true; });
    // Named, not a temporary in the awaited expression: GCC 12 destroys such a temporary twice.
    const auto answered = [done] { return *done; };
    co_await engine::WaitUntil(answered);
    // The pause follows refused reports too, so a pass over ten ids takes about a second even if
    // nothing is sent.
    co_await engine::WaitForSeconds(0.1f);
  }
  // Only what the platform took, or had already, leaves the queue: failures wait for a later
  // pass, and ids queued meanwhile stay.
  const AchievementAbstractor& abstractor = AchievementAbstractor::Instance();
  OrderedJson left = OrderedJson::array();
  // The queue is read again instead of reusing ids. If A and B are sent, A is accepted, B fails
  // and C is queued meanwhile, the stored A, B, C becomes B, C.
  for (const std::string& id : ReadQueue(key)) {
    if (!Contains(*accepted, id) && !Contains(abstractor.completedAchievementList, id)) left.push_back(id);
  }
  engine::PlayerPrefs::SetString(key, engine::JsonText::Write(left, false));
  engine::PlayerPrefs::Save();
  isUploading = false;
}

// UploadQueue waits for the answer without a time limit, so each early return must call failAc; a
// silent one would hold the pass at this id. The same holds for NodUnlockAchievement.
void VXSDKManager::ZorvReportAchievement(const std::string& achievementId, Action succAc, Action failAc) {
  AchievementAbstractor& abstractor = AchievementAbstractor::Instance();
  const auto failures = abstractor.fallAchievementList.find(achievementId);
  // The failure count has to exceed the constant: an id with five recorded failures is still sent,
  // one with six is not. The lookup by find adds no entry for an id that has never failed.
  if (Contains(abstractor.completedAchievementList, achievementId) ||
      (failures != abstractor.fallAchievementList.end() && failures->second > kMostFailures) ||
      !VXSDK::isSupport("Zorvhub_reportAchievement")) {
    if (failAc) failAc();
    return;
  }
  VXParam param;
  param.put("achievementId", achievementId).put("step", std::to_string(AchievementSteps(achievementId).value_or(1)));
  VXSDK::invoke("Zorvhub_reportAchievement", param,
                [achievementId, succAc = std::move(succAc), failAc = std::move(failAc)](int code, const std::optional<std::string>& msg,
                                                                                       const auto&) {
                  AchievementAbstractor& records = AchievementAbstractor::Instance();
                  if (VXCode::isSucc(code)) {
                    records.completedAchievementList.push_back(achievementId);
                    if (succAc) succAc();
                    return;
                  }
                  // A refusal with this text means the id was reported earlier, so it is recorded
                  // as completed and not as a failure. failAc still runs, and UploadQueue drops
                  // the id because completedAchievementList holds it.
                  if (msg && msg->find("重复") != std::string::npos) {
                    records.completedAchievementList.push_back(achievementId);  // reported before
                  } else {
                    ++records.fallAchievementList[achievementId];
                  }
                  if (failAc) failAc();
                });
}

void VXSDKManager::NodUnlockAchievement(const std::string& achievementId, Action succAc, Action failAc) {
  AchievementAbstractor& abstractor = AchievementAbstractor::Instance();
  if (Contains(abstractor.completedAchievementList, achievementId)) {
    engine::Debug::Log(achievementId + "已完成不上传");
    if (failAc) failAc();
    return;
  }
  // The index operator adds a zero entry for an id without failures, which passes this check.
  if (abstractor.fallAchievementList[achievementId] > kMostFailures) {
    engine::Debug::Log(achievementId + "失败次数过多不上传");
    if (failAc) failAc();
    return;
  }
  // Zero stands for no count and picks the unlock call; "Mage" has 5 and goes to the increment
  // call with steps "5". The support check has to follow the choice, since it tests the chosen
  // name.
  const int steps = AchievementSteps(achievementId).value_or(0);
  const char* api = steps == 0 ? "nodnod_unlockAchievement" : "nodnod_incrementAchievement";
  if (!VXSDK::isSupport(api)) {
    if (failAc) failAc();
    return;
  }
  VXParam param;
  param.put("achievementId", achievementId);
  if (steps != 0) param.put("steps", std::to_string(steps));
  VXSDK::invoke(api, param, [achievementId, succAc = std::move(succAc), failAc = std::move(failAc)](int code, const auto&, const auto&) {
    AchievementAbstractor& records = AchievementAbstractor::Instance();
    if (VXCode::isSucc(code)) {
      // The callback runs before the list is updated, so it cannot expect to find the id there
      // yet. UploadQueue only notes the answer in it and reads the list after a further wait.
      if (succAc) succAc();
      records.completedAchievementList.push_back(achievementId);
      return;
    }
    if (failAc) failAc();
    ++records.fallAchievementList[achievementId];
  });
}

engine::Coroutine VXSDKManager::UploadOneAchievement(std::string key) {
  // The answer is not awaited: the coroutine ends a frame later, so each callback holds its own
  // copy of key. The stored queue is not changed here; after a success, a later UploadQueue pass
  // drops the id by way of completedAchievementList.
  NodUnlockAchievement(
      key, [key] { GFLog::Info(key + " 上传成功"); }, [key] { GFLog::Info(key + " 上传失败"); });
  co_await engine::NextFrame{};
}

// ---- Sharing and pages ----

void VXSDKManager::Share(Action succAc, Action failAc, const std::string& name) {
  // Without support neither callback runs, unlike in the cloud calls, so the caller cannot rely on
  // an answer. The billboard calls below behave the same way.
  if (!VXSDK::isSupport("Zorvhub_share")) return;
  // Only the path is handed over and the file is not checked here, so the picture must be in place
  // before the call.
  const std::filesystem::path path = engine::NativeBridge::PublicPicturesPath() / "Knapshot" / name;
  VXParam param;
  param.put("content", "探索地牢，建设家园，分享游戏时刻！").put("imageList", path.string());
  VXSDK::invoke("Zorvhub_share", param,
                [succAc = std::move(succAc), failAc = std::move(failAc)](int code, const auto&, const auto&) {
                  const Action& outcome = VXCode::isSucc(code) ? succAc : failAc;
                  if (outcome) outcome();
                });
}

void VXSDKManager::OpenPage(const char* biz) {
  if (!VXSDK::isSupport("Zorvhub_openPageDetail")) return;
  VXParam param;
  param.put("biz", biz);
  VXSDK::invoke("Zorvhub_openPageDetail", param);
}

void VXSDKManager::OpenOrder() { OpenPage("1"); }
void VXSDKManager::OpenCommunity() { OpenPage("2"); }
void VXSDKManager::OpenH5() { OpenPage("3"); }

void VXSDKManager::OpenQQ() {
  if (VXSDK::isSupport("Zorvhub_joinQQGroup")) VXSDK::invoke("Zorvhub_joinQQGroup");
}

void VXSDKManager::OpenBillBoard(Action onSuccess, std::function<void(const std::string&)> onFail) {
  if (!VXSDK::isSupport("Zorvhub_qvrOpenBillboard")) return;
  VXSDK::invoke("Zorvhub_qvrOpenBillboard", [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](
                                                int code, const std::optional<std::string>& msg, const auto&) {
    if (VXCode::isSucc(code)) {
      if (onSuccess) onSuccess();
    } else if (onFail) {
      onFail(msg.value_or(""));
    }
  });
}

void VXSDKManager::LoadBillBoardStatus(std::function<void(bool)> onSuccess, std::function<void(const std::string&)> onFail) {
  if (!VXSDK::isSupport("Zorvhub_qvrGetBillboardMsg")) return;
  VXSDK::invoke("Zorvhub_qvrGetBillboardMsg",
                [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](
                    int code, const std::optional<std::string>& msg, const std::optional<std::string>& data) {
                  // A successful reply that lacks "unread", or carries another text such as
                  // "True", reports false through onSuccess; only a failed call reaches onFail.
                  if (!VXCode::isSucc(code)) {
                    if (onFail) onFail(msg.value_or(""));
                    return;
                  }
                  // Exactly "true": the flag comes as text.
                  if (onSuccess) onSuccess(VXParam(data.value_or("")).get("unread") == "true");
                });
}

// ---- Customer support ----

void VXSDKManager::InitSupport() {
  const std::optional<std::string>& channel = LoginManager::Instance().platInfo.vxpid;
  // Without a channel, or on one not named below, support is not initialised and nothing is
  // logged.
  if (!channel) return;
  std::string name;
  if (*channel == publisher_channels::kCommunity) {
    name = "zorv";
  } else if (*channel == publisher_channels::kGameBox) {
    name = "qpl";
  } else if (*channel == publisher_channels::kStore) {
    name = "Nodnod";
  } else {
    return;
  }
  InitCustomServiceSdk(SATCHEL_SUPPORT_GAME_ID, 0, name, SATCHEL_SUPPORT_SECRET);
}

void VXSDKManager::InitCustomServiceSdk(const std::string& gameId, int orientation, const std::string& channel,
                                        const std::string& secret) {
  // An exception from loading the class or from its start ends here as a log line, so the caller
  // carries on without customer support.
  try {
    engine::NativeBridge::LoadClass<engine::CustomerSupportDevice>(engine::CustomerSupportDevice::kClassName)
        .initSDK(engine::NativeBridge::CurrentActivity(), gameId, orientation, channel, secret);
  } catch (const std::exception& failure) {
    GFLog::Error(std::string("客服初始化失败: ") + failure.what());
  }
}

void VXSDKManager::OpenCustomerService(const std::string& userId) {
  // InitCustomServiceSdk keeps no object, so the class is looked up again. A failure is only
  // logged, and the caller gets no sign of it.
  try {
    engine::NativeBridge::LoadClass<engine::CustomerSupportDevice>(engine::CustomerSupportDevice::kClassName)
        .openSupport(userId);
  } catch (const std::exception& failure) {
    GFLog::Error(std::string("打开客服界面失败: ") + failure.what());
  }
}
