// The publisher SDK's phone side as the desktop stands in for it: calls cross as an API name
// and parameter JSON, replies come back on later frames to the receiver the game named.
#include "platform/device/publisher_sdk_device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "device/reply_receiver.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/device/device_settings.h"
#include "platform/device/native_bridge.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"
#include "platform/web/web_request.h"
#include "platform/web/web_request_settings.h"
#include "web/loopback_https_server.h"
#include "web/test_certificates.h"

using namespace engine;
using engine::testing::ReplyReceiver;

namespace {

// The colon and the dot are part of one object name: the fixture creates a single object called
// exactly this.
constexpr const char* kReceiverObject = "VXBackObj:VXSDK.VXSDKClient";

// Downloads a file as the game's cloud download does.
class Fetch : public Cloneable<Fetch> {
 public:
  // The address is taken by value because the coroutine is suspended while the request runs, and a
  // reference to a caller's temporary string would not last that long.
  Coroutine Get(std::string url) {
    WebRequest request = WebRequest::Get(std::move(url));
    request.SetTimeout(5);
    co_await request.SendWebRequest();
    // The body is stored before done is set, so whoever waits for done finds the whole text.
    body = request.text();
    done = true;
  }
  std::string body;
  bool done = false;
};

// Plays the game's side of the bridge: it registers a callback method and object with the SDK, and
// the receiver on that object collects what comes back.
class PublisherSdkDeviceTest : public ::testing::Test {
 protected:
  PublisherSdkDeviceTest() {
    // The method name has to match the one registered on the next line, or the replies would find
    // no receiver.
    receiver.method = "OnCallbackVX";
    EXPECT_TRUE(sdk.setCallbackDefault("OnCallbackVX", kReceiverObject));
  }

  /// The replies received so far, read as JSON.
  std::vector<OrderedJson> Replies() const {
    // A reply that is not JSON becomes null rather than being skipped, so the indices match those
    // of receiver.received.
    std::vector<OrderedJson> replies;
    for (const auto& received : receiver.received) replies.push_back(JsonText::Parse(received.text).value_or(nullptr));
    return replies;
  }

  HeadlessEngine engine;
  // The order of these members matters: the engine has to exist before the bridge class is loaded
  // and the scene object is created.
  PublisherSdkDevice& sdk = NativeBridge::LoadClass<PublisherSdkDevice>(PublisherSdkDevice::kClassName);
  ReplyReceiver& receiver = *GameObject::Create(kReceiverObject)->AddComponent<ReplyReceiver>();
};

TEST_F(PublisherSdkDeviceTest, ACallWithACallbackIsAnsweredOnALaterFrameThroughTheNamedReceiver) {
  engine.Step();
  const int called = Time::frameCount();
  // The call itself returns nothing, since its answer comes through the callback. The "_id_" is
  // what ties the two together and comes back unchanged.
  EXPECT_EQ(sdk.invoke("setCallbackInitState", R"({"_id_":"638000000000000000_1000001"})"), std::nullopt);
  EXPECT_TRUE(receiver.received.empty()) << "never inside the call";
  engine.Step();
  ASSERT_EQ(receiver.received.size(), 1u);
  EXPECT_EQ(receiver.received[0].frame, called + 1);
  // The whole text is compared, so the order of the keys counts as well. "_keep_" is "true"
  // although the request did not ask for it.
  EXPECT_EQ(receiver.received[0].text,
            R"({"code":1,"msg":"succ","_id_":"638000000000000000_1000001","_keep_":"true","_api_":"setCallbackInitState"})");
}

TEST_F(PublisherSdkDeviceTest, ACallWithoutCallbackIsJournalledAndAnsweredByNothing) {
  const std::string role =
      R"({"roleId":"100001","roleName":"100001","roleLevel":"0","serverId":"1","serverName":"1"})";
  // There is no "_id_" in the parameters, so there is no callback to answer. The call is still
  // journalled with its parameter text unchanged.
  EXPECT_EQ(sdk.invoke("logCreateRole", role), std::nullopt);
  engine.RunFrames(3);
  EXPECT_TRUE(receiver.received.empty());
  const std::vector<SdkDeviceCall> calls = sdk.Calls("logCreateRole");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].param, role);
}

TEST_F(PublisherSdkDeviceTest, GetPlatformInfoAnswersAtOnceWithTheConfiguredChannel) {
  for (const char* channel : {"1314", "1372", "1", "2024"}) {
    SCOPED_TRACE(channel);
    Device::Settings().channel = channel;
    // This call hands its answer back as the return value, with no frame in between. The channel
    // is read on each call, so one SDK object serves all four passes.
    const std::optional<OrderedJson> info = JsonText::Parse(sdk.invoke("getPlatformInfo", "{}").value_or(""));
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["vxpid"], channel);
    EXPECT_EQ((*info)["vxgid"], Device::Settings().gameId);
  }
}

TEST_F(PublisherSdkDeviceTest, AScriptedLateReplyArrivesAfterItsDelay) {
  // The reply is due after 2 s: nothing has come after 1.9 s, and 0.2 s more takes the clock to
  // 2.1 s.
  sdk.scripts["checkUpdate"] = {.code = 8, .delay = {.seconds = 2}};
  sdk.invoke("checkUpdate", R"({"_id_":"u"})");
  engine.RunSeconds(1.9f);
  EXPECT_TRUE(receiver.received.empty());
  engine.RunSeconds(0.2f);
  ASSERT_EQ(Replies().size(), 1u);
  EXPECT_EQ(Replies()[0]["code"], 8);
}

TEST_F(PublisherSdkDeviceTest, AStandingCallbackGetsThreeReplies) {
  // With a delay of 5 frames and a count of 3 the replies are due 5, 10 and 15 frames after the
  // call. Four frames bring none, and eleven more reach the fifteenth.
  sdk.scripts["tenloc_registerLocationListener"] = {.delay = {.frames = 5}, .count = 3};
  sdk.invoke("tenloc_registerLocationListener", R"({"interval":"15000","level":"1","_keep_":"true","_id_":"loc"})");
  engine.RunFrames(4);
  EXPECT_TRUE(receiver.received.empty());
  engine.RunFrames(11);
  const std::vector<OrderedJson> replies = Replies();
  ASSERT_EQ(replies.size(), 3u);
  for (const OrderedJson& reply : replies) {
    EXPECT_EQ(reply["_id_"], "loc");
    EXPECT_EQ(reply["_keep_"], "true");
    EXPECT_TRUE(reply["data"].contains("latitude"));
  }
  EXPECT_EQ(receiver.received[1].frame - receiver.received[0].frame, 5);
}

TEST_F(PublisherSdkDeviceTest, ScriptedCodesAndMalformedRepliesReachTheReceiverAsScripted) {
  struct Case {
    const char* name;
    SdkReplyScript script;
    const char* expected;  // the reply's text
  };
  // Without a scripted message the text follows the code, "succ" for 1 and "fail" for -1; a
  // scripted one replaces it. The malformed cases drop one field, or the JSON altogether, and must
  // still be delivered.
  const Case cases[] = {
      {"failure", {.code = -1}, R"({"code":-1,"msg":"fail","_id_":"x","_keep_":"false","_api_":"Zorvhub_share"})"},
      {"cancelled", {.code = -2, .msg = "closed"},
       R"({"code":-2,"msg":"closed","_id_":"x","_keep_":"false","_api_":"Zorvhub_share"})"},
      {"not JSON", {.malformed = SdkMalformedReply::NotJson}, "done"},
      {"no id", {.malformed = SdkMalformedReply::NoId}, R"({"code":1,"msg":"succ","_keep_":"false","_api_":"Zorvhub_share"})"},
      {"no code", {.malformed = SdkMalformedReply::NoCode}, R"({"msg":"succ","_id_":"x","_keep_":"false","_api_":"Zorvhub_share"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The receiver is shared by all cases, so old replies are cleared to let each case count
    // exactly one.
    receiver.received.clear();
    sdk.scripts["Zorvhub_share"] = c.script;
    sdk.invoke("Zorvhub_share", R"({"content":"c","imageList":"/p.png","_id_":"x"})");
    engine.Step();
    ASSERT_EQ(receiver.received.size(), 1u);
    EXPECT_EQ(receiver.received[0].text, c.expected);
  }
  receiver.received.clear();
  // A count of 0 silences the call even though it carries an "_id_".
  sdk.scripts["Zorvhub_share"] = {.count = 0};
  sdk.invoke("Zorvhub_share", R"({"_id_":"x"})");
  engine.RunFrames(3);
  EXPECT_TRUE(receiver.received.empty()) << "a call scripted to get no reply";
}

TEST_F(PublisherSdkDeviceTest, LoginLogoutAndSwitchAnswerThroughTheStandingLoginStateCallback) {
  // A copy is needed because the account in the settings is replaced further down, while the first
  // reply must show the one signed in at the time of the login.
  const DeviceAccount signedIn = Device::Settings().account;
  // Later login states all go to this id, which is why login below needs none of its own.
  // Registering brings no reply by itself: three are counted at the end, one for the login and two
  // for the states sent.
  sdk.invoke("setCallbackLoginState", R"({"_id_":"state"})");
  sdk.invoke("login", "{}");
  engine.Step();
  Device::Settings().account = {"200002", "Second", "second-session"};
  // Both states are sent at once but due 2 and 4 frames later, so four frames deliver them in this
  // order. Code 3 carries the account now in the settings, and code 5 carries no data at all.
  sdk.SendLoginState(3, {.frames = 2});
  sdk.SendLoginState(5, {.frames = 4});
  engine.RunFrames(4);
  const std::vector<OrderedJson> replies = Replies();
  ASSERT_EQ(replies.size(), 3u);
  for (const OrderedJson& reply : replies) {
    EXPECT_EQ(reply["_id_"], "state");
    EXPECT_EQ(reply["_keep_"], "true");
    EXPECT_EQ(reply["_api_"], "setCallbackLoginState");
  }
  EXPECT_EQ(replies[0]["code"], 1);
  EXPECT_EQ(replies[0]["data"], (OrderedJson{{"uid", signedIn.uid}, {"name", signedIn.name}, {"ext", signedIn.ext}}));
  EXPECT_EQ(replies[1]["code"], 3);
  EXPECT_EQ(replies[1]["data"]["uid"], "200002");
  EXPECT_EQ(replies[2]["code"], 5);
  EXPECT_FALSE(replies[2].contains("data"));
}

TEST_F(PublisherSdkDeviceTest, AScriptedLoginFailureCarriesNoAccount) {
  sdk.invoke("setCallbackLoginState", R"({"_id_":"state"})");
  // The script is keyed by "login", the call that fails, although the reply goes to the callback
  // registered for the login state.
  sdk.scripts["login"] = {.code = -1};
  sdk.invoke("login", "{}");
  engine.Step();
  ASSERT_EQ(Replies().size(), 1u);
  EXPECT_EQ(Replies()[0]["code"], -1);
  EXPECT_FALSE(Replies()[0].contains("data"));
}

TEST_F(PublisherSdkDeviceTest, EachChannelSupportsItsOwnCallsAndTestsOverrideTheTable) {
  struct Case {
    const char* api;
    bool community, store, gameBox;
  };
  const Case cases[] = {
      {"Zorvhub_saveGameData", true, false, false}, {"Zorvhub_qvrGetBillboardMsg", true, false, false},
      {"nodnod_unlockAchievement", false, true, false}, {"nodnod_openReview", false, true, false},
      {"logout", true, true, true},                 {"switchUser", true, true, true},
      {"showPopPage", true, true, true},           {"7162AssiSupportFunc", false, false, false},
  };
  // A reference into the same settings whose channel is changed in the loop; the two named
  // channels read through it are not touched.
  const DeviceSettings& settings = Device::Settings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.api);
    Device::Settings().channel = settings.communityChannel;
    EXPECT_EQ(sdk.isSupport(c.api), c.community);
    Device::Settings().channel = settings.storeChannel;
    EXPECT_EQ(sdk.isSupport(c.api), c.store);
    // Neither the community nor the store channel, so it stands for the remaining kind, where just
    // the calls common to all are supported.
    Device::Settings().channel = "1";
    EXPECT_EQ(sdk.isSupport(c.api), c.gameBox);
  }
  // An override is set for one call by name and decides the answer for it.
  sdk.supportOverrides["Zorvhub_share"] = false;
  Device::Settings().channel = settings.communityChannel;
  EXPECT_FALSE(sdk.isSupport("Zorvhub_share"));
}

TEST_F(PublisherSdkDeviceTest, TheNoticeFlagIsTheTextTrueOrFalse) {
  sdk.invoke("Zorvhub_qvrGetBillboardMsg", R"({"_id_":"a"})");
  // The flag changes between two calls that are answered on the same frame. The first still says
  // "false", so a reply's content is settled when the call is made and not when it is delivered.
  // The value is a string, not a JSON boolean.
  sdk.billboardUnread = true;
  sdk.invoke("Zorvhub_qvrGetBillboardMsg", R"({"_id_":"b"})");
  engine.Step();
  ASSERT_EQ(Replies().size(), 2u);
  EXPECT_EQ(Replies()[0]["data"]["unread"], "false");
  EXPECT_EQ(Replies()[1]["data"]["unread"], "true");
}

TEST_F(PublisherSdkDeviceTest, AKeptCloudSaveIsListedAndItsFileFetchedOverHttps) {
  // Keeps a proxy set on the machine from taking the request meant for the local server.
  setenv("no_proxy", "127.0.0.1", 1);
  const engine::testing::TestAuthority authority("Satchel Test Authority");
  const std::filesystem::path authorityFile = Application::persistentDataPath() / "authority.pem";
  authority.WritePem(authorityFile);
  // The server's certificate comes from an authority made for this test, so the client has to be
  // given that authority's file before the download.
  WebRequests::SetSettings({.defaultTimeoutSeconds = 30, .extraCaFile = authorityFile});
  // The handler looks through the SDK's saves when a request arrives, so saves made after the
  // server started are found too. Any other path gets a 404.
  engine::testing::LoopbackHttpsServer cloud(authority.Issue({"127.0.0.1"}), [&](const auto& request) {
    for (const SdkCloudSave& save : sdk.cloudSaves()) {
      if (request.target == "/cloud/" + std::to_string(save.saveId) + ".json") return engine::testing::TestReply{.body = save.document};
    }
    return engine::testing::TestReply{.status = 404, .reason = "Not Found"};
  });
  // Set before the listing is asked for, so that the file addresses in it lead to the local
  // server.
  Device::Settings().cloudFileUrl = cloud.Url("/cloud/");

  const std::filesystem::path upload = Application::persistentDataPath() / "100001" / "CloudUploadData.json";
  ASSERT_TRUE(File::WriteAllText(upload, R"({"0":{"slot":0}})"));
  sdk.invoke("Zorvhub_saveGameData",
             OrderedJson{{"uid", "100001"}, {"filePath", upload.string()}, {"fileFormat", "json"}, {"state", "s"}, {"_id_", "save"}}.dump());
  // Overwrites the same upload file, so the text fetched at the end tells which of the two
  // versions was kept under id 2.
  ASSERT_TRUE(File::WriteAllText(upload, R"({"0":{"slot":0,"newer":true}})"));
  sdk.invoke("Zorvhub_saveGameData", OrderedJson{{"uid", "100001"}, {"filePath", upload.string()}, {"_id_", "save2"}}.dump());
  // Nothing can be read from this path, so the call is answered with code -1 and the listing stays
  // at two saves.
  sdk.invoke("Zorvhub_saveGameData", OrderedJson{{"uid", "100001"}, {"filePath", "/no/such/file"}, {"_id_", "save3"}}.dump());
  sdk.invoke("Zorvhub_getGameData", R"({"uid":"100001","state":"s","_id_":"get"})");
  engine.Step();
  std::vector<OrderedJson> replies = Replies();
  // All four replies arrive on one frame in the order of their calls, so each index below matches
  // one call.
  ASSERT_EQ(replies.size(), 4u);
  EXPECT_EQ(replies[0]["data"], (OrderedJson{{"saveId", 1}}));
  EXPECT_EQ(replies[1]["data"], (OrderedJson{{"saveId", 2}}));
  EXPECT_EQ(replies[2]["code"], -1) << "no file to upload";
  const OrderedJson& listing = replies[3]["data"]["result"];
  ASSERT_EQ(listing.size(), 2u);
  // The listing is an object keyed by the id as text. Its order can be checked because OrderedJson
  // keeps keys as they were written; sorted keys would put "1" first.
  EXPECT_EQ(listing.begin().key(), "2") << "the newest first";
  EXPECT_EQ(listing["2"]["uid"], "100001");

  Fetch& fetch = *GameObject::Create("fetch")->AddComponent<Fetch>();
  fetch.StartCoroutine(fetch.Get(listing["2"]["fileUrl"].get<std::string>()));
  // The download goes over a real socket, so the wait is measured in real time rather than in
  // simulated frames. The limit of 40 leaves ample room beyond the 5 s after which the request
  // itself gives up.
  ASSERT_TRUE(engine.RunUntilRealtime([&] { return fetch.done; }, 40));
  EXPECT_EQ(fetch.body, R"({"0":{"slot":0,"newer":true}})");
}

TEST_F(PublisherSdkDeviceTest, ABridgeClassTheDeviceLacksCannotBeLoaded) {
  EXPECT_THROW((void)NativeBridge::LoadClass<PublisherSdkDevice>("com.other.Bridge"), DeviceError);
  // The fixture has already loaded this very class, so the second failure can come only from
  // listing it as missing.
  NativeBridge::State().missingClasses.insert(std::string(PublisherSdkDevice::kClassName));
  EXPECT_THROW((void)NativeBridge::LoadClass<PublisherSdkDevice>(PublisherSdkDevice::kClassName), DeviceError);
}

}  // namespace
