/*
 * Fills three menu pages whose buttons call the SDK and write the outcome to the shared message
 * log. The platform page leads to the special-channel page, which leads to the 7162 page. SDK
 * replies arrive as a code, a message and data; the handlers here turn the codes they know into
 * log lines and ignore the rest. They capture no page pointer, since Trace is static, so they need
 * no Reply guard.
 */
#include "diagnostics/sdk_demo/test_platform_pages.h"

#include <map>

#include "publisher/special_api_7162jm.h"
#include "publisher/vx_code.h"
#include "publisher/vx_param.h"
#include "publisher/vx_sdk.h"
#include "publisher/vx_state_codes.h"

namespace sdk_demo {
namespace {

using Data = std::optional<std::string>;

// For the two show codes, data is read as a record with version and url; the other known codes map
// to a fixed text. A code in neither group logs nothing.
void TraceUpdate(int code, const Data& data) {
  using Code = UpdateStateCode;
  static const std::map<int, std::string> kTexts{
      {Code::NO_UPDATE, "无新版本"},
      {Code::START_NORMAL_UPDATE, "开始非强制更新"},
      {Code::START_FORCE_UPDATE, "开始强制更新"},
      {Code::CANCEL_NORMAL_UPDATE, "取消非强制更新，继续游戏"},
      {Code::CANCEL_FORCE_UPDATE, "取消强制更新，退出游戏"},
      {Code::DOWNLOAD_RETRY, "下载出现失败后，重试下载"},
      {Code::DOWNLOAD_SUCC, "下载成功"},
      {Code::DOWNLOAD_SUCC_BUT_VERIFY_FAIL, "下载成功，但Apk解析失败!"},
      {Code::DOWNLOAD_FAIL, "下载出现失败"},
      {Code::UPDATE_FAIL, "检查更新失败"},
  };
  if (code == Code::SHOW_NORMAL_UPDATE || code == Code::SHOW_FORCE_UPDATE) {
    const VXParam update(data.value_or(""));
    TestPage::Trace(std::string(code == Code::SHOW_FORCE_UPDATE ? "显示强制更新页面" : "显示非强制更新页面") +
                    " version: " + update.get("version").value_or("") + ", url: " + update.get("url").value_or(""));
  } else if (const auto text = kTexts.find(code); text != kTexts.end()) {
    TestPage::Trace(text->second);
  }
}

}  // namespace

void TestPlatformBase::OnInitPage() {
  SetTitle("平台其他接口");
  AddButton("检查更新", [] {
    VXParam param;
    VXSDK::invoke("checkUpdate", param, [](int code, const Data&, const Data& data) { TraceUpdate(code, data); });
  });
  // Prefers switchUser; where the SDK lacks it, a logout followed by a login takes its place, and
  // without either the log says so.
  AddButton("切换帐号", [] {
    if (VXSDK::isSupport("switchUser")) {
      VXSDK::invoke("switchUser");
    } else if (VXSDK::isSupport("logout")) {
      VXSDK::invoke("logout");
      VXSDK::invoke("login");
    } else {
      Trace("操作取消，不支持切换帐号功能");
    }
  });
  AddButton("注销", [] {
    if (VXSDK::isSupport("logout")) VXSDK::invoke("logout");
    else Trace("操作取消，不支持注销功能");
  });
  // Called on this page because Goto pushes the caller's own name for the way back.
  AddButton("特殊平台接口", [this] { Goto<TestPlatformSpecial>(); });
}

void TestPlatformSpecial::OnInitPage() {
  SetTitle("特殊平台接口");
  AddButton("7162静默版", [this] { Goto<TestSpecialApi7162jm>(); });
  // The other store channels' pages are not part of this build.
  Add<TestButtons>(std::vector<std::string>{"渠道A", "渠道B", "渠道C"}, [](int) {});
  Add<TestButtons>(std::vector<std::string>{"渠道D", "渠道E", "渠道F"}, [](int) {});
}

void TestSpecialApi7162jm::OnInitPage() {
  using Api = SpecialApi7162jm;
  // Shared by the buttons that open something: a failure is logged, other codes are silent.
  const auto opened = [](int code, const Data&, const Data&) {
    if (code == Api::CODE_FAILED) Trace("打开失败");
  };
  // Absent data and an absent key both end as empty text.
  const auto phone = [](const Data& data) { return VXParam(data.value_or("")).get(Api::PARAM_KEY_SENSELESS_GET_BINDINFO).value_or(""); };
  AddButton("检查渠道", [] { Trace(std::string("当前App") + (Api::Is7162jm() ? "是" : "不是") + "静默版"); });
  // The index follows the label order: 0 calls ShowOCS, 1 ShowWebUser, and 2 falls to the last
  // branch.
  Add<TestButtons>(std::vector<std::string>{"客服", "个人中心", "论坛"}, [opened](int index) {
    if (index == 0) Api::ShowOCS(opened);
    else if (index == 1) Api::ShowWebUser(opened);
    else Api::ShowWebBBS(opened);
  });
  Add<TestButtons>(std::vector<std::string>{"官网", "礼包", "圈子"}, [opened](int index) {
    if (index == 0) Api::ShowWebHome(opened);
    else if (index == 1) Api::ShowWebGift(opened);
    else Api::ShowSociety(opened);
  });
  Add<TestButtons>(std::vector<std::string>{"帐号设置", "绑定信息"}, [opened, phone](int index) {
    if (index == 0) {
      Api::ShowAccountSetting([opened, phone](int code, const Data& msg, const Data& data) {
        // Runs first so that a failure is still reported; the binding line is added just for the
        // bound code.
        opened(code, msg, data);
        if (code == Api::CODE_SUCCESS_SENSELESS_BINDED) Trace("帐号成功绑定手机： " + phone(data));
      });
      return;
    }
    Api::GetBindInfo([phone](int code, const Data& msg, const Data& data) {
      if (code == Api::CODE_FAILED) Trace("帐号绑定手机信息获取失败： " + msg.value_or(""));
      else if (code == Api::CODE_SUCCESS_SENSELESS_UNBIND) Trace("帐号没有绑定手机");
      else if (code == Api::CODE_SUCCESS_SENSELESS_BINDED) Trace("帐号已绑定手机： " + phone(data));
    });
  });
}

}  // namespace sdk_demo
