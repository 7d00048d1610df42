// The SDK's platform records and calls as they cross to the SDK stand-in.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/testing/headless_engine.h"
#include "publisher/platform_info.h"
#include "publisher/special_api_7162jm.h"
#include "publisher/vx_callback_holder.h"
#include "publisher/vx_log.h"
#include "publisher/vx_sdk.h"
#include "publisher/vx_share.h"

namespace {

// Makes the SDK's calls against a publisher device on a headless engine, then reads the device's
// record of calls to check the text that crossed over. Replies take the other direction: the
// device answers at once through the return value, or after some frames through a callback, so
// tests with callbacks must run frames. The record types that need no device are tested without
// the fixture.
class SdkStandIn : public ::testing::Test {
 protected:
  /// The parameter text of the one call of that API.
  std::string Sent(std::string_view api) const {
    // The expectation does not stop the test, so the empty case is handled before the last call is
    // read.
    const auto calls = device.Calls(api);
    EXPECT_EQ(calls.size(), 1u) << api;
    return calls.empty() ? "" : calls.back().param;
  }
  engine::HeadlessEngine engine;
  engine::PublisherSdkDevice& device = engine::Engine::current().Service<engine::PublisherSdkDevice>();
};

TEST_F(SdkStandIn, RoleAndLoginEventsSendTheirRecordsInOrder) {
  VLog::logLoginFinish("u1");
  VLog::logSelectServer("1", "player", "s1");
  VLog::logCreateRole("r1", "name", "s1", "server");
  VLog::logEnterGame("r1", "name", "3", "s1", "server");
  VLog::logRoleLevel("4", "s1");
  EXPECT_EQ(Sent("logLoginFinish"), R"({"uid":"u1"})");
  EXPECT_EQ(Sent("logSelectServer"), R"({"roleLevel":"1","name":"player","serverId":"s1"})");
  // The caller gives no level here; the record is sent with level "0".
  EXPECT_EQ(Sent("logCreateRole"), R"({"roleId":"r1","roleName":"name","roleLevel":"0","serverId":"s1","serverName":"server"})");
  EXPECT_EQ(Sent("logEnterGame"), R"({"roleId":"r1","roleName":"name","roleLevel":"3","serverId":"s1","serverName":"server"})");
  EXPECT_EQ(Sent("logRoleLevel"), R"({"roleLevel":"4","serverId":"s1"})");
}

TEST_F(SdkStandIn, TheCustomLogSendsItsDebugSwitchAsText) {
  TLog::SetDebug(true);
  EXPECT_EQ(Sent("tlogSetDebug"), R"({"debug":"True"})");
  EXPECT_TRUE(VXCallbackHolder::Instance) << "the first call through VXSDK makes the receiver";
  int code = 0;
  // The callback writes to a local by reference, so the frames below must run before the test
  // ends.
  TLog::SendLog(7, "v", [&code](int c, const auto&, const auto&) { code = c; });
  engine.RunFrames(3);
  EXPECT_EQ(code, 1);
}

TEST_F(SdkStandIn, ThePlatformInformationIsReadFromTheImmediateAnswer) {
  const auto answer = VXSDK::invoke("getPlatformInfo");
  ASSERT_TRUE(answer);
  const PlatformInfo info(*answer);
  EXPECT_EQ(info.vxpid, std::string(SATCHEL_COMMUNITY_CHANNEL));
  // Emptied so that the next check has to ask the device again, which makes the second of the two
  // calls counted below.
  SpecialApiUtil::_vxpidraw.clear();
  EXPECT_FALSE(SpecialApi7162jm::Is7162jm());
  EXPECT_EQ(device.Calls("getPlatformInfo").size(), 2u);
  // Static state, emptied again so that the channel read here does not reach later tests.
  SpecialApiUtil::_vxpidraw.clear();
}

TEST(VXPlatformRecordsTest, AccountsAndAuthorisations) {
  EXPECT_FALSE(VXUser(R"({"uid":""})").IsAvail());
  EXPECT_TRUE(VXUser(R"({"uid":"u"})").IsAvail());
  // Success needs both a code of 1 and an account: the first case lacks the account, the second
  // has the wrong code. The code may also come as text.
  EXPECT_FALSE(OauthInfo(R"({"code":1})").isOauthSucc());
  EXPECT_FALSE(OauthInfo(R"({"code":0,"content":{"uid":"u"}})").isOauthSucc());
  EXPECT_TRUE(OauthInfo(R"({"code":"1","content":{"uid":"u","name":"n"}})").isOauthSucc());
}

TEST(VXPlatformRecordsTest, TheChannelsSpecialCodesAndNames) {
  // Only -1 and -2 change, to 0 and 2; the other codes listed pass through as they are.
  const std::pair<int, int> codes[] = {{1, 1}, {-1, 0}, {-2, 2}, {0, 0}, {4, 4}, {5, 5}};
  for (const auto& [reply, raw] : codes) EXPECT_EQ(SpecialApiUtil::GetRawSpecialCode(reply), raw) << reply;
  EXPECT_EQ(SpecialApi7162jm::AssiFunc::getNameById(9999), "新东西?");
  EXPECT_EQ(SpecialApi7162jm::AssiFunc::getNameById(SpecialApi7162jm::AssiFunc::SHOW_OCS), "客服");
}

TEST(VXPlatformRecordsTest, ShareItemsCarryTheirKind) {
  // Fields without a value are left out, so each kind writes just what it was given.
  EXPECT_EQ(ShareFactory::createImageWithText("p.png", "hi").toJson(),
            R"({"shareType":"imageWithText","desc":"hi","imagePath":"p.png"})");
  EXPECT_EQ(ShareFactory::createText("t").toJson(), R"({"shareType":"text","desc":"t"})");
  EXPECT_EQ(ShareFactory::createLink("a", "b", "c", "d").shareType, "link");
}

TEST_F(SdkStandIn, AStandingCallbackRunsOnTheMainThreadAfterTheCallReturned) {
  // The script has to be in place before the call, since it sets both the reply and its delay of
  // two frames.
  device.scripts["setCallbackInitState"] = {.data = engine::OrderedJson{{"ready", true}, {"n", 2}},
                                            .delay = {.frames = 2}};
  std::vector<std::string> order;
  VXSDK::invoke("setCallbackInitState", [&order](int code, const auto&, const std::optional<std::string>& data) {
    order.push_back(std::to_string(code) + " " + data.value_or("none"));
  });
  // Stands first in the final order only if the call did not run its callback before returning.
  order.push_back("returned");
  engine.RunFrames(1);
  EXPECT_EQ(order.size(), 1u) << "no reply within the first frame";
  engine.RunFrames(2);
  // The code 1 leads the entry, and the data arrives rewritten as text: true becomes "True" and 2
  // becomes "2".
  EXPECT_EQ(order, (std::vector<std::string>{"returned", R"(1 {"ready":"True","n":"2"})"}));
}

}  // namespace
