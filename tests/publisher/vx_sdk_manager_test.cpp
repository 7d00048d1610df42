// The SDK manager against the SDK stand-in and a loopback game server: initialisation, login per
// channel with the role events, account switches and logouts, the achievement upload and the
// calls of the cloud, the pages and customer support.
#include "publisher/vx_sdk_manager.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/device/customer_support_device.h"
#include "platform/storage/files.h"
#include "platform/storage/player_prefs.h"
#include "presentation/presentation_install.h"
#include "publisher/game_entry.h"
#include "publisher/procedure_component.h"
#include "publisher/procedures.h"
#include "publisher/publisher_install.h"
#include "tests/publisher/sdk_services_fixture.h"

namespace publisher_test {
namespace {

using engine::OrderedJson;

class SdkManager : public ::testing::Test {
 protected:
  /// A fresh engine with the stand-in on the channel, before the services start.
  void Prepare(std::string channel = SATCHEL_COMMUNITY_CHANNEL, std::string uid = "100001") {
    // Teardown runs in reverse order of construction, so the services never outlive the engine
    // they were set up under, and the new engine exists before the new services.
    services.reset();
    engine.reset();
    engine.emplace();
    services.emplace(std::move(channel), std::move(uid));
  }
  /// The services as the boot scene makes them; the SDK initialises as the manager wakes.
  void Install() {
    publisher::InstallServices();
    // Read again after each install: a test that loops over channels replaces the engine, and a
    // pointer from an earlier round would belong to the old manager.
    sdk = VXSDKManager::instance;
    // These frames let the initialisation replies arrive and the procedure change, so tests can
    // check both straight after Start.
    engine->RunFrames(3);
  }
  void Start(std::string channel = SATCHEL_COMMUNITY_CHANNEL, std::string uid = "100001") {
    Prepare(std::move(channel), std::move(uid));
    Install();
  }
  ~SdkManager() override { services.reset(); }
  /// A login request, as the login button makes it, until the server has answered.
  void LogIn() {
    LoginManager::Instance().isLoginOnclick = true;
    // The target is one more than the requests already received, so an earlier login in the same
    // test cannot satisfy the wait.
    RunUntilAnswered(services->Logins().size() + 1);
  }
  void RunUntilAnswered(size_t logins) {
    // The answer travels over a real socket, so the wait is measured in real time. A failed
    // assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(engine->RunUntilRealtime([&] { return services->Logins().size() >= logins; }, 20));
    // The server counts a request before the manager has handled its answer. Waiting for the
    // coroutines as well keeps the checks from running halfway through a login.
    ASSERT_TRUE(engine->RunUntilRealtime([&] { return sdk->runningCoroutineCount() == 0; }, 20));
    engine->RunFrames(2);
  }
  template <class S>
  [[nodiscard]] static bool In() {
    return GameEntry::Procedure()->CurrentStateIsTarget<S>();
  }
  [[nodiscard]] std::vector<std::string> Sent(std::string_view api) const {
    std::vector<std::string> params;
    for (const auto& call : services->device().Calls(api)) params.push_back(call.param);
    return params;
  }

  std::optional<engine::HeadlessEngine> engine;
  std::optional<SdkServices> services;
  VXSDKManager* sdk = nullptr;
  // Bound once, when the fixture is built, while Start may replace the engine several times; the
  // tests rely on Instance() giving the same object throughout.
  LoginManager& login = LoginManager::Instance();
};

TEST_F(SdkManager, TheSdkInitialisesAsTheManagerWakesAndTheLaunchProcedureMovesOn) {
  Start();
  EXPECT_TRUE(login.isVXSDKInitFinished);
  EXPECT_EQ(login.platInfo.vxpid, std::string(SATCHEL_COMMUNITY_CHANNEL));
  EXPECT_EQ(services->device().Calls("checkUpdate").size(), 1u);
  EXPECT_EQ(services->device().Calls("setCallbackLoginState").size(), 1u);
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureMainMenu>());
}

TEST_F(SdkManager, ALoginTakesTheAccountIdOfItsChannelAndLogsTheRoleOnce) {
  struct Case {
    const char* channel;
    const char* id;
  };
  // On the store channel the account id is the MD5 digest of the uid "abc"; the other two channels
  // use the uid unchanged. PlayerUid stays "abc" on all three.
  const Case cases[] = {{SATCHEL_STORE_CHANNEL, "900150983cd24fb0d6963f7d28e17f72"}, {SATCHEL_COMMUNITY_CHANNEL, "abc"}, {"1", "abc"}};
  for (const Case& c : cases) {
    Start(c.channel, "abc");
    services->SetOauth(R"({"code":1,"msg":"ok","content":{"uid":"abc","name":"Developer"}})");
    LogIn();
    EXPECT_EQ(SDKRuntimeData::id, c.id) << c.channel;
    EXPECT_EQ(login.PlayerUid, "abc");
    EXPECT_EQ(SDKRuntimeData::state, "desktop-session");
    EXPECT_TRUE(In<ProcedureNormal>()) << c.channel;
    EXPECT_EQ(services->RoleEvents(), (std::vector<std::string>{"logLoginFinish", "logSelectServer", "logCreateRole",
                                                                "logRoleLevel", "logEnterGame"}));
    // A second login arrives from the SDK without the button being pressed. The services are new
    // in each round, so the wait below is for the second request of this channel only.
    services->device().SendLoginState(1);
    RunUntilAnswered(2);
    // The first login logs five events and the repeat adds three, which gives 8 rather than 10.
    EXPECT_EQ(services->RoleEvents().size(), 8u) << "the same account logs no second role";
  }
}

TEST_F(SdkManager, TheGameServerGetsTheLoginDataByteForByte) {
  Start();
  LogIn();
  const auto logins = services->Logins();
  ASSERT_EQ(logins.size(), 1u);
  // Compared as text, not as parsed JSON, so a change in key order or spacing fails here too.
  EXPECT_EQ(logins[0].body, R"({"uid":"100001","name":"Developer","ext":"desktop-session"})");
  EXPECT_EQ(logins[0].method, "POST");
  bool typed = false;
  for (const auto& [name, value] : logins[0].headers) typed |= name == "Content-Type" && value == "application/json; charset=utf-8";
  EXPECT_TRUE(typed);
  ASSERT_EQ(Sent("setOauthData").size(), 1u);
  // The server's answer is handed to the SDK unchanged, as one string under "oauthData".
  EXPECT_EQ(VXParam(Sent("setOauthData")[0]).get("oauthData"), R"({"code":1,"msg":"ok","content":{"uid":"100001","name":"Developer"}})");
}

TEST_F(SdkManager, ARefusedOrFailedServerCheckLeavesTheLoginUnfinished) {
  Start();
  // Code 0 is a refusal inside a successful HTTP reply, so there is still an answer to forward.
  // The status 500 further down is a failed request and forwards nothing.
  services->SetOauth(R"({"code":0,"msg":"no"})");
  LogIn();
  EXPECT_TRUE(In<ProcedureSDK>());
  EXPECT_FALSE(login.isChangeToPassport);
  EXPECT_TRUE(SDKRuntimeData::id.empty());
  EXPECT_EQ(Sent("setOauthData").size(), 1u) << "the refusal still reaches the SDK";

  engine::LogCapture log;
  services->SetOauth("down", 500);
  services->device().SendLoginState(1);
  RunUntilAnswered(2);
  EXPECT_TRUE(log.Contains("HTTP错误(500): "));
  // The one call counted here is still the refusal from the first half of the test.
  EXPECT_EQ(Sent("setOauthData").size(), 1u) << "no answer to pass on";
  EXPECT_TRUE(In<ProcedureSDK>());
}

TEST_F(SdkManager, ALoginAfterTheWaitTimedOutIsIgnoredUntilTheNextRequest) {
  Start();
  // Set by hand to stand for a wait that timed out. While it is set, a successful login state from
  // the SDK causes no request to the server; LogIn then shows that a fresh request gets through.
  login.isLoginAbnomal = true;
  services->device().SendLoginState(1);
  engine->RunFrames(5);
  EXPECT_TRUE(services->Logins().empty());
  LogIn();
  EXPECT_FALSE(login.isLoginAbnomal) << "a new login request clears it";
  EXPECT_TRUE(In<ProcedureNormal>());
}

TEST_F(SdkManager, SwitchesAndLogoutsActPerChannel) {
  struct Case {
    const char* channel;
    int state;
    bool quits;
    bool reloads;
  };
  // State 3 is an account switch and state 5 a logout. A logout depends on the channel: the store
  // channel reloads the main menu, the community channel only clears the login, and channel "1"
  // quits the game.
  const Case cases[] = {
      {"1", 3, false, true},
      {SATCHEL_STORE_CHANNEL, 5, false, true},
      {SATCHEL_COMMUNITY_CHANNEL, 5, false, false},
      {"1", 5, true, false},
  };
  for (const Case& c : cases) {
    Prepare(c.channel);
    // An empty scene under the name the reload asks for. It and the scene loader need the new
    // engine, so they go after Prepare, and they must be in place before the services start.
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    presentation::InstallSceneLoader();
    Install();
    LogIn();
    ASSERT_TRUE(login.isChangeToPassport);
    // Starts at 1 so that the reset to 0 in the reloading cases can be told apart from a value
    // left alone.
    engine::PlayerPrefs::SetInt("IsAutoLogin", 1);
    services->device().SendLoginState(c.state);
    if (c.state == 3) {
      // A switch sends its own login request, the second in this round, so the id is filled again
      // by the time it is checked. A logout sends none and needs only a few frames.
      RunUntilAnswered(2);
      EXPECT_EQ(SDKRuntimeData::id, "100001") << "the switch completes the new login";
    } else {
      engine->RunFrames(3);
      EXPECT_TRUE(SDKRuntimeData::id.empty());
      EXPECT_FALSE(login.isChangeToPassport);
    }
    EXPECT_EQ(engine->quitRequested(), c.quits) << c.channel << " " << c.state;
    EXPECT_EQ(login.isSwitchAccount, c.reloads) << c.channel << " " << c.state;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsAutoLogin"), c.reloads ? 0 : 1);
    if (c.reloads) {
      ASSERT_TRUE(engine->RunUntil([] { return engine::SceneManager::GetActiveScene().name == "MainMenu"; }, 20));
    }
  }
}

TEST_F(SdkManager, AForcedUpdateThePlayerCancelsQuitsTheGame) {
  Prepare();
  // Scripted between Prepare and Install because the update check is made during initialisation;
  // after Start the reply would come too late.
  services->device().scripts["checkUpdate"] = {.code = 8};
  Install();
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(SdkManager, AFailedInitialisationLeavesTheMachineInLaunch) {
  Prepare();
  services->device().scripts["setCallbackInitState"] = {.code = -1};
  Install();
  EXPECT_FALSE(login.isVXSDKInitFinished);
  EXPECT_TRUE(In<GameMain::Procedure::ProcedureLaunch>());
}

TEST_F(SdkManager, AchievementsAreReportedWithTheirStepsPerChannel) {
  struct Case {
    const char* channel;
    const char* api;
    const char* id;
    const char* sent;
  };
  // Mage is reported with 5 steps and WonAQuickRun with 1. The community channel uses one call for
  // both and includes the step, while the store channel increments the first and unlocks the
  // second without a step count.
  const Case cases[] = {
      {SATCHEL_COMMUNITY_CHANNEL, "Zorvhub_reportAchievement", "Mage", R"({"achievementId":"Mage","step":"5"})"},
      {SATCHEL_COMMUNITY_CHANNEL, "Zorvhub_reportAchievement", "WonAQuickRun", R"({"achievementId":"WonAQuickRun","step":"1"})"},
      {SATCHEL_STORE_CHANNEL, "nodnod_incrementAchievement", "Mage", R"({"achievementId":"Mage","steps":"5"})"},
      {SATCHEL_STORE_CHANNEL, "nodnod_unlockAchievement", "WonAQuickRun", R"({"achievementId":"WonAQuickRun"})"},
  };
  for (const Case& c : cases) {
    Start(c.channel);
    AchievementAbstractor::Instance().completedAchievementList.clear();
    sdk->TestNow(std::vector<std::string>{c.id});
    // Without this frame the flag would still be false, and the wait for the end of the pass would
    // succeed before the pass had begun.
    engine->RunFrames(1);
    EXPECT_TRUE(sdk->isUploading) << "the pass starts on the next frame";
    ASSERT_TRUE(engine->RunUntil([&] { return !sdk->isUploading; }, 5)) << c.id;
    const auto sent = Sent(c.api);
    ASSERT_EQ(sent.size(), 1u) << c.api;
    VXParam param(sent[0]);
    EXPECT_TRUE(param.get("_id_")) << "a reply is asked for";
    // Putting an empty value removes the key. The reply id is checked only for presence, and the
    // remaining parameters are then compared as exact text.
    param.put("_id_", std::nullopt);
    EXPECT_EQ(param.toJson(), c.sent);
    EXPECT_EQ(AchievementAbstractor::Instance().completedAchievementList, (std::vector<std::string>{c.id}));
  }
}

TEST_F(SdkManager, AFailedPassKeepsItsQueueAndARepeatedReportCountsAsDone) {
  Start();
  AchievementAbstractor& records = AchievementAbstractor::Instance();
  records.completedAchievementList.clear();
  records.fallAchievementList.clear();
  // The queue is a JSON array kept in the player preferences. Passing no list to TestNow makes the
  // pass work from this stored queue.
  engine::PlayerPrefs::SetString("ZorvAch1", R"(["Mage","Builder"])");
  services->device().scripts["Zorvhub_reportAchievement"] = {.code = -1, .msg = "busy"};
  sdk->TestNow(std::nullopt);
  engine->RunFrames(1);
  // Changed while the pass is running: a pass that wrote its starting list back at the end would
  // lose Archer.
  engine::PlayerPrefs::SetString("ZorvAch1", R"(["Mage","Builder","Archer"])");  // queued meanwhile
  ASSERT_TRUE(engine->RunUntil([&] { return !sdk->isUploading; }, 5));
  EXPECT_EQ(engine::PlayerPrefs::GetString("ZorvAch1"), R"(["Mage","Builder","Archer"])");
  EXPECT_EQ(records.fallAchievementList["Mage"], 1);

  // The code is still a failure, but this message says the achievement was already reported, and
  // that counts as done. The queue therefore empties, and the three names are recorded in queue
  // order.
  services->device().scripts["Zorvhub_reportAchievement"] = {.code = -1, .msg = "重复上报"};
  sdk->TestNow(std::nullopt);
  engine->RunFrames(1);
  ASSERT_TRUE(engine->RunUntil([&] { return !sdk->isUploading; }, 5));
  EXPECT_EQ(engine::PlayerPrefs::GetString("ZorvAch1"), "[]");
  EXPECT_EQ(records.completedAchievementList, (std::vector<std::string>{"Mage", "Builder", "Archer"}));
}

TEST_F(SdkManager, OnTheGameBoxChannelTheFirstPassSendsNothingAndStaysOpen) {
  Start("1");
  sdk->TestNow(std::vector<std::string>{"Mage"});
  // Twenty seconds is well beyond the five in which passes on the other channels are expected to
  // end, so the flag is not just slow to clear.
  engine->RunSeconds(20);
  EXPECT_TRUE(sdk->isUploading);
  EXPECT_TRUE(Sent("Zorvhub_reportAchievement").empty());
  EXPECT_TRUE(Sent("nodnod_incrementAchievement").empty());
}

TEST_F(SdkManager, TheUploadDocumentIsWrittenOnlyForAnAccountThatCanNameAFolder) {
  Start();
  CloudMap none;
  sdk->UpLoadData(none, "");
  EXPECT_FALSE(VXSDKManager::UploadDocumentPath());

  CloudMap one{{"0", CloudData{}}};
  engine::LogCapture log;
  // An underscore, a parent-directory step and an empty id are each refused with one log line,
  // hence the count of 3 below. They are tried before the valid id, while no document path exists
  // yet.
  for (const char* id : {"a_b", "../x", ""}) {
    SDKRuntimeData::id = id;
    sdk->UpLoadData(one, "");
    EXPECT_FALSE(VXSDKManager::UploadDocumentPath()) << id;
  }
  EXPECT_EQ(log.Count("the account id cannot name a folder"), 3);
  SDKRuntimeData::id = "acc-1";
  sdk->UpLoadData(one, "");
  ASSERT_TRUE(VXSDKManager::UploadDocumentPath());
  EXPECT_EQ(VXSDKManager::UploadDocumentPath()->parent_path().filename(), "acc-1");
  EXPECT_TRUE(engine::File::Exists(*VXSDKManager::UploadDocumentPath()));
}

TEST_F(SdkManager, ACloudSaveIsKeptByTheSdkAndFetchedBack) {
  Start();
  LogIn();
  CloudData record;
  record.oldCloudData.itemsDiscovered = {"ROPE"};
  CloudMap map{{"1", record}};
  // CloudSave sends the document written here, so this call has to come first.
  sdk->UpLoadData(map, "");
  int saved = 0;
  int failed = 0;
  sdk->CloudSave([&saved] { ++saved; }, [&failed] { ++failed; }, 5);
  engine->RunFrames(3);
  ASSERT_EQ(saved, 1);
  ASSERT_EQ(services->device().cloudSaves().size(), 1u);
  EXPECT_EQ(services->device().cloudSaves()[0].uid, "100001");

  // The saved document is served back as the cloud file, so the download reads exactly what the
  // save produced and the test covers writing and reading together.
  services->SetCloudFile(services->device().cloudSaves()[0].document);
  std::optional<CloudMap> fetched;
  sdk->CloudDownLoad([&fetched](std::optional<CloudMap> m) { fetched = std::move(m); }, [&failed] { ++failed; }, 5);
  // Either outcome ends the wait, so a failed download shows up at once instead of after twenty
  // seconds.
  ASSERT_TRUE(engine->RunUntilRealtime([&] { return fetched || failed; }, 20));
  ASSERT_TRUE(fetched);
  ASSERT_EQ(fetched->size(), 1u);
  EXPECT_EQ(fetched->front().first, "1");
  EXPECT_EQ(fetched->front().second.oldCloudData.itemsDiscovered, (std::vector<std::string>{"ROPE"}));
  EXPECT_EQ(failed, 0);
}

TEST_F(SdkManager, FetchedFilesOfTheEarlierFormAreWrappedAndUnreadableOnesFail) {
  OldCloudData old;
  old.itemsDiscovered = {"ROPE"};
  CloudData wrapper;
  wrapper.oldCloudData = old;
  OrderedJson document = CloudDocument::ToJson({{"0", wrapper}});
  // In the earlier form a slot holds the old record directly, without the "oldCloudData" wrapper.
  // Taking it out of a document in the current form keeps the field names those of the real
  // writer.
  const OrderedJson earlier = {{"0", document["0"]["oldCloudData"]}};
  struct Case {
    std::string text;
    bool read;
  };
  // The last two fail for different reasons: one is not JSON at all, the other is valid JSON whose
  // slot holds a number instead of a record.
  const Case cases[] = {{engine::JsonText::Write(earlier, false), true}, {"{broken", false}, {R"({"0":5})", false}};
  for (const Case& c : cases) {
    std::optional<CloudMap> map;
    bool failed = false;
    engine::LogCapture log;
    // This call is static and answers before it returns, so the test needs no engine and runs no
    // frames.
    VXSDKManager::ReadCloudDocument(c.text, [&map](std::optional<CloudMap> m) { map = std::move(m); }, [&failed] { failed = true; });
    EXPECT_EQ(failed, !c.read) << c.text;
    if (c.read) {
      ASSERT_TRUE(map && map->size() == 1u);
      EXPECT_EQ(map->front().second.oldCloudData.itemsDiscovered, old.itemsDiscovered);
    } else {
      EXPECT_TRUE(log.Contains("JSON解析老数据失败: "));
    }
  }
}

TEST_F(SdkManager, ALateCloudReplyIsIgnoredAndTheTimeOutFailsOnceAtTheCallersLimit) {
  Start();
  SDKRuntimeData::id = "acc";
  CloudMap map{{"0", CloudData{}}};
  sdk->UpLoadData(map, "");
  // The reply is due after 6 seconds and the limit is 5. The checks fall at 4.9, 5.1 and 7.1
  // seconds: before the limit, just after it, and after the late reply has come in.
  services->device().scripts["Zorvhub_saveGameData"] = {.delay = {.frames = 1, .seconds = 6}};
  int saved = 0;
  int failed = 0;
  sdk->CloudSave([&saved] { ++saved; }, [&failed] { ++failed; }, 5);
  engine->RunSeconds(4.9f);
  EXPECT_EQ(failed, 0);
  engine->RunSeconds(0.2f);
  EXPECT_EQ(failed, 1) << "at the caller's limit";
  engine->RunSeconds(2);
  EXPECT_EQ(saved, 0);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(sdk->isOpenTime);
}

TEST_F(SdkManager, UnsupportedCloudCallsFailOnceAndDisarm) {
  Start(SATCHEL_STORE_CHANNEL);
  int failed = 0;
  sdk->CloudSave([] {}, [&failed] { ++failed; }, 5);
  sdk->CloudDownLoad([](std::optional<CloudMap>) {}, [&failed] { ++failed; }, 5);
  // Running past the 5-second limit shows that no time-out adds another failure: the total stays
  // at one for each call.
  engine->RunSeconds(6);
  EXPECT_EQ(failed, 2);
  EXPECT_FALSE(sdk->isOpenTime);
}

TEST_F(SdkManager, TheNoticeBoardsUnreadFlagIsTheTextTrue) {
  Start();
  std::vector<bool> unread;
  services->device().billboardUnread = true;
  sdk->LoadBillBoardStatus([&unread](bool u) { unread.push_back(u); }, [](const std::string&) {});
  engine->RunFrames(2);
  services->device().billboardUnread = false;
  sdk->LoadBillBoardStatus([&unread](bool u) { unread.push_back(u); }, [](const std::string&) {});
  engine->RunFrames(2);
  EXPECT_EQ(unread, (std::vector<bool>{true, false}));
  sdk->OpenCommunity();
  EXPECT_EQ(Sent("Zorvhub_openPageDetail"), (std::vector<std::string>{R"({"biz":"2"})"}));
}

TEST_F(SdkManager, CustomerSupportStartsWithTheChannelsName) {
  const std::pair<const char*, const char*> cases[] = {
      {SATCHEL_COMMUNITY_CHANNEL, "zorv"}, {"1", "qpl"}, {SATCHEL_STORE_CHANNEL, "Nodnod"}};
  for (const auto& [channel, name] : cases) {
    Start(channel);
    sdk->InitSupport();
    auto& support = engine::NativeBridge::LoadClass<engine::CustomerSupportDevice>(engine::CustomerSupportDevice::kClassName);
    ASSERT_FALSE(support.journal().empty());
    EXPECT_NE(support.journal().back().arguments.find(name), std::string::npos) << support.journal().back().arguments;
    // The secret must reach the device, as the next check confirms, but must not appear in the
    // arguments the journal keeps.
    EXPECT_EQ(support.journal().back().arguments.find(SATCHEL_SUPPORT_SECRET), std::string::npos);
    EXPECT_TRUE(support.secretGiven());
  }
}

TEST(SdkManagerHash, TheAccountDigestIsLowerCaseHex) {
  EXPECT_EQ(VXSDKManager::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace publisher_test
