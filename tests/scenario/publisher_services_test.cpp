// The publisher services in the game, against the SDK stand-in and a loopback HTTPS game server:
// the boot scene starts them, the SDK initialises, a login request is confirmed by the server
// and the procedures reach Normal (or stay in SDK when the server refuses); in a battle, the
// shivs the player packs into the bag raise an achievement whose upload queue survives a failed
// pass and is emptied by the next.
#include "app/first_scene.h"
#include "app/title_scene.h"
#include "battle_scene.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/storage/player_prefs.h"
#include "publisher/game_entry.h"
#include "publisher/procedure_component.h"
#include "publisher/procedures.h"
#include "publisher/publisher_install.h"
#include "publisher/vx_sdk_manager.h"
#include "tests/publisher/sdk_services_fixture.h"

namespace scenario {
namespace {

class PublisherBoot : public ::testing::Test {
 protected:
  PublisherBoot() {
    app::RegisterFirstScene();
    app::RegisterTitleScene();
  }
  void Boot() {
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->completedTutorial = true;
    engine::SceneManager::LoadScene(app::kFirstScene);
    engine.RunFrames(4);
  }
  /// A login request, as the login button makes it, until the login's sequence has ended.
  void RequestLogin() {
    LoginManager::Instance().isLoginOnclick = true;
    ASSERT_TRUE(engine.RunUntilRealtime([this] { return !services.Logins().empty(); }, 20));
    ASSERT_TRUE(engine.RunUntilRealtime([] { return VXSDKManager::instance->runningCoroutineCount() == 0; }, 20));
    engine.RunFrames(2);
  }
  template <class S>
  [[nodiscard]] static bool In() {
    return GameEntry::Procedure()->CurrentStateIsTarget<S>();
  }

  engine::HeadlessEngine engine{engine::source_tree::Content()};
  publisher_test::SdkServices services;
};

TEST_F(PublisherBoot, TheBootSceneInitialisesTheSdkAndALoginIsConfirmedByTheGameServer) {
  Boot();
  ASSERT_NE(VXSDKManager::instance, nullptr);
  EXPECT_TRUE(LoginManager::Instance().isVXSDKInitFinished);
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureMainMenu>());
  RequestLogin();
  EXPECT_TRUE(In<ProcedureNormal>());
  EXPECT_EQ(SDKRuntimeData::id, "100001");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAutoLogin"), 1);
  EXPECT_EQ(services.RoleEvents().back(), "logEnterGame");
  ASSERT_TRUE(engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == app::kTitleScene; }, 20));
  EXPECT_NE(VXSDKManager::instance, nullptr) << "the manager lives across scenes";
}

TEST_F(PublisherBoot, ALoginTheGameServerRefusesStaysInTheSdkProcedure) {
  services.SetOauth(R"({"code":0,"msg":"unknown account"})");
  Boot();
  RequestLogin();
  EXPECT_TRUE(In<ProcedureSDK>());
  EXPECT_TRUE(SDKRuntimeData::id.empty());
  EXPECT_FALSE(LoginManager::Instance().isChangeToPassport);
}

class PublisherAchievements : public BattleScene {
 protected:
  PublisherAchievements() {
    publisher::InstallServices();
    engine.RunFrames(3);
    AchievementAbstractor::Instance().completedAchievementList.clear();
  }
  publisher_test::SdkServices services;
};

TEST_F(PublisherAchievements, ShivsDraggedIntoTheBagAreReportedAndTheQueueOutlivesAFailedPass) {
  services.device().scripts["Zorvhub_reportAchievement"] = {.code = -1, .msg = "busy"};
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Shiv", "Shiv", "Shiv", "Shiv", "Shiv", "Bread Loaf"});
  VXSDKManager& sdk = *VXSDKManager::instance;
  ASSERT_TRUE(engine.RunUntil([&] { return !services.device().Calls("Zorvhub_reportAchievement").empty() && !sdk.isUploading; }, 10));
  EXPECT_EQ(engine::PlayerPrefs::GetString("ZorvAch1"), R"(["ShivMaster"])") << "a failed report stays queued";
  const auto sent = services.device().Calls("Zorvhub_reportAchievement");
  VXParam param(sent.front().param);
  EXPECT_EQ(param.get("achievementId"), "ShivMaster");
  EXPECT_EQ(param.get("step"), "5");

  services.device().scripts.erase("Zorvhub_reportAchievement");
  ASSERT_TRUE(engine.RunUntil([] { return engine::PlayerPrefs::GetString("ZorvAch1") == "[]"; }, 40))
      << "the timer's next pass reports it";
  EXPECT_EQ(AchievementAbstractor::Instance().completedAchievementList, (std::vector<std::string>{"ShivMaster"}));
}

}  // namespace
}  // namespace scenario
