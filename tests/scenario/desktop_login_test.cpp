// The game as the binary starts it, with its default settings: the boot scene, the splash and
// the title; the player ticks the agreement and presses login, the SDK's stand-in signs its
// account in, the game server's stand-in confirms it, and the title hands over to its entry
// buttons, which work. A failed login brings the login button back; an SDK that did not start
// is started again by the network-error panel's retry, which then logs in. Switching account in
// the options logs the SDK out and brings the login panel back, which logs the next account in.
// The panel's channel buttons reach the SDK's pages, its notice board (whose unread marker
// follows the SDK) and customer support; the chat group and the forum belong to the community
// platform's own build.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/first_scene.h"
#include "app/title_scene.h"
#include "core/langauge_manager.h"
#include "core/single_ui.h"
#include "core/singleton.h"
#include "frontend/confirm.h"
#include "frontend/menu_manager.h"
#include "frontend/new_character_selector.h"
#include "frontend/options.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/core/scene_manager.h"
#include "platform/core/source_tree.h"
#include "platform/device/customer_support_device.h"
#include "platform/device/device_settings.h"
#include "platform/device/game_server_device.h"
#include "platform/device/native_bridge.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/input/scripted_input.h"
#include "platform/json/json.h"
#include "platform/storage/player_prefs.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "presentation/scene_loader.h"
#include "publisher/game_entry.h"
#include "publisher/login_manager.h"
#include "publisher/procedure_component.h"
#include "publisher/procedures.h"
#include "publisher/sdk_runtime_data.h"
#include "title_steps.h"

namespace scenario {
namespace {

class DesktopLogin : public ::testing::Test, public TitleSteps<DesktopLogin> {
  friend TitleSteps<DesktopLogin>;

 protected:
  DesktopLogin() { SingleUI::windows().lastTimeOpened = -1; }

  static engine::PublisherSdkDevice& Sdk() { return engine::Engine::current().Service<engine::PublisherSdkDevice>(); }
  /// The pages the SDK was asked to open ("Zorvhub_openPageDetail"), by their "biz".
  static std::vector<std::string> PagesOpened() {
    std::vector<std::string> pages;
    for (const auto& call : Sdk().Calls("Zorvhub_openPageDetail")) {
      pages.push_back(engine::JsonText::Parse(call.param).value_or(nullptr).value("biz", ""));
    }
    return pages;
  }

  /// As the binary starts: the global state, the boot scene, the splash, the title's login panel.
  void OpenLoginPanel() {
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
    engine::SceneManager::LoadScene(app::kFirstScene);
    ASSERT_TRUE(engine.RunUntil(
        [] { return InScene(app::kTitleScene) && Shown("LoginPanel"); }, 30))
        << "the splash hands over to the title's login panel";
  }
  void Agree() {
    Click(Find("Agree"));
    ASSERT_TRUE(Find("Agree").GetComponent<engine::Toggle>()->isOn());
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  engine::ScriptedInput input;
};

TEST_F(DesktopLogin, TheAgreementAndTheLoginButtonLogTheDevicesAccountIntoTheTitle) {
  OpenLoginPanel();
  ASSERT_TRUE(engine.RunUntil([] { return In<GameMain::Procedure::ProcedureMainMenu>(); }, 10)) << "the SDK started";
  Agree();
  Click(Find("Login"));
  ASSERT_TRUE(engine.RunUntil([] { return In<ProcedureNormal>(); }, 20)) << "the game server confirmed the login";

  const engine::DeviceAccount& account = engine::Device::Settings().account;
  EXPECT_EQ(SDKRuntimeData::id, account.uid);
  EXPECT_EQ(SDKRuntimeData::UserNick, account.name);
  const auto& checks = engine::Device::GameServer().journal();
  ASSERT_EQ(checks.size(), 1U) << "one login check";
  EXPECT_EQ(engine::JsonText::Parse(checks[0].body.value_or("")).value_or(nullptr)["uid"], account.uid);

  engine.RunSeconds(0.6f);
  EXPECT_TRUE(Shown("Entries")) << "the hand-over to the entry buttons";
  EXPECT_FALSE(Shown("LoginPanel"));
  EXPECT_FALSE(Shown("Mask"));
  ASSERT_TRUE(Shown("StartGameQuickly"));
  Click(Find("QuickRun"));
  EXPECT_NE(engine::FindObjectOfType<NewCharacterSelector>(), nullptr) << "the entry buttons work";
}

TEST_F(DesktopLogin, ALoginTheSdkReportsFailedBringsTheLoginButtonBack) {
  Sdk().scripts["login"] = {.code = -1};
  OpenLoginPanel();
  Agree();
  Click(Find("Login"));
  ASSERT_TRUE(engine.RunUntil([] { return !Sdk().Calls("login").empty(); }, 10));
  engine.RunFrames(4);
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureMainMenu>()) << "back to waiting for the login button";
  EXPECT_FALSE(Shown("Mask")) << "the login mask closed without success";
  EXPECT_TRUE(Shown("Login")) << "the login button is back";
  EXPECT_TRUE(SDKRuntimeData::id.empty());

  Sdk().scripts.erase("login");
  Click(Find("Login"));
  ASSERT_TRUE(engine.RunUntil([] { return In<ProcedureNormal>(); }, 20)) << "the next login passes";
}

TEST_F(DesktopLogin, TheNetworkErrorPanelsRetryStartsTheSdkAgainAndLogsIn) {
  Sdk().scripts["setCallbackInitState"] = {.code = -1};  // no network as the game starts
  OpenLoginPanel();
  EXPECT_FALSE(LoginManager::Instance().isVXSDKInitFinished);
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureLaunch>());
  Agree();
  Click(Find("Login"));
  ASSERT_TRUE(Shown("Retry")) << "the network-error panel";
  EXPECT_FALSE(Shown("Circle"));

  Sdk().scripts.erase("setCallbackInitState");  // the network is back
  Click(Find("Retry"));
  ASSERT_TRUE(engine.RunUntil([] { return In<ProcedureNormal>(); }, 20)) << "the new start logs in at once";
  EXPECT_EQ(Sdk().Calls("setCallbackInitState").size(), 2U);
  EXPECT_FALSE(Shown("Circle")) << "the manager hid the waiting circle";
  EXPECT_EQ(SDKRuntimeData::id, engine::Device::Settings().account.uid);
}

TEST_F(DesktopLogin, TheCommunityBuildsLoginPanelOpensThePlatformsPagesTheNoticesAndSupportAndMarksUnreadNotices) {
  // The community platform's own build, by the package name its channel builds name.
  std::ifstream builds(engine::source_tree::Content() / "config/channel_builds.json");
  engine::Device::Settings().packageName = engine::JsonText::Parse(std::string(std::istreambuf_iterator<char>(builds), {}))
                                               .value_or(nullptr)
                                               .value("gamePlatformPackage", "");
  Sdk().billboardUnread = true;
  OpenLoginPanel();
  ASSERT_TRUE(engine.RunUntil([] { return In<GameMain::Procedure::ProcedureMainMenu>(); }, 10)) << "the SDK started";
  engine.RunFrames(3);
  EXPECT_TRUE(Shown("Unread")) << "an unread notice marks the notice board";
  ASSERT_TRUE(Shown("QQ"));
  ASSERT_TRUE(Shown("Community"));

  Sdk().billboardUnread = false;  // the player reads them
  Click(Find("BillBoard"));
  engine.RunFrames(3);  // the board's reply, then the marker's
  EXPECT_EQ(Sdk().Calls("Zorvhub_qvrOpenBillboard").size(), 1U);
  EXPECT_FALSE(Shown("Unread")) << "asked again once the board has opened";
  Sdk().billboardUnread = true;  // a new notice
  engine.RunSeconds(10.5f);
  EXPECT_TRUE(Shown("Unread")) << "asked again every 10 s";

  for (const char* button : {"Order", "Community", "H5"}) Click(Find(button));
  EXPECT_EQ(PagesOpened(), (std::vector<std::string>{"1", "2", "3"})) << "the game's page, the forum, the events";
  Click(Find("QQ"));
  EXPECT_EQ(Sdk().Calls("Zorvhub_joinQQGroup").size(), 1U);
  const auto& support = engine::NativeBridge::LoadClass<engine::CustomerSupportDevice>(engine::CustomerSupportDevice::kClassName);
  ASSERT_TRUE(support.started()) << "started with the first scene";
  Click(Find("Support"));
  ASSERT_FALSE(support.journal().empty());
  EXPECT_EQ(support.journal().back().operation, "openSupport");
}

TEST_F(DesktopLogin, TheDesktopBuildOffersNeitherTheChatGroupNorTheForum) {
  OpenLoginPanel();
  ASSERT_TRUE(engine.RunUntil([] { return In<GameMain::Procedure::ProcedureMainMenu>(); }, 10));
  Agree();
  Click(Find("Login"));  // the login hides them again once the channel is known
  EXPECT_FALSE(Shown("QQ"));
  EXPECT_FALSE(Shown("Community"));
  EXPECT_TRUE(Shown("BillBoard"));
  EXPECT_TRUE(Shown("Support"));
}

TEST_F(DesktopLogin, SwitchingAccountInTheOptionsLogsOutAndTheTitlesLoginPanelLogsTheNextAccountIn) {
  OpenTitle();
  LogIn();
  ASSERT_TRUE(Shown("Entries"));
  Click(Find("Options"));
  auto* options = engine::FindObjectOfType<Options>();
  ASSERT_NE(options, nullptr);
  engine.RunSeconds(0.6f);
  ASSERT_TRUE(options->BtnSwitch->activeInHierarchy()) << "offered on the community platform";
  Click(*options->BtnSwitch);
  Confirm* box = engine::FindObjectOfType<Confirm>();
  ASSERT_NE(box, nullptr) << "the switch asks first";
  EXPECT_EQ(box->text->text(), LangaugeManager::main->GetTextByKey("opt13d"));
  EXPECT_TRUE(Sdk().Calls("logout").empty());
  Click(box->yesButton->gameObject());
  ASSERT_TRUE(engine.RunUntil([] { return In<GameMain::Procedure::ProcedureMainMenu>(); }, 20)) << "back to waiting for a login";
  ASSERT_TRUE(engine.RunUntil([] { return InScene(app::kTitleScene) && MenuManager::main && !SceneLoader::main->isLoading; }, 20));
  engine.RunSeconds(0.6f);
  EXPECT_EQ(Sdk().Calls("logout").size(), 1U) << "the SDK forgot the account";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAutoLogin", 1), 0) << "no automatic login on the next start";
  EXPECT_TRUE(SDKRuntimeData::id.empty());
  EXPECT_TRUE(Shown("LoginPanel")) << "the title's login state";
  EXPECT_TRUE(Shown("Login"));
  EXPECT_FALSE(Shown("Mask"));
  EXPECT_FALSE(Shown("Entries"));

  LogIn();
  EXPECT_EQ(Sdk().Calls("login").size(), 2U);
  EXPECT_TRUE(Shown("Entries")) << "the next login hands over to the entries again";
  EXPECT_FALSE(Shown("LoginPanel"));
}

}  // namespace
}  // namespace scenario
