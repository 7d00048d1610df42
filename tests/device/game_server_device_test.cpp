// The game server's stand-in and the SDK cloud's, answered inside the process at the build's
// addresses: the login check a server makes of the posted login data, and the kept cloud files.
#include "platform/device/game_server_device.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/device/device_settings.h"
#include "platform/device/native_bridge.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// Sends requests to the in-process server and hands them back already answered, so the tests can
// read the result straight away.
class GameServerDeviceTest : public ::testing::Test {
 protected:
  /// Sends the request and runs the frame its answer arrives on.
  WebRequest& Answered(WebRequest& request) {
    request.SendWebRequest();
    engine.RunFrames(1);
    EXPECT_TRUE(request.isDone()) << request.url();
    return request;
  }
  // Keeps the request in the deque and returns a reference to it. Adding to the end of a deque
  // leaves earlier references valid, so the first answer can still be read after later logins.
  WebRequest& Login(std::string body) {
    requests.push_back(WebRequest::Post(loginUrl, std::move(body)));
    requests.back().SetRequestHeader("Content-Type", "application/json; charset=utf-8");
    return Answered(requests.back());
  }

  HeadlessEngine engine;
  // Built after the engine, whose settings supply the server's address.
  const std::string loginUrl = Device::Settings().gameServerUrl + std::string(GameServerDevice::kLoginPath);
  std::deque<WebRequest> requests;  // stay where they are while more are sent
};

TEST_F(GameServerDeviceTest, TheLoginCheckConfirmsOnlyTheSignedInAccount) {
  struct Case {
    std::string body;
    int code;
  };
  // Code 1 is the signed-in account, 0 is a well-formed body whose uid or ext does not match, and
  // -1 is a body that can't be used: an empty or numeric uid, no ext, an array, or text that is
  // not a JSON object.
  const std::vector<Case> cases{
      {R"({"uid":"100001","name":"Developer","ext":"desktop-session"})", 1},
      {R"({"uid":"100002","name":"Developer","ext":"desktop-session"})", 0},
      {R"({"uid":"100001","name":"Developer","ext":"another-session"})", 0},
      {R"({"uid":"","ext":"desktop-session"})", -1},
      {R"({"uid":100001,"ext":"desktop-session"})", -1},
      {R"({"uid":"100001"})", -1},
      {R"(["100001"])", -1},
      {"uid=100001", -1},
      {"", -1},
  };
  for (const Case& c : cases) {
    WebRequest& request = Login(c.body);
    // A refused login is still a successful web request; the refusal is in the code of the body.
    ASSERT_EQ(request.result(), WebRequestResult::Success) << c.body;
    const OrderedJson answer = JsonText::Parse(request.text()).value_or(nullptr);
    EXPECT_EQ(answer["code"], c.code) << c.body;
    EXPECT_TRUE(answer["msg"].is_string()) << c.body;
    EXPECT_EQ(answer.contains("content"), c.code == 1) << c.body;
  }
  const OrderedJson accepted = JsonText::Parse(requests.front().text()).value_or(nullptr);
  // The content repeats uid and name but leaves out ext.
  EXPECT_EQ(accepted["content"], (OrderedJson{{"uid", "100001"}, {"name", "Developer"}}));
  // Refused and unreadable bodies are journalled too, so all nine requests are there.
  EXPECT_EQ(Device::GameServer().journal().size(), cases.size());
  EXPECT_EQ(Device::GameServer().journal().front().body, cases.front().body);
}

TEST_F(GameServerDeviceTest, TheServerKnowsTheAccountTheDeviceSignsIn) {
  // The account is changed after the engine started, which shows that the server checks against
  // the current setting.
  Device::Settings().account = {"abc", "Tester", "s1"};
  const OrderedJson answer = JsonText::Parse(Login(R"({"uid":"abc","name":"Tester","ext":"s1"})").text()).value_or(nullptr);
  EXPECT_EQ(answer["content"], (OrderedJson{{"uid", "abc"}, {"name", "Tester"}}));
}

TEST_F(GameServerDeviceTest, AnotherPathOrMethodAndAScriptedAnswer) {
  // The method is checked on the login path, giving 405 for a GET, while an unknown path gives 404
  // even for a POST.
  WebRequest get = WebRequest::Get(loginUrl);
  EXPECT_EQ(Answered(get).responseCode(), 405);
  WebRequest other = WebRequest::Post(Device::Settings().gameServerUrl + "Other", "{}");
  EXPECT_EQ(Answered(other).responseCode(), 404);
  // The scripted answer takes the place of the login check: the data posted next would otherwise
  // be accepted. Status 500 makes the result a ProtocolError, yet the body can still be read.
  Device::GameServer().script = InProcessAnswer{500, "down"};
  WebRequest& scripted = Login(R"({"uid":"100001","ext":"desktop-session"})");
  EXPECT_EQ(scripted.result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(scripted.text(), "down");
}

TEST_F(GameServerDeviceTest, TheCloudServesTheFilesTheSdkKept) {
  PublisherSdkDevice& sdk = NativeBridge::LoadClass<PublisherSdkDevice>(PublisherSdkDevice::kClassName);
  const std::filesystem::path upload = Application::persistentDataPath() / "100001" / "CloudUploadData.json";
  ASSERT_TRUE(File::WriteAllText(upload, R"({"0":{"slot":0}})"));
  sdk.invoke("Zorvhub_saveGameData", OrderedJson{{"uid", "100001"}, {"filePath", upload.string()}}.dump());
  ASSERT_EQ(sdk.cloudSaves().size(), 1U);
  const std::string cloud = Device::Settings().cloudFileUrl;
  // A kept file's address is the cloud URL, the save's id and ".json".
  WebRequest kept = WebRequest::Get(cloud + std::to_string(sdk.cloudSaves().front().saveId) + ".json");
  EXPECT_EQ(Answered(kept).text(), R"({"0":{"slot":0}})");
  // Four near misses: an id that was not kept, a number without the ending, a name that is not a
  // number, and no name at all.
  for (const std::string& missing : {cloud + "99.json", cloud + "1", cloud + "x.json", cloud}) {
    WebRequest request = WebRequest::Get(missing);
    EXPECT_EQ(Answered(request).responseCode(), 404) << missing;
  }
}

}  // namespace
