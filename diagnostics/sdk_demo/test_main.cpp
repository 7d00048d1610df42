/*
 * Drives the sign-in from start to end and offers the role events. OnInitPage builds the lines,
 * then asks for the init state; its success sets the login callback and starts the login.
 * OnLoginState stores the account, fills the role lines and sends the account to the demo server,
 * whose answer replaces it in OnLoginChecked. The account and role live in DemoEnv, so the event
 * buttons and the other pages read the same values.
 */
#include "diagnostics/sdk_demo/test_main.h"

#include "diagnostics/sdk_demo/demo_env.h"
#include "diagnostics/sdk_demo/demo_util.h"
#include "diagnostics/sdk_demo/test_function_pages.h"
#include "diagnostics/sdk_demo/test_invoke.h"
#include "diagnostics/sdk_demo/test_platform_pages.h"
#include "diagnostics/sdk_demo/test_plugin_pages.h"
#include "platform/core/application.h"
#include "publisher/vx_log.h"
#include "publisher/vx_code.h"
#include "publisher/vx_param.h"
#include "publisher/vx_sdk.h"
#include "publisher/vx_state_codes.h"

namespace sdk_demo {
namespace {

std::string Text(const VXText& text) { return text.value_or(""); }

std::string Result(int code, const std::optional<std::string>& msg) {
  return std::to_string(code) + ", " + msg.value_or("");
}

}  // namespace

void TestMain::OnInitPage() {
  SetTitle("VXSDK 测试");
  if (DemoEnv::IsDebug()) {
    // The observers are static members of VXInvoker and see calls from every page, not just this
    // one. They capture nothing, so they hold no pointer to the page.
    VXInvoker::ObserveOnInvoke = [](std::string_view api, const VXParam& param) {
      Trace("调用" + std::string(api) + " " + param.toJson());
    };
    VXInvoker::ObserveOnCallback = [](const std::optional<std::string>& api, int code, const std::optional<std::string>& msg,
                                      const std::optional<std::string>&) {
      Trace(api.value_or("") + "返回 " + Result(code, msg));
    };
  }

  Add<TestButtons>(std::vector<std::string>{"登录 login"}, [](int) { VXSDK::invoke("login"); });
  _serverId = Add<TestLine>("serverId", "登录完成日志", [this](const std::string&) {
    Warn("logLoginFinish", false, false, false);
    VLog::logLoginFinish(Text(DemoEnv::User().uid));
  });
  _serverName = Add<TestLine>("serverName", "选服日志", [this](const std::string&) {
    Warn("logSelectServer", true, false, false);
    const VXRole& role = DemoEnv::Role();
    // The name comes from the account, while the level and server come from the role.
    VLog::logSelectServer(Text(role.roleLevel), Text(DemoEnv::User().name), Text(role.serverId));
  });
  _roleId = Add<TestLine>("roleId", "", nullptr);
  _roleName = Add<TestLine>("roleName", "创角日志", [this](const std::string&) {
    Warn("logCreateRole", true, true, false);
    const VXRole& role = DemoEnv::Role();
    VLog::logCreateRole(Text(role.roleId), Text(role.roleName), Text(role.serverId), Text(role.serverName));
  });
  _roleLevel = Add<TestLine>("roleLevel", "角色等级日志", [this](const std::string&) {
    Warn("logRoleLevel", true, false, true);
    const VXRole& role = DemoEnv::Role();
    VLog::logRoleLevel(Text(role.roleLevel), Text(role.serverId));
  });
  // Each role line keeps the demo role up to date.
  const auto keep = [](VXText VXRole::*field) {
    // `field` is a pointer to a member, captured by value. The role is looked up at each change,
    // so the handler writes to the current one.
    return [field](const std::string& text) { DemoEnv::Role().*field = text; };
  };
  _serverId->OnTextChange = keep(&VXRole::serverId);
  _serverName->OnTextChange = keep(&VXRole::serverName);
  _roleId->OnTextChange = keep(&VXRole::roleId);
  _roleName->OnTextChange = keep(&VXRole::roleName);
  _roleLevel->OnTextChange = keep(&VXRole::roleLevel);
  // Setting a handler does not run it, so each is called once by hand to copy the line's starting
  // text into the role.
  for (TestLine* line : {_serverId, _serverName, _roleId, _roleName, _roleLevel}) line->OnTextChange(line->GetText());

  Add<TestButtons>(std::vector<std::string>{"获取平台设备信息", "进入游戏日志"}, [this](int index) {
    if (index == 0) {
      // This form of invoke takes no callback and returns its answer at once, or nothing, which is
      // traced as empty text.
      Trace("getPlatformInfo: " + VXSDK::invoke("getPlatformInfo").value_or(""));
      Trace("getDeviceInfo: " + VXSDK::invoke("getDeviceInfo").value_or(""));
      return;
    }
    Warn("logEnterGame", true, true, false);
    const VXRole& role = DemoEnv::Role();
    VLog::logEnterGame(Text(role.roleId), Text(role.roleName), Text(role.roleLevel), Text(role.serverId),
                       Text(role.serverName));
  });
  Add<TestSpace>();
  Add<TestButtons>(std::vector<std::string>{"平台其他接口", "功能接口"}, [this](int index) {
    if (index == 0) Goto<TestPlatformBase>();
    else Goto<TestFunction>();
  });
  Add<TestButtons>(std::vector<std::string>{"插件接口", "社交插件", "自定义调用"}, [this](int index) {
    if (index == 0) Goto<TestPlugin>();
    else if (index == 2) Goto<TestInvoke>();
    // The social plug-in has no page.
  });

  VXSDK::invoke("setCallbackInitState", Reply([this](int code, const std::optional<std::string>& msg, const auto&) {
                  if (code != VXCode::SUCC) {
                    Trace("初始化失败: " + Result(code, msg));
                    return;
                  }
                  Trace("初始化成功: " + Result(code, msg));
                  // The login callback is set before "login" is invoked below, so it is in place
                  // when the first answer comes. Neither happens if the initialisation failed.
                  VXSDK::invoke("setCallbackLoginState",
                                Reply([this](int state, const auto&, const std::optional<std::string>& data) {
                                  OnLoginState(state, data);
                                }));
                  VXSDK::invoke("login");
                }));
}

void TestMain::OnLoginState(int code, const std::optional<std::string>& data) {
  // Switching accounts is handled like a fresh login: the new account replaces the old one and is
  // checked again.
  if (code == LoginStateCode::LOGIN_SUCC || code == LoginStateCode::SWITCH_SUCC) {
    // Must come first, since FillRole and CheckLogin both read the account from DemoEnv.
    DemoEnv::User() = VXUser(data.value_or(""));
    FillRole();
    CheckLogin();
  } else if (code == LoginStateCode::LOGOUT_SUCC || code == LoginStateCode::LOGIN_FAIL || code == LoginStateCode::LOGIN_CANCEL) {
    DemoEnv::ClearLogin();
    Trace("已清除登录帐号");
  }
}

void TestMain::FillRole() {
  const std::string uid = Text(DemoEnv::User().uid);
  // A uid "vx_1024" gives the role id "1024". A uid without digits, such as "abc", is used whole.
  const std::string digits = DemoUtil::PickNum(uid);
  _roleId->SetText(digits.empty() ? uid : digits);
  // Built from the role id line, so it must follow the line above.
  _roleName->SetText("角色" + _roleId->GetText());
  // The server id and level are filled only when empty, so typed values survive. The role id and
  // both names are written anew at each login.
  if (_serverId->GetText().empty()) _serverId->SetText("999");
  _serverName->SetText("测试服" + _serverId->GetText());
  if (_roleLevel->GetText().empty()) _roleLevel->SetText("1");
}

void TestMain::CheckLogin() {
  Trace("正在登录验证...");
  VXParam query;
  const VXUser& user = DemoEnv::User();
  // A field the account lacks is sent as empty text, not left out.
  query.put("name", user.name.value_or("")).put("uid", user.uid.value_or("")).put("ext", user.get("ext").value_or(""));
  // The reply may come after the page was destroyed, so the callback tests its reference before
  // using it.
  DemoUtil::Get(*this, query.FillUrl(LoginCheckUrl), [page = engine::Ref<TestMain>(this)](const std::optional<std::string>& body) {
    if (page) page->OnLoginChecked(body);
  });
}

void TestMain::OnLoginChecked(const std::optional<std::string>& body) {
  // No body means the request itself failed. The account then stays as the SDK gave it.
  if (!body) {
    Trace("验证结果 -> 失败: 登录验证请求失败");
    return;
  }
  Trace("登录验证返回 " + *body);
  // The answer is stored and passed to the SDK before it is judged, so a refusal reaches both as
  // well.
  DemoEnv::OauthText = *body;
  VXParam param;
  param.put("oauthData", *body);
  VXSDK::invoke("setOauthData", param);
  const OauthInfo info(*body);
  if (!info.isOauthSucc()) {
    Trace("验证结果 -> 失败: " + Text(info.msg));
    return;
  }
  // `content` is read only past the isOauthSucc check.
  Trace("验证结果 -> 成功: " + info.content->toJson());
  DemoEnv::User() = *info.content;
  VLog::logLoginFinish(Text(info.content->uid));
  // Runs a second time because the server's account has just replaced the one the lines were
  // filled from.
  FillRole();
}

// The flags name the role fields an event needs; the uid is checked for all events. With (true,
// false, true), no login and an empty level, it traces uid and roleLevel if serverId is set.
void TestMain::Warn(const std::string& api, bool serverId, bool roleId, bool roleLevel) const {
  const VXRole& role = DemoEnv::Role();
  const auto warn = [&api](const char* what) { Trace("调用 " + api + " -> 当前 " + what + " 为空"); };
  if (!DemoEnv::HasLogin()) warn("uid");
  if (serverId && Text(role.serverId).empty()) warn("serverId");
  if (roleId && Text(role.roleId).empty()) warn("roleId");
  if (roleLevel && Text(role.roleLevel).empty()) warn("roleLevel");
}

void TestMain::OnExitApp() {
  VXSDK::invoke("showExitDialog", Reply([this](int code, const auto&, const auto&) {
                  // Any other choice in the dialog leaves the app running.
                  if (code != ExitDialogCode::EXIT_APP) return;
                  // Quits only once "release" has answered, whatever its code, so the SDK can
                  // finish first.
                  VXSDK::invoke("release", Reply([](int, const auto&, const auto&) { engine::Application::Quit(); }));
                }));
}

void TestMain::OnDestroy() {
  // The observers trace into the pages' log: they go with the first page.
  VXInvoker::ObserveOnInvoke = nullptr;
  // Cleared without asking IsDebug, so the result does not depend on the mode at that moment.
  VXInvoker::ObserveOnCallback = nullptr;
  TestPage::OnDestroy();
}

}  // namespace sdk_demo
