// VXSDKManager: the SDK's initialisation, the login-state callback and the account.
#include "publisher/vx_sdk_manager.h"

#include "frontend/menu_manager.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/object_registry.h"
#include "platform/core/time.h"
#include "platform/device/crash_reporter.h"
#include "platform/storage/player_prefs.h"
#include "platform/util/hash.h"
#include "presentation/scene_loader.h"
#include "publisher/gf_log.h"
#include "publisher/login_manager.h"
#include "publisher/platform_info.h"
#include "publisher/publisher_channels.h"
#include "publisher/request_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "publisher/vx_code.h"
#include "publisher/vx_log.h"
#include "publisher/vx_sdk.h"
#include "publisher/vx_state_codes.h"

namespace {
/// The reply code of an update check that the player cancelled when it was forced.
constexpr int kForcedUpdateCancelled = UpdateStateCode::CANCEL_FORCE_UPDATE;
/// Seconds the SDK's first initialisation may take.
constexpr float kInitTimeLimit = 5;

// The channel is known once the initialisation reply has filled platInfo; before that the
// comparison runs against whatever the record held earlier.
bool OnChannel(std::string_view channel) { return LoginManager::Instance().platInfo.vxpid == channel; }

void HideTitleCircle() {
  if (MenuManager::main && MenuManager::main->circlePanel) MenuManager::main->circlePanel->SetActive(false);
}
}  // namespace

void VXSDKManager::Awake() {
  // A second copy leaves before the set-up below, so the SDK is not initialised again and instance
  // keeps naming the first one.
  if (instance && instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
  // With isLogin false no time-out is armed, so an SDK that stays silent at start brings up no
  // pop-up.
  VXSDKInit(false, {}, kInitTimeLimit);
  engine::CrashReporter::Start(SATCHEL_CRASH_REPORTER_APP_ID);
}

void VXSDKManager::OnDestroy() {
  // A duplicate destroyed in Awake must not clear the pointer to the living manager.
  if (instance == this) instance = nullptr;
}

void VXSDKManager::VXSDKInit(bool isLogin, Action action, float timeMax) {
  if (isLogin) ArmTimeOut(std::move(action), timeMax);
  VXParam param;
  // The reply may come after the manager is gone, so the callback holds an engine::Ref and tests
  // it before use.
  VXSDK::invoke("setCallbackInitState", param,
                [manager = engine::Ref<VXSDKManager>(this), isLogin](int code, const auto&, const auto&) {
                  if (!manager) return;
                  // Disarmed for success and failure alike: an answer has come, and the time-out
                  // would otherwise add its own pop-up later.
                  if (isLogin) manager->isOpenTime = false;
                  LoginManager& login = LoginManager::Instance();
                  if (!VXCode::isSucc(code)) {
                    HideTitleCircle();
                    if (MenuManager::main) MenuManager::main->CreatePopUp("网络异常", {0, 0}, 0.5f);
                    return;
                  }
                  // Comes before the login callback is registered, because the handling of logins
                  // and logouts asks OnChannel, which reads this record. A missing answer is
                  // passed on as empty text.
                  login.platInfo = PlatformInfo(VXSDK::invoke("getPlatformInfo").value_or(""));
                  manager->CheckAndroidUpdate();
                  manager->DoSetCallbackLoginState();
                  // From here on Update counts towards the achievement uploads.
                  login.isVXSDKInitFinished = true;
                  if (isLogin) {
                    login.isLoginOnclick = true;
                    HideTitleCircle();
                  }
                });
}

void VXSDKManager::CheckAndroidUpdate() {
  VXParam param;
  VXSDK::invoke("checkUpdate", param, [](int code, const auto&, const auto&) {
    // Other codes, failures included, let the game go on.
    if (code == kForcedUpdateCancelled) engine::Application::Quit();
  });
}

void VXSDKManager::DoSetCallbackLoginState() {
  VXParam param;
  VXSDK::invoke("setCallbackLoginState", param,
                [manager = engine::Ref<VXSDKManager>(this)](int code, const auto& msg, const std::optional<std::string>& data) {
                  if (!manager) return;
                  switch (code) {
                    case LoginStateCode::LOGIN_SUCC:
                      manager->StartCoroutine(manager->OnLoginSuccess(data.value_or("")));
                      break;
                    case LoginStateCode::SWITCH_SUCC:
                      manager->StartCoroutine(manager->OnLoginSuccess(data.value_or("")));
                      manager->IsQplSwitch();
                      break;
                    // Both channel methods are called and each tests for its own channel: kGameBox
                    // quits the game, kStore reloads the title, and elsewhere the account is just
                    // forgotten.
                    case LoginStateCode::LOGOUT_SUCC:
                      manager->OnLoginFailed(0, "无");
                      manager->IsQplLogout();
                      manager->IsNodnodSwitch();
                      break;
                    case LoginStateCode::LOGIN_FAIL:
                    case LoginStateCode::LOGIN_CANCEL:
                      manager->OnLoginFailed(0, "无");
                      break;
                    default:
                      GFLog::Info("login state " + std::to_string(code) + " " + msg.value_or(""));
                      break;
                  }
                });
}

// The text is taken by value because the coroutine goes on after the SDK callback, and the string
// it was given, have ended.
engine::Coroutine VXSDKManager::OnLoginSuccess(std::string dataStr) {
  LoginManager& login = LoginManager::Instance();
  if (login.isLoginAbnomal) co_return;  // the login wait timed out: its late result is ignored
  const VXParam data(dataStr);
  // Keeps its default state unless the server answers, so a missing server and a missing answer
  // both end at the isOauthSucc test.
  OauthInfo check;
  if (RequestManager* server = RequestManager::Instance) {
    std::optional<std::string> answer;
    // The callback writes to a local by reference, which works because the coroutine's frame keeps
    // it alive during the wait.
    co_await server->LoginCallBack(dataStr, [&answer](const std::string& text) { answer = text; });
    if (answer) {
      // The SDK gets the server's answer before it is judged, so a refusal is handed over too.
      VXParam oauth;
      oauth.put("oauthData", *answer);
      VXSDK::invoke("setOauthData", oauth);
      check = OauthInfo(*answer);
    }
  } else {
    engine::Debug::LogError("No game server to confirm the login with");
  }
  if (!check.isOauthSucc()) co_return;  // the login stays unfinished; the login panel's wait is the way out

  const std::string uid = data.get("uid").value_or("");
  login.PlayerUid = uid;
  // On kStore the uid "abc" becomes the id 900150983cd24fb0d6963f7d28e17f72, elsewhere it stays
  // "abc"; PlayerUid holds the raw uid in both cases.
  SDKRuntimeData::id = OnChannel(publisher_channels::kStore) ? GetMD5Hash(uid) : uid;
  SDKRuntimeData::UserNick = data.get("name").value_or("");
  SDKRuntimeData::state = data.get("ext").value_or("");
  login.isChangeToPassport = true;

  const std::string& id = SDKRuntimeData::id;
  VLog::logLoginFinish(id);
  VLog::logSelectServer("1", "1", "1");
  // Only the last id is remembered on the device: logins as A, A, B, A log a role creation at the
  // first, third and fourth.
  if (engine::PlayerPrefs::GetString("toqmarName") != id) {
    VLog::logCreateRole(id, id, "1", "1");
    VLog::logRoleLevel("1", "1");
    engine::PlayerPrefs::SetString("toqmarName", id);
  }
  VLog::logEnterGame(id, id, "1", "1", "1");
}

void VXSDKManager::OnLoginFailed(int code, const std::string& message) {
  SDKRuntimeData::id.clear();
  SDKRuntimeData::UserNick.clear();
  LoginManager& login = LoginManager::Instance();
  login.isThisLoginFail = true;
  login.isChangeToPassport = false;
  if (MenuManager::main) MenuManager::main->OpenMask(false, false);  // the login button again
  GFLog::Info("登录失败 " + std::to_string(code) + " " + message);
}

void VXSDKManager::IsQplLogout() {
  if (OnChannel(publisher_channels::kGameBox)) engine::Application::Quit();
}

namespace {
/// An account switch on the channels that reload the title for it.
void SwitchAccount() {
  LoginManager::Instance().SwitchAccount();
  if (SceneLoader::main) SceneLoader::main->LoadScene("MainMenu");
}
}  // namespace

void VXSDKManager::IsQplSwitch() {
  if (OnChannel(publisher_channels::kGameBox)) SwitchAccount();
}

void VXSDKManager::IsNodnodSwitch() {
  if (OnChannel(publisher_channels::kStore)) SwitchAccount();
}

std::string VXSDKManager::GetMD5Hash(const std::string& input) { return engine::Md5Hex(input); }

// ---- The request time-out and the per-frame step ----

int VXSDKManager::ArmTimeOut(Action failure, float timeMax) {
  overTimer = 0;
  isOpenTime = true;
  overTimerMax = timeMax;
  eventAction = std::move(failure);
  // Each arming gets a new number. If call 1 is followed by call 2, the reply to 1 is turned away
  // and the wait for 2 runs on. There is one slot for the action, so the one from call 1 is
  // dropped without being run.
  return ++timeOutToken_;
}

bool VXSDKManager::TakeReply(int token) {
  if (!isOpenTime || token != timeOutToken_) return false;  // timed out, or re-armed by a later call
  // The stored action stays behind, but it cannot run until a new arming has replaced it.
  isOpenTime = false;
  return true;
}

void VXSDKManager::RunTimeOut() {
  // Cleared first: a failing action is not run again.
  Action action = std::move(eventAction);
  // A moved-from std::function need not be empty, so it is cleared explicitly.
  eventAction = nullptr;
  isOpenTime = false;
  // If the action throws, the pop-up below is skipped and Update logs the failure.
  if (action) action();
  if (MenuManager::main) MenuManager::main->CreatePopUp("请检查网络状况", {0, 0}, 0.4f);
}

void VXSDKManager::Update() {
  const float step = engine::Time::deltaTime();
  if (isOpenTime) {
    overTimer += step;
    // With a limit of 5 and frames of 0.5 seconds this fires on the tenth frame.
    if (overTimer >= overTimerMax) {
      try {
        RunTimeOut();
      } catch (const std::exception& failure) {
        engine::Debug::LogError(std::string("The time-out's action failed: ") + failure.what());
        // Skips the upload step for this frame only; the time-out is already disarmed, so the next
        // frame passes it by.
        return;
      }
    }
  }
  if (LoginManager::Instance().isVXSDKInitFinished) {
    achTimer += step;
    // The timer keeps counting while isUploading is set: if a pass lasts 20 seconds, the next one
    // starts on the first frame after it ends rather than 15 seconds later.
    if (achTimer >= 15.0f && !isUploading) {
      StartCoroutine(UploadPass());
      achTimer = 0;
    }
  }
}
