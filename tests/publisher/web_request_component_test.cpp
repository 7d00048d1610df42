// The shell's web requests against a loopback HTTPS server: addresses with their query, the
// three result shapes and the headers sent.
#include "publisher/web_request_component.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/testing/headless_engine.h"
#include "platform/web/web_request_settings.h"
#include "web/loopback_https_server.h"
#include "web/test_certificates.h"

namespace {
using engine::testing::LoopbackHttpsServer;
using engine::testing::ReceivedRequest;
using engine::testing::TestAuthority;
using engine::testing::TestReply;
using StringMap = WebRequestComponent::StringMap;

// Sends requests through WebRequestComponent to an HTTPS server on the loopback address and checks
// what reaches the callbacks and the server. The fixture creates its own certificate authority and
// registers it with the web settings before any request, since the client would otherwise reject
// the server's certificate. Answers arrive while the engine runs frames, so a test starts a
// request, runs until a callback raises its flag and only then reads the result. The overload
// chosen decides whether that result is a business error, a common record or a typed error.
TEST(GetRequestUrlTest, PairsBecomeAnEscapedQueryInTheirOrder) {
  struct Case {
    std::optional<StringMap> data;
    const char* expected;
  };
  // An empty map and an absent one both leave the address without a question mark. In the last
  // case the space becomes "+", "&" becomes %26 and "=" becomes %3D, while each Chinese character
  // becomes its three UTF-8 bytes.
  const Case cases[] = {
      {StringMap{{"a", "1"}, {"b", "2"}}, "https://h/p?a=1&b=2"},
      {StringMap{}, "https://h/p"},
      {std::nullopt, "https://h/p"},
      {StringMap{{"q", "x y&z=1"}, {"名", "值"}}, "https://h/p?q=x+y%26z%3D1&%E5%90%8D=%E5%80%BC"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebRequestComponent::GetGetRequestUrl("https://h/p", c.data), c.expected);
}

TEST(WebResponsesTest, RecordsWriteTheirFields) {
  EXPECT_EQ((ErrorResponse{"m", WebErrorTypeEnum::NetError}.ToString()), "errType:NetError errMsg:m");
  EXPECT_EQ((CommonWebResponse{404, "e", "b"}.ToString()), "statusCode:404 errMsg:e data:b");
}

class WebRequestComponentTest : public ::testing::Test {
 protected:
  WebRequestComponentTest() {
    // Keeps a proxy configured in the environment from taking the loopback requests.
    setenv("no_proxy", "127.0.0.1", 1);
    authority.WritePem(authorityFile);
    engine::WebRequests::SetSettings({.defaultTimeoutSeconds = 30, .extraCaFile = authorityFile});
  }
  // The settings are static and outlive the fixture, so they are put back to their defaults for
  // later tests.
  ~WebRequestComponentTest() override { engine::WebRequests::SetSettings({}); }

  LoopbackHttpsServer Serve(LoopbackHttpsServer::Handler handler) { return {authority.Issue({"127.0.0.1"}), std::move(handler)}; }
  // The flag is taken by reference so that the loop sees the change a callback makes while frames
  // run.
  bool RunUntil(const bool& done) { return engine.RunUntilRealtime([&] { return done; }, 40.0); }

  engine::HeadlessEngine engine;
  TestAuthority authority{"Satchel Shell Test Authority"};
  // Has to stay below the engine: members are initialised in declaration order, and the path is
  // asked of the application the engine sets up.
  std::filesystem::path authorityFile = engine::Application::persistentDataPath() / "shell-authority.pem";
  WebRequestComponent& web = *engine::GameObject::Create("web")->AddComponent<WebRequestComponent>();
};

TEST_F(WebRequestComponentTest, TheBusinessShapeSeparatesTheServersErrorsFromItsAnswers) {
  struct Case {
    const char* body;
    bool success;
    int errCode;
  };
  // Only a positive errCode counts as a business error. Zero, a negative code, a missing code and
  // text that is not JSON all reach the success callback with the body unchanged.
  const Case cases[] = {
      {R"({"errCode":5,"errMsg":"x","errType":1000})", false, 5},
      {R"({"errCode":0,"data":1})", true, 0},
      {R"({"errCode":-3})", true, 0},
      {R"({"data":"y"})", true, 0},
      {"plain text", true, 0},
  };
  for (const Case& c : cases) {
    LoopbackHttpsServer server = Serve([&c](const ReceivedRequest&) { return TestReply{.body = c.body}; });
    bool done = false;
    std::optional<std::string> answer;
    std::optional<WebErrorResponse> failure;
    web.Get(
        server.Url("/biz"),
        [&](const std::string& body) { answer = body, done = true; },
        [&](const WebErrorResponse& error) { failure = error, done = true; });
    ASSERT_TRUE(RunUntil(done)) << c.body;
    if (c.success) {
      EXPECT_EQ(answer, c.body);
      continue;
    }
    ASSERT_TRUE(failure) << c.body;
    EXPECT_EQ(failure->errCode, c.errCode);
    EXPECT_EQ(failure->errMsg, "x");
    EXPECT_EQ(failure->errType, WebErrorTypeEnum::BizError);
  }
}

TEST_F(WebRequestComponentTest, ANotFoundReplyCarriesItsStatusErrorAndBodyInTheCommonShape) {
  LoopbackHttpsServer server = Serve([](const ReceivedRequest&) {
    return TestReply{.status = 404, .reason = "Not Found", .body = "nothing here"};
  });
  bool done = false;
  CommonWebResponse response;
  // This overload has a single callback, so a 404 arrives there with its status, error text and
  // body together.
  web.Get(server.Url("/missing"), {}, [&](const CommonWebResponse& r) { response = r, done = true; });
  ASSERT_TRUE(RunUntil(done));
  EXPECT_EQ(response.statusCode, 404);
  EXPECT_FALSE(response.errMsg.empty());
  EXPECT_EQ(response.data, "nothing here");

  bool typedDone = false;
  ErrorResponse error;
  web.Get(server.Url("/missing"), {}, StringMap{{"a", "1"}}, [&](const std::string&) { typedDone = true; },
          [&](const ErrorResponse& e) { error = e, typedDone = true; });
  ASSERT_TRUE(RunUntil(typedDone));
  EXPECT_EQ(error.errType, WebErrorTypeEnum::NetError);
  // The pair passed as data has become the query of the address, as the server saw it.
  EXPECT_EQ(server.received().back().target, "/missing?a=1");
}

TEST_F(WebRequestComponentTest, APostSendsItsBodyWithTheCallersContentTypeAndLogsNoBody) {
  // Echoing the body shows that it arrived intact. It also puts the word "secret" into the reply,
  // so the log check at the end covers both directions.
  LoopbackHttpsServer server = Serve([](const ReceivedRequest& request) { return TestReply{.body = "got " + request.body}; });
  engine::LogCapture log;
  bool done = false;
  CommonWebResponse response;
  web.Post(server.Url("/login"), {{"Content-Type", "text/plain"}, {"X-Game", "1"}}, R"({"uid":"secret"})",
           [&](const CommonWebResponse& r) { response = r, done = true; });
  ASSERT_TRUE(RunUntil(done));
  EXPECT_EQ(response.data, R"(got {"uid":"secret"})");
  const ReceivedRequest request = server.received().at(0);
  EXPECT_EQ(request.method, "POST");
  int contentTypes = 0;
  for (const auto& [name, value] : request.headers) {
    if (name == "Content-Type") {
      ++contentTypes;
      EXPECT_EQ(value, "text/plain");
    }
  }
  // Exactly one header is expected: the caller's type must replace a default one, not be sent
  // beside it.
  EXPECT_EQ(contentTypes, 1);
  EXPECT_TRUE(log.Contains("WebRequest POST " + server.Url("/login")));
  EXPECT_FALSE(log.Contains("secret")) << "bodies are not logged";
}

}  // namespace
