// The SDK test pages' frame: pages reached through the stack and kept, the first page's exit
// when the stack is empty, and a remembered line that announces a new text once.
#include "diagnostics/sdk_demo/test_page.h"

#include <gtest/gtest.h>

#include "diagnostics/sdk_demo/test_storage.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/scripted_input.h"
#include "platform/testing/headless_engine.h"

namespace {

using sdk_demo::TestLine;
using sdk_demo::TestPage;
using sdk_demo::TestStorage;

class FirstPage : public engine::Cloneable<FirstPage, TestPage> {
 public:
  static constexpr const char* kPageName = "FirstPage";
  std::string PageName() const override { return kPageName; }
  int exits = 0;

 protected:
  void OnInitPage() override { SetTitle("首页"); }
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
    first = engine::GameObject::Create("TestMain")->AddComponent<FirstPage>();
    engine.RunFrames(1);
  }
  engine::HeadlessEngine engine;
  engine::ScriptedInput input;
  FirstPage* first = nullptr;
};

TEST_F(TestPages, BackOnTheFirstPageExitsAndAVisitedPageIsKept) {
  first->Back();
  EXPECT_EQ(first->exits, 1);
  first->Goto<SecondPage>();
  engine.RunFrames(1);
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
  EXPECT_EQ(second->inits, 1);
  EXPECT_EQ(first->exits, 1);
}

TEST_F(TestPages, AnUnknownPageIsRefused) {
  engine::LogCapture log;
  first->Goto("NoSuchPage");
  EXPECT_TRUE(log.Contains("Goto(NoSuchPage) cancel: NoSuchPage Is Not Sub Class Of Component"));
  EXPECT_TRUE(TestPage::_pageStack.empty());
}

TEST_F(TestPages, ALineSetTwiceToOneTextStoresAndNotifiesOnce) {
  TestLine line("roleId", "角色等级日志", nullptr);
  int changes = 0;
  line.OnTextChange = [&](const std::string&) { ++changes; };
  line.SetText("42");
  line.SetText("42");
  EXPECT_EQ(changes, 1);
  TestStorage::Reload();
  EXPECT_EQ(TestLine("roleId", "角色等级日志", nullptr).GetText(), "42") << "remembered across launches";
  EXPECT_EQ(TestLine("serverId", "999", "登录完成日志", nullptr).GetText(), "999") << "the default when nothing is stored";
}

TEST_F(TestPages, TracesAreStampedAndLogged) {
  engine::LogCapture log;
  TestPage::Trace("");
  TestPage::Trace("login返回 1, succ");
  ASSERT_EQ(TestPage::messages.size(), 1u);
  EXPECT_EQ(TestPage::messages[0].substr(0, 1), "[");
  EXPECT_EQ(TestPage::messages[0].substr(15), "login返回 1, succ");
  EXPECT_TRUE(log.Contains("login返回 1, succ"));
}

}  // namespace
