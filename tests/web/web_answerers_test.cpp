// In-process answerers: a request under a registered prefix is answered by it, never sent, and
// its outcome arrives on a later frame as a transfer's would.
#include "platform/web/web_answerers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/headless_engine.h"
#include "platform/web/web_request_settings.h"

using namespace engine;

namespace {

// The constructor body runs after the members are built, so the settings are applied with the
// engine already there. The limit of 16 bytes lets a 17-byte answer be one too many.
class WebAnswerersTest : public ::testing::Test {
 protected:
  WebAnswerersTest() { WebRequests::SetSettings({.maxBodyBytes = 16, .extraCaFile = {}}); }

  /// Registers an answerer that records what it got and answers `answer`.
  void Answer(std::string prefix, InProcessAnswer answer) {
    // The lambda captures the fixture to fill `received`, so it must not be called once the
    // fixture is gone. A failed ASSERT here leaves this helper but does not end the test that
    // called it.
    ASSERT_TRUE(WebRequests::Answerers().Register(std::move(prefix), [this, answer](const InProcessRequest& request) {
      received.push_back(request);
      return answer;
    }));
  }

  HeadlessEngine engine;
  std::vector<InProcessRequest> received;
};

TEST_F(WebAnswerersTest, ARequestUnderAPrefixIsAnsweredOnALaterFrame) {
  Answer("https://server.invalid/", {200, "hello"});
  WebRequest request = WebRequest::Post("https://server.invalid/path?q=1", "body");
  request.SetRequestHeader("Content-Type", "text/plain");
  request.SendWebRequest();
  // No frame has run yet, so the answerer itself is called inside SendWebRequest; what waits for
  // the next frame is the outcome.
  ASSERT_EQ(received.size(), 1U);
  EXPECT_EQ(received[0].method, WebRequestMethod::Post);
  EXPECT_EQ(received[0].url, "https://server.invalid/path?q=1");
  EXPECT_EQ(received[0].body, "body");
  EXPECT_EQ(received[0].headers, (WebRequest::Headers{{"Content-Type", "text/plain"}}));
  EXPECT_FALSE(request.isDone()) << "never inside the call";
  engine.RunFrames(1);
  ASSERT_TRUE(request.isDone());
  EXPECT_EQ(request.result(), WebRequestResult::Success);
  EXPECT_EQ(request.responseCode(), 200);
  EXPECT_EQ(request.text(), "hello");
}

TEST_F(WebAnswerersTest, AnAnswerGivesItsKind) {
  struct Case {
    InProcessAnswer answer;
    WebRequestResult result;
    std::string error;
  };
  // A status of 500 or 404 is a protocol error, while 204 with no body is a success. The last row
  // is 17 bytes against the limit of 16: its status stays 200 although the body is refused.
  const std::vector<Case> cases{
      {{500, "down"}, WebRequestResult::ProtocolError, "HTTP 500"},
      {{404, ""}, WebRequestResult::ProtocolError, "HTTP 404"},
      {{204, ""}, WebRequestResult::Success, ""},
      {{200, std::string(17, 'x')}, WebRequestResult::DataProcessingError,
       "The answer is larger than the limit of 16 bytes"},
  };
  for (const Case& c : cases) {
    // Each turn registers the same prefix again. That must succeed and replace the previous
    // answerer, or the second case would still see 500.
    Answer("https://server.invalid/", c.answer);
    WebRequest request = WebRequest::Get("https://server.invalid/");
    request.SendWebRequest();
    engine.RunFrames(1);
    EXPECT_EQ(request.result(), c.result) << c.answer.status;
    EXPECT_EQ(request.responseCode(), c.answer.status);
    EXPECT_EQ(request.error(), c.error);
  }
}

TEST_F(WebAnswerersTest, TheLongestPrefixAnswersAndOthersAreSent) {
  Answer("https://server.invalid/", {200, "outer"});
  Answer("https://server.invalid/inner/", {200, "inner"});
  WebRequest inner = WebRequest::Get("https://server.invalid/inner/file");
  WebRequest outer = WebRequest::Get("https://server.invalid/other");
  inner.SendWebRequest();
  outer.SendWebRequest();
  // The slash that ends the registered prefix marks the end of the host, so a longer host name
  // beginning with the same letters does not match.
  EXPECT_EQ(WebRequests::Answerers().Find("https://server.invalidx/"), nullptr) << "another host goes out as a transfer";
  engine.RunFrames(1);
  EXPECT_EQ(inner.text(), "inner");
  EXPECT_EQ(outer.text(), "outer");
  // With the inner prefix gone, its addresses fall back to the outer answerer, so both lookups
  // give the same pointer.
  WebRequests::Answerers().Unregister("https://server.invalid/inner/");
  EXPECT_EQ(WebRequests::Answerers().Find("https://server.invalid/inner/file"),
            WebRequests::Answerers().Find("https://server.invalid/"));
}

TEST_F(WebAnswerersTest, OnlyHttpsPrefixesEndingInASlashAreTaken) {
  for (const char* prefix : {"http://server.invalid/", "https://server.invalid", "https:///", "https://", ""}) {
    EXPECT_FALSE(WebRequests::Answerers().Register(prefix, [](const InProcessRequest&) { return InProcessAnswer{}; }))
        << prefix;
  }
}

TEST_F(WebAnswerersTest, ARequestDestroyedBeforeItsAnswerHearsNothing) {
  Answer("https://server.invalid/", {200, "late"});
  {
    WebRequest request = WebRequest::Get("https://server.invalid/");
    request.SendWebRequest();
  }
  // The answerer already ran during the send, hence one received request although its sender is
  // gone.
  engine.RunFrames(2);  // the answer finds nobody, and nothing breaks
  EXPECT_EQ(received.size(), 1U);
}

}  // namespace
