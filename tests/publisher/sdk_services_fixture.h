#pragma once
// The publisher services on a headless engine against the SDK stand-in and a loopback HTTPS game
// server: the shell, the request manager and the SDK manager as the boot scene makes them. The
// server answers each login check with `oauthAnswer` (and `serverStatus`), and serves
// `cloudFile` to every other request (the stand-in's cloud files).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/device/device_settings.h"
#include "platform/device/publisher_sdk_device.h"
#include "platform/testing/headless_engine.h"
#include "platform/thread/sync.h"
#include "platform/web/web_request_settings.h"
#include "publisher/login_manager.h"
#include "publisher/request_manager.h"
#include "publisher/sdk_runtime_data.h"
#include "saves/achievement_abstractor.h"
#include "web/loopback_https_server.h"
#include "web/test_certificates.h"

namespace publisher_test {

/// What the loopback game server answers; written by the test, read by the server's thread.
struct ServerAnswers {
  engine::Mutex mutex;
  int status = 200;
  std::string oauth = R"({"code":1,"msg":"ok","content":{"uid":"100001","name":"Developer"}})";
  std::string cloudFile;
  std::vector<engine::testing::ReceivedRequest> logins;
};

class SdkServices {
 public:
  /// Before the services start: the channel the stand-in reports and its account's uid.
  explicit SdkServices(std::string channel = SATCHEL_COMMUNITY_CHANNEL, std::string uid = "100001") {
    setenv("no_proxy", "127.0.0.1", 1);
    LoginManager::Instance().Reset();
    authority.WritePem(authorityFile);
    engine::WebRequests::SetSettings({.defaultTimeoutSeconds = 30, .extraCaFile = authorityFile});
    engine::Device::Settings().channel = std::move(channel);
    engine::Device::Settings().account.uid = std::move(uid);
    engine::Device::Settings().cloudFileUrl = server.Url("/cloud/");
    RequestManager::LoginUrl = server.Url("/LoginAndroid");
  }
  ~SdkServices() {
    LoginManager::Instance().Reset();
    SDKRuntimeData::id.clear();
    SDKRuntimeData::state.clear();
    SDKRuntimeData::UserNick.clear();
    RequestManager::LoginUrl = SATCHEL_GAME_SERVER_LOGIN_URL;
    engine::WebRequests::SetSettings({});
  }

  void SetOauth(std::string answer, int status = 200) {
    engine::Lock lock(answers->mutex);
    answers->oauth = std::move(answer);
    answers->status = status;
  }
  void SetCloudFile(std::string text) {
    engine::Lock lock(answers->mutex);
    answers->cloudFile = std::move(text);
  }
  [[nodiscard]] std::vector<engine::testing::ReceivedRequest> Logins() const {
    engine::Lock lock(answers->mutex);
    return answers->logins;
  }
  /// The names of the role and login events sent, in order.
  [[nodiscard]] std::vector<std::string> RoleEvents() const {
    std::vector<std::string> events;
    for (const auto& call : device().journal()) {
      if (call.operation == "invoke" && call.api.starts_with("log") && call.api != "login" && call.api != "logout")
        events.push_back(call.api);
    }
    return events;
  }
  [[nodiscard]] engine::PublisherSdkDevice& device() const { return engine::Engine::current().Service<engine::PublisherSdkDevice>(); }

  engine::testing::TestAuthority authority{"Satchel Game Server Authority"};
  std::filesystem::path authorityFile = engine::Application::persistentDataPath() / "game-server-authority.pem";
  std::shared_ptr<ServerAnswers> answers = std::make_shared<ServerAnswers>();
  engine::testing::LoopbackHttpsServer server{authority.Issue({"127.0.0.1"}),
                                              [answers = answers](const engine::testing::ReceivedRequest& request) {
                                                engine::Lock lock(answers->mutex);
                                                if (request.target == "/LoginAndroid") {
                                                  answers->logins.push_back(request);
                                                  return engine::testing::TestReply{.status = answers->status,
                                                                                    .reason = answers->status == 200 ? "OK" : "Error",
                                                                                    .body = answers->oauth};
                                                }
                                                return engine::testing::TestReply{.body = answers->cloudFile};
                                              }};
};

}  // namespace publisher_test
