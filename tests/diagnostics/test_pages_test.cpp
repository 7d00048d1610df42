// The SDK test pages' frame: pages reached through the stack and kept, the first page's exit
// when the stack is empty, a remembered line that announces a new text once, nothing at all
// outside development mode; and the pages' helpers: test paths, URL texts and hidden secrets.
#include "diagnostics/sdk_demo/test_page.h"

#include <gtest/gtest.h>

#include "core/singleton.h"
#include "diagnostics/sdk_demo/demo_env.h"
#include "diagnostics/sdk_demo/demo_util.h"
#include "diagnostics/sdk_demo/test_storage.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/device/native_bridge.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/imgui/gui.h"
#include "platform/core/log.h"
#include "platform/input/scripted_input.h"
#include "platform/testing/headless_engine.h"
#include "publisher/vx_sdk.h"

namespace {

using sdk_demo::DemoEnv;
using sdk_demo::DemoUtil;
using sdk_demo::TestLine;
using sdk_demo::TestPage;
using sdk_demo::TestStorage;

// Opens small pages in a headless engine and checks how TestPage moves between them, what lines
// and traces keep, and what the helpers return. The page stack, the cache and the messages are
// static and outlive a test, so the fixture clears them before each one. It also registers
// SecondPage and switches development mode on, which must happen before a page opens. FirstPage
// counts exits and SecondPage counts set-ups, which shows whether Back left the application and
// whether a page was set up twice.
class FirstPage : public engine::Cloneable<FirstPage, TestPage> {
 public:
  static constexpr const char* kPageName = "FirstPage";
  std::string PageName() const override { return kPageName; }
  int exits = 0;

 protected:
  void OnInitPage() override {
    SetTitle("首页");
    // The callback does nothing; the call matters because it leaves an entry in the device's
    // journal, which a test below counts.
    VXSDK::invoke("setCallbackInitState", [](int, const auto&, const auto&) {});
  }
  void OnExitApp() override { ++exits; }
};

class SecondPage : public engine::Cloneable<SecondPage, TestPage> {
 public:
  static constexpr const char* kPageName = "SecondPage";
  std::string PageName() const override { return kPageName; }
  int inits = 0;

 protected:
  void OnInitPage() override { ++inits; }
};

class TestPages : public ::testing::Test {
 protected:
  TestPages() {
    TestPage::_pageStack.clear();
    TestPage::_pageCache.clear();
    TestPage::messages.clear();
    TestStorage::Reload();
    TestPage::Register<SecondPage>();
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->developmentMode = true;
  }
  void OpenFirstPage() {
    first = engine::GameObject::Create("TestMain")->AddComponent<FirstPage>();
    engine.RunFrames(3);  // the font holds the page's characters, then the layout settles
  }
  engine::HeadlessEngine engine;
  engine::ScriptedInput input;
  FirstPage* first = nullptr;
};

TEST_F(TestPages, BackOnTheFirstPageExitsAndAVisitedPageIsKept) {
  OpenFirstPage();
  // Nothing is on the stack, so Back ends in OnExitApp. The count is still 1 at the end of the
  // test, because the later way back had a page to return to.
  first->Back();
  EXPECT_EQ(first->exits, 1);
  first->Goto<SecondPage>();
  engine.RunFrames(1);
  // The new page is a component on the first page's own game object, so the hidden and the shown
  // page sit side by side there.
  auto* second = first->gameObject().GetComponent<SecondPage>();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first->isShown());
  EXPECT_TRUE(second->isShown());
  input.PressKey(engine::KeyCode::Escape);  // the player's way back
  engine.RunFrames(1);
  input.ReleaseKey(engine::KeyCode::Escape);
  EXPECT_TRUE(first->isShown());
  EXPECT_FALSE(second->isShown());
  first->Goto<SecondPage>();
  engine.RunFrames(1);
  EXPECT_EQ(first->gameObject().GetComponents<SecondPage>().size(), 1u) << "the same page object again";
  // OnInitPage ran on the first visit only, so what a page sets up there is not set up again on a
  // return.
  EXPECT_EQ(second->inits, 1);
  EXPECT_EQ(first->exits, 1);
}

TEST_F(TestPages, AnUnknownPageIsRefused) {
  OpenFirstPage();
  engine::LogCapture log;
  first->Goto("NoSuchPage");
  EXPECT_TRUE(log.Contains("Goto(NoSuchPage) cancel: NoSuchPage Is Not Sub Class Of Component"));
  // A refused name must leave nothing on the stack, or the next Back would look for a page to
  // return to instead of exiting.
  EXPECT_TRUE(TestPage::_pageStack.empty());
}

TEST_F(TestPages, ALineSetTwiceToOneTextStoresAndNotifiesOnce) {
  TestLine line("roleId", "角色等级日志", nullptr);
  int changes = 0;
  line.OnTextChange = [&](const std::string&) { ++changes; };
  line.SetText("42");
  line.SetText("42");
  EXPECT_EQ(changes, 1);
  // Reading the store again stands in for a new launch; a new line with the same key must then
  // find 42.
  TestStorage::Reload();
  EXPECT_EQ(TestLine("roleId", "角色等级日志", nullptr).GetText(), "42") << "remembered across launches";
  // This longer form takes the default as its second argument.
  EXPECT_EQ(TestLine("serverId", "999", "登录完成日志", nullptr).GetText(), "999") << "the default when nothing is stored";
}

TEST_F(TestPages, TracesAreStampedAndLogged) {
  engine::LogCapture log;
  TestPage::Trace("");
  // An empty text adds no message, which is why the count below is one and not two.
  TestPage::Trace("login返回 1, succ");
  ASSERT_EQ(TestPage::messages.size(), 1u);
  EXPECT_EQ(TestPage::messages[0].text.substr(0, 1), "[");
  // The stamp takes up the first 15 characters, its opening bracket included, and the text follows
  // unchanged.
  EXPECT_EQ(TestPage::messages[0].text.substr(15), "login返回 1, succ");
  EXPECT_TRUE(log.Contains("login返回 1, succ"));
}

TEST_F(TestPages, OutsideDevelopmentModeThePagesNeitherDrawNorCall) {
  // The mode is switched off before the page exists, so that its opening frames already run
  // without it.
  Singleton::Instance->developmentMode = false;
  OpenFirstPage();
  EXPECT_TRUE(engine::Gui::DrawnItems().empty());
  EXPECT_TRUE(engine::Engine::current().Service<engine::PublisherSdkDevice>().journal().empty());
  Singleton::Instance->developmentMode = true;
  // This adds another first page beside the earlier one, and the journal must still show a single
  // call for the two together.
  OpenFirstPage();
  EXPECT_FALSE(engine::Gui::DrawnItems().empty());
  EXPECT_EQ(engine::Engine::current().Service<engine::PublisherSdkDevice>().Calls("setCallbackInitState").size(), 1u);
}

TEST_F(TestPages, TestPathsLieUnderThePhonesStorageRootOrTheFallbackWhenItNamesNone) {
  EXPECT_EQ(DemoEnv::GetTestFilePath("1.jpg"), engine::Application::persistentDataPath().string() + "/test/1.jpg");
  // With the SDK's class marked as missing, the phone can name no storage root, so the same call
  // now gives the fixed path.
  engine::NativeBridge::State().missingClasses.insert(std::string(engine::PublisherSdkDevice::kClassName));
  EXPECT_EQ(DemoEnv::GetTestFilePath("1.jpg"), "/mnt/sdcard/test/1.jpg");
}

TEST_F(TestPages, UrlTextsAndDigits) {
  EXPECT_EQ(DemoUtil::UrlEncode(""), "");
  // Every byte is encoded, plain letters too, in lower-case hex: a becomes %61, and 测, three bytes
  // in UTF-8, becomes %e6%b5%8b.
  EXPECT_EQ(DemoUtil::UrlEncode("a b/测"), "%61%20%62%2f%e6%b5%8b");
  // Letters, signs and spaces drop out and the digits join as text, so 100 and 001 give 100001
  // with the inner zeros kept.
  EXPECT_EQ(DemoUtil::PickNum("u-100 001x"), "100001");
}

TEST_F(TestPages, SessionAndAuthorisationTextsAreHiddenInTracesAndLogs) {
  struct Case {
    std::string text, masked;
  };
  // The hidden values come as a JSON field, as a field inside escaped JSON, and as a URL
  // parameter. In the first case the escaped quotes within oauthData must not end the value, so
  // the whole of it goes and _id_ stays. In the last, next and extra only resemble ext and are
  // left alone.
  const std::vector<Case> cases{
      {R"(调用setOauthData {"oauthData":"{\"code\":1}","_id_":"7"})", R"(调用setOauthData {"oauthData":"***","_id_":"7"})"},
      {R"({"uid":"1","ext":"s3cret","name":"n"})", R"({"uid":"1","ext":"***","name":"n"})"},
      {R"({"data":"{\"uid\":\"1\",\"ext\":\"s3cret\"}"})", R"({"data":"{\"uid\":\"1\",\"ext\":\"***\"}"})"},
      {"get https://sdk-demo.invalid/sdk/api/login.php?name=n&uid=1&ext=s3cret", "get https://sdk-demo.invalid/sdk/api/login.php?name=n&uid=1&ext=***"},
      {"next=1&extra=2", "next=1&extra=2"},
  };
  for (const Case& c : cases) EXPECT_EQ(DemoUtil::MaskSecrets(c.text), c.masked) << c.text;
  engine::LogCapture log;
  // Trace does the masking itself, so both the kept message and the log line carry the stars.
  TestPage::Trace(cases[1].text);
  EXPECT_EQ(TestPage::messages.back().text.substr(15), cases[1].masked);
  EXPECT_FALSE(log.Contains("s3cret"));
}

}  // namespace
