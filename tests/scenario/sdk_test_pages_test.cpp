// The SDK test pages in their own scene, played through the pointer and keys against the SDK's
// stand-in: the first page signs in and confirms the account with the demo server (over HTTPS,
// its session hidden in the log), and every page's buttons send their calls, as the stand-in's
// journal shows, and trace the replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sdk_demo_scene.h"
#include "core/singleton.h"
#include "diagnostics/sdk_demo/demo_env.h"
#include "diagnostics/sdk_demo/test_page.h"
#include "diagnostics/sdk_demo/test_storage.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/device/device_settings.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/imgui/gui.h"
#include "platform/input/scripted_input.h"
#include "platform/json/json.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"
#include "publisher/special_api_7162jm.h"

namespace scenario {
namespace {

using sdk_demo::DemoEnv;
using sdk_demo::TestPage;

// Plays the demo scene in a headless engine and checks it through two growing records: the
// device's journal of calls and the lines in TestPage::messages. Open must run before any click,
// because widgets are looked up in what the last frame drew. A check of one button notes the
// length of a record, clicks, runs some frames and then looks only past that length, so that
// earlier replies can't satisfy it. Home brings the scene back to the first page, which lets one
// test walk many pages in a single scene.
class SdkTestPages : public ::testing::Test {
 protected:
  // The page stack, the page cache, the log, the login and _vxpidraw are static and would carry
  // over from the test before, so each test empties them. The engine and input members are built
  // before this body runs, so the game object created here already has an engine to live in.
  SdkTestPages() {
    TestPage::_pageStack.clear();
    TestPage::_pageCache.clear();
    TestPage::messages.clear();
    sdk_demo::TestStorage::Reload();
    DemoEnv::ClearLogin();
    SpecialApiUtil::_vxpidraw.clear();
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->developmentMode = true;
    app::RegisterSdkDemoScene();
  }

  // Waits for the verdict's prefix, which matches a success and a refusal alike, so a test that
  // needs a success must check for it itself. A failed ASSERT in this helper leaves only the
  // helper, and the calling test goes on.
  void Open() {
    engine::SceneManager::LoadScene(app::kSdkDemoScene);
    ASSERT_TRUE(engine.RunUntil([] { return Traced("验证结果 -> "); }, 5)) << "the login is confirmed or refused";
    engine.RunFrames(3);  // the font holds what the page shows, then the layout settles
  }

  [[nodiscard]] engine::PublisherSdkDevice& device() const {
    return engine::Engine::current().Service<engine::PublisherSdkDevice>();
  }
  /// The APIs invoked since the journal held `from` calls.
  [[nodiscard]] std::vector<std::string> InvokedSince(size_t from) const {
    // `from` counts journal entries of every operation, not just invocations, so callers pass the
    // journal's size. Entries other than "invoke" are passed over, and an index at or past the end
    // gives an empty list.
    std::vector<std::string> apis;
    const auto& journal = device().journal();
    for (size_t n = from; n < journal.size(); ++n) {
      if (journal[n].operation == "invoke") apis.push_back(journal[n].api);
    }
    return apis;
  }
  // Matches any part of a message's text. `from` is an index into the messages; left at 0, it
  // searches the whole log, including what the sign-in wrote.
  static bool Traced(const std::string& text, size_t from = 0) {
    for (size_t n = from; n < TestPage::messages.size(); ++n) {
      if (TestPage::messages[n].text.find(text) != std::string::npos) return true;
    }
    return false;
  }

  /// The widget the last frame showed with that text (a field: the one after that label).
  const engine::Gui::DrawnItem* Find(const std::string& text) const {
    // The text must match whole, and the first fit in drawing order wins. A label directly
    // followed by a text field gives the field. Any other label is passed over and the search goes
    // on, so a button with the same text as a heading above it is still found.
    const auto& items = engine::Gui::DrawnItems();
    for (size_t n = 0; n < items.size(); ++n) {
      if (items[n].text != text) continue;
      if (items[n].kind == engine::Gui::ItemKind::Label && n + 1 < items.size() &&
          items[n + 1].kind == engine::Gui::ItemKind::TextField)
        return &items[n + 1];
      if (items[n].kind != engine::Gui::ItemKind::Label) return &items[n];
    }
    return nullptr;
  }
  // Reads the widget's rectangle before any frame runs, since the pointer from Find belongs to the
  // list of the last frame.
  void Click(const std::string& text) {
    const engine::Gui::DrawnItem* item = Find(text);
    ASSERT_NE(item, nullptr) << "no \"" << text << "\" on the page";
    input.PressPointer(item->rect.center());
    // The press gets a frame of its own, so the interface sees the button down before it sees it
    // released. The frames after the release let a newly opened page be drawn, which the next Find
    // relies on.
    engine.RunFrames(1);
    input.ReleasePointer();
    engine.RunFrames(3);
  }
  // The pages draw a field's label with a space on either side and Find compares whole texts, so
  // "api名称" is looked up as " api名称 ". The click gives that field the focus, and the typed text
  // goes there.
  void Type(const std::string& label, const std::u32string& text) {
    Click(" " + label + " ");
    input.TypeText(text);
    engine.RunFrames(2);
  }
  /// Back to the first page, by Escape.
  void Home() {
    // At most eight presses, so a page that doesn't close on Escape fails the assertion below
    // instead of looping forever. With the stack already empty no key is pressed.
    for (int n = 0; n < 8 && !TestPage::_pageStack.empty(); ++n) {
      input.PressKey(engine::KeyCode::Escape);
      engine.RunFrames(1);
      input.ReleaseKey(engine::KeyCode::Escape);
      engine.RunFrames(3);
    }
    ASSERT_TRUE(TestPage::_pageStack.empty());
  }
  /// A picture where the pages' test files lie.
  static void PutTestFile(const std::string& name) {
    // The bytes are PNG whatever the name says: "1.jpg" and "t1.pcm" both hold this picture. Its
    // width of 4 is what the upload test later expects of the picture in the log.
    engine::Texture2D picture(4, 4);
    picture.Fill({200, 40, 40, 255});
    ASSERT_TRUE(engine::File::WriteAllBytes(DemoEnv::GetTestFilePath(name), picture.EncodeToPNG()));
  }

  // Declared before the input, so it is built first and destroyed last.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
};

TEST_F(SdkTestPages, TheFirstPageSignsInAndConfirmsTheAccountWithTheDemoServer) {
  Open();
  const std::vector<std::string> start = InvokedSince(0);
  const std::vector<std::string> expected{"setCallbackInitState", "setCallbackLoginState", "login", "setOauthData",
                                          "logLoginFinish"};
  // Only the presence of each call is checked here; their order and any further calls are left
  // open.
  for (const std::string& api : expected) EXPECT_NE(std::ranges::find(start, api), start.end()) << api;
  EXPECT_TRUE(Traced("验证结果 -> 成功"));
  const engine::DeviceAccount& account = engine::Device::Settings().account;
  EXPECT_EQ(DemoEnv::User().uid, account.uid);
  EXPECT_EQ(DemoEnv::Role().roleId, "100001") << "the uid's digits";
  EXPECT_EQ(DemoEnv::Role().serverId, "999");
  EXPECT_EQ(DemoEnv::Role().serverName, "测试服999");
  EXPECT_TRUE(Traced("调用setOauthData {\"oauthData\":\"***\"")) << "the authorisation is hidden";
  // The masked trace above covers one line; this loop makes sure that no other line of the log
  // gives the session away.
  for (const auto& message : TestPage::messages) {
    EXPECT_EQ(message.text.find(account.ext), std::string::npos) << "the session shows: " << message.text;
  }
  // The parameter is JSON that carries the server's answer as a string, so the inner quotes are
  // escaped. The raw literal therefore searches for the backslashes too.
  const std::string oauth = device().Calls("setOauthData").at(0).param;
  EXPECT_NE(oauth.find(R"({\"code\":1)"), std::string::npos) << "the demo server's answer went to the SDK: " << oauth;
}

TEST_F(SdkTestPages, EveryPagesButtonsSendTheirCallsAndTraceTheReplies) {
  Open();
  PutTestFile("1.jpg");
  PutTestFile("t1.pcm");
  struct Case {
    std::vector<std::string> path;  // the buttons that lead to the page
    std::string button;
    // Compared as a whole list, so an extra, missing or repeated call fails the case. The picture
    // composition, for example, must ask for the storage root exactly twice before
    // createShareImage.
    std::vector<std::string> apis;  // invoked, in this order
    std::string trace;              // shown in the log afterwards
  };
  const std::vector<std::string> platform{"平台其他接口"};
  const std::vector<std::string> channel{"平台其他接口", "特殊平台接口", "7162静默版"};
  const std::vector<std::string> shareEvent{"功能接口", "运营分享活动"};
  const std::vector<std::string> shareTo{"功能接口", "分享到第三方平台"};
  const std::vector<std::string> image{"功能接口", "图片上传和审核"};
  const std::vector<std::string> voice{"功能接口", "语音转换和上传"};
  const std::vector<std::string> location{"插件接口", "腾讯定位插件"};
  // The cases share one scene and one login and run in this order. The logout stands last because
  // it clears the account that the cases before it run with.
  const std::vector<Case> cases{
      {{}, "获取平台设备信息", {"getPlatformInfo", "getDeviceInfo"}, "getDeviceInfo: {\"deviceId\""},
      {{}, "登录完成日志", {"logLoginFinish"}, ""},
      {{}, "选服日志", {"logSelectServer"}, ""},
      {{}, "创角日志", {"logCreateRole"}, ""},
      {{}, "角色等级日志", {"logRoleLevel"}, ""},
      {{}, "进入游戏日志", {"logEnterGame"}, ""},
      {platform, "检查更新", {"checkUpdate"}, "无新版本"},
      {platform, "切换帐号", {"switchUser", "setOauthData", "logLoginFinish"}, "验证结果 -> 成功"},
      {channel, "检查渠道", {"getPlatformInfo"}, "当前App不是静默版"},
      {channel, "客服", {"7162AssiSupportFunc"}, ""},
      {{"功能接口"}, "手机是否为刘海屏", {"hasCutout"}, "手机是否为刘海屏：否"},
      {{"功能接口", "自定义日志采集"}, "发送测试日志", {"tlog"}, "调用tlog {\"code\":\"7999\""},
      {{"功能接口", "自定义日志采集"}, "打开调试模式", {"tlogSetDebug"}, ""},
      {shareEvent, "加载分享配置", {"loadShareConfig"}, "loadShareConfig返回 1"},
      {shareEvent, "合成炫耀图", {"getStorageRoot", "getStorageRoot", "createShareImage"}, "createShareImage返回 1"},
      {shareEvent, "合成文字图片", {"getStorageRoot", "getStorageRoot", "getStorageRoot", "mergeTextToImage"}, ""},
      {shareEvent, "获取分享链接", {"getShareUrl"}, "url: https://share.invalid/getShareUrl"},
      {shareEvent, "获取砍价配置", {"getStorageRoot", "getSharePriceConfig"}, ""},
      {shareEvent, "砍价操作", {"opSharePrice"}, ""},
      {shareEvent, "邀请好友", {"getInviteUrl"}, "url: https://share.invalid/getInviteUrl"},
      {shareEvent, "邀请组队", {"getInviteUrl"}, ""},
      {shareEvent, "获取拼图链接", {"getPuzzleUrl"}, "url: https://share.invalid/getPuzzleUrl"},
      {shareEvent, "上传预约码", {"upFCode"}, ""},
      {shareTo, "获取支持的分享列表", {"getShareToSupportList"}, "支持的分享列表: wechat_friends"},
      {shareTo, "分享文本", {"shareToList"}, "分享成功"},
      {shareTo, "分享链接", {"shareToList"}, "分享成功"},
      {shareTo, "分享本地图片", {"shareToList"}, "分享成功"},
      {shareTo, "分享图文", {"shareToList"}, "分享成功"},
      {shareTo, "浏览", {"pickImageFromLocal"}, "pickImageFromLocal返回 -2"},
      {image, "图片上传", {"uploadImage"}, "https://images.invalid/1.jpg"},
      {image, "查询审核", {"checkImage"}, "图片审核通过"},
      {voice, "pcm转mp3", {"pcmToMp3"}, "转换失败 fail"},
      {voice, "pcm转mp3高级", {"pcmToMp3Adv"}, "转换失败 fail"},
      {voice, "语音上传", {"uploadVoice"}, "上传成功 desktop-"},
      {voice, "语音下载", {"downloadVoice"}, "下载失败 fail"},
      {voice, "浏览pcm文件", {"pickFileFromLocal"}, "pickFileFromLocal返回: -2"},
      {location, "开始获取定位", {"tenloc_registerLocationListener"}, "level: 4"},
      {location, "取消定位监听", {"tenloc_unregisterLocationListener"}, ""},
      {{"插件接口", "7162视频活动页插件"}, "打开视频活动页", {"showPopPage"}, "showPopPage返回 1"},
      {platform, "注销", {"logout"}, "已清除登录帐号"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Home();
    for (const std::string& step : c.path) Click(step);
    // Both lengths are taken after the path has been walked, so calls and traces made by opening
    // the pages don't count towards the button.
    const size_t calls = device().journal().size();
    const size_t traces = TestPage::messages.size();
    Click(c.button);
    engine.RunFrames(10);  // the replies, and a check with the demo server
    EXPECT_EQ(InvokedSince(calls), c.apis);
    // A case with an empty trace checks its calls only.
    if (!c.trace.empty()) {
      EXPECT_TRUE(Traced(c.trace, traces)) << "no trace \"" << c.trace << "\"";
    }
  }
}

TEST_F(SdkTestPages, EachReplyCodeTracesItsMeaning) {
  Open();
  PutTestFile("1.jpg");
  PutTestFile("t1.pcm");
  struct Case {
    std::vector<std::string> path;
    std::string button;
    std::string api;  // scripted to answer with `code` and `data`
    int code;
    std::string data;
    std::string trace;
  };
  const std::vector<std::string> platform{"平台其他接口"};
  const std::vector<std::string> channel{"平台其他接口", "特殊平台接口", "7162静默版"};
  const std::vector<std::string> shareTo{"功能接口", "分享到第三方平台"};
  const std::vector<std::string> image{"功能接口", "图片上传和审核"};
  const std::vector<std::string> voice{"功能接口", "语音转换和上传"};
  // Some replies differ only in their data. Both checkImage cases answer with code 1, but state
  // "-3" traces a timeout worth retrying, while "7" ends as an unknown error.
  const std::vector<Case> cases{
      {platform, "检查更新", "checkUpdate", 3, R"({"version":"2.0","url":"https://update.invalid/a"})",
       "显示非强制更新页面 version: 2.0, url: https://update.invalid/a"},
      {platform, "检查更新", "checkUpdate", 4, R"({"version":"3.0","url":"u"})", "显示强制更新页面 version: 3.0"},
      {platform, "检查更新", "checkUpdate", -7, "", "下载成功，但Apk解析失败!"},
      {platform, "检查更新", "checkUpdate", 9, "", "下载出现失败后，重试下载"},
      {channel, "客服", "7162AssiSupportFunc", -1, "", "打开失败"},
      {channel, "绑定信息", "7162SenselessGetBindInfo", 5, R"({"7162_param_get_bindinfo":"138"})", "帐号已绑定手机： 138"},
      {channel, "绑定信息", "7162SenselessGetBindInfo", 4, "", "帐号没有绑定手机"},
      {channel, "帐号设置", "7162SenselessAccountSetFunc", 5, R"({"7162_param_get_bindinfo":"139"})", "帐号成功绑定手机： 139"},
      {shareTo, "分享文本", "shareToList", 5, R"({"shareTo":"qq_friends"})", "点击分享到 qq_friends"},
      {shareTo, "分享链接", "shareToList", 4, "", "取消分享对话框"},
      {shareTo, "分享图文", "shareToList", -2, "", "分享取消"},
      {image, "查询审核", "checkImage", 1, R"({"state":"-3"})", "图片查询超时，需要再尝试"},
      {image, "查询审核", "checkImage", 1, R"({"state":"7"})", "图片查询超时失败：未知错误"},
      {voice, "pcm转mp3", "pcmToMp3", 1, "", "转换成功 "},
      {voice, "语音上传", "uploadVoice", -1, "", "上传失败 fail"},
      {voice, "语音上传", "uploadVoice", 1, R"({"vcode":"v9"})", "上传成功 v9"},
      {voice, "语音下载", "downloadVoice", 1, "", "下载成功 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button + " " + std::to_string(c.code));
    engine::SdkReplyScript script;
    script.code = c.code;
    // Empty data keeps the script's default and skips the parser. Other data must be valid JSON,
    // since the parsed result is dereferenced at once.
    if (!c.data.empty()) script.data = *engine::JsonText::Parse(c.data);
    // Set before the pages are opened, so the scripted answer is in place by the time the button
    // is pressed.
    device().scripts[c.api] = script;
    Home();
    for (const std::string& step : c.path) Click(step);
    const size_t traces = TestPage::messages.size();
    Click(c.button);
    engine.RunFrames(10);
    EXPECT_TRUE(Traced(c.trace, traces)) << "no trace \"" << c.trace << "\"";
    // Scripts are kept by API name, so this one would go on answering later calls of the same API.
    // The check above is an EXPECT, which lets a failed case still reach this line.
    device().scripts.erase(c.api);
  }
}

TEST_F(SdkTestPages, AnUploadedPictureShowsInTheLogAndTheShareListCanBeLeftForOneApp) {
  Open();
  PutTestFile("1.jpg");
  Click("功能接口");
  Click("图片上传和审核");
  Click("图片上传");
  engine.RunFrames(10);
  // Calling back() on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(TestPage::messages.empty());
  // The picture must hang on the newest message, so anything traced after it within those frames
  // would fail this.
  ASSERT_NE(TestPage::messages.back().image, nullptr) << "the picture the server serves";
  EXPECT_EQ(TestPage::messages.back().image->width(), 4);
  Home();
  Click("功能接口");
  Click("分享到第三方平台");
  // This click changes how the page shares: the same text button that sends shareToList in the
  // table of calls now sends shareTo, with a single app named in its parameter.
  Click("分享到列表");
  const size_t calls = device().journal().size();
  Click("分享文本");
  engine.RunFrames(5);
  EXPECT_EQ(InvokedSince(calls), std::vector<std::string>{"shareTo"});
  EXPECT_NE(device().Calls("shareTo").at(0).param.find("\"shareTo\":\"wechat_friends\""), std::string::npos);
}

TEST_F(SdkTestPages, CallsTypedByHandAndTheWayOut) {
  Open();
  Click("自定义调用");
  // Taken anew before each click under test, so that every check sees only its own calls.
  size_t calls = device().journal().size();
  // Pressed while the name field is still empty: the page refuses, and nothing reaches the SDK.
  Click("调用 invoke");
  EXPECT_TRUE(InvokedSince(calls).empty());
  EXPECT_TRUE(Traced("api名称为空，操作取消"));
  Type("api名称", U"getDeviceInfo");
  Type("参数key1", U"k");
  Type("参数value1", U"v");
  calls = device().journal().size();
  Click("调用 invoke");
  engine.RunFrames(5);
  EXPECT_EQ(InvokedSince(calls), std::vector<std::string>{"getDeviceInfo"});
  // The last such call is the one typed here. The first key and value fields arrive as one member
  // of the parameter, "k":"v".
  EXPECT_NE(device().Calls("getDeviceInfo").back().param.find("\"k\":\"v\""), std::string::npos);
  EXPECT_TRUE(Traced("getDeviceInfo返回 1, succ, {"));
  // The page's own button empties the stack just as Escape does in Home.
  Click("返回");
  EXPECT_TRUE(TestPage::_pageStack.empty());
  calls = device().journal().size();
  Click("退出");
  engine.RunFrames(5);
  // The order matters: the dialog is answered before the SDK is released. The extra parentheses
  // keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(InvokedSince(calls), (std::vector<std::string>{"showExitDialog", "release"}));
  EXPECT_TRUE(engine.quitRequested()) << "the SDK's exit dialog was confirmed";
}

}  // namespace
}  // namespace scenario
