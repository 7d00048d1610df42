// Web requests against loopback HTTPS servers with certificates made by the test.
#include "platform/web/web_request.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/application.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object_registry.h"
#include "platform/testing/headless_engine.h"
#include "platform/web/web_request_settings.h"
#include "web/loopback_https_server.h"
#include "web/test_certificates.h"

using namespace engine;
using engine::testing::LoopbackHttpsServer;
using engine::testing::ReceivedRequest;
using engine::testing::TestAuthority;
using engine::testing::TestReply;

namespace {

// Large answers in these tests are kBodyLimit + 1, or 4097 bytes: the smallest size that must be
// refused.
constexpr std::size_t kBodyLimit = 4096;

// What a game component does: send from a timed sequence, read the outcome on the main thread.
class Sender : public Cloneable<Sender> {
 public:
  // The request is taken by value, so it lives in the coroutine's frame and is destroyed with it
  // when the sequence is stopped. `finished` is set last: whoever sees it true can read the other
  // four fields.
  Coroutine Send(WebRequest request) {
    co_await request.SendWebRequest();
    result = request.result();
    status = request.responseCode();
    body = request.text();
    error = request.error();
    finished = true;
  }
  WebRequestResult result = WebRequestResult::InProgress;
  long status = 0;
  std::string body;
  std::string error;
  bool finished = false;
};

TestReply Echo(const ReceivedRequest& request) { return {.body = "echo " + request.method + " " + request.body}; }

// Members are built in declaration order, so the engine exists before the path of the authority
// file is asked for. The constructor body then writes the PEM before the settings name it, and
// before a test can send a request.
class WebRequestTest : public ::testing::Test {
 protected:
  WebRequestTest() {
    setenv("no_proxy", "127.0.0.1", 1);  // a proxy of the machine's must not carry loopback tests elsewhere
    authority.WritePem(authorityFile);
    // Generous: a redirect chain is six handshakes, and a loaded build machine can take seconds for them.
    WebRequests::SetSettings({.defaultTimeoutSeconds = 30, .maxBodyBytes = kBodyLimit, .extraCaFile = authorityFile});
  }

  Sender& NewSender() { return *GameObject::Create("sender")->AddComponent<Sender>(); }

  /// Sends from a sequence and runs frames until it has read the outcome.
  Sender& SendAndWait(WebRequest request) {
    Sender& sender = NewSender();
    sender.StartCoroutine(sender.Send(std::move(request)));
    // The wait of 40 s is longer than the default time-out of 30 s, so a request that hangs ends
    // with its own error before this gives up. If it does give up, the sender is still returned,
    // with its result at InProgress.
    EXPECT_TRUE(engine.RunUntilRealtime([&] { return sender.finished; }, 40.0));
    return sender;
  }

  HeadlessEngine engine;
  TestAuthority authority{"Satchel Test Authority"};
  std::filesystem::path authorityFile = Application::persistentDataPath() / "test-authority.pem";
};

// Filters out headers the test did not ask about, such as those the client adds itself. Order and
// duplicates are kept, and names are compared case-sensitively.
std::vector<std::pair<std::string, std::string>> Only(const std::vector<std::pair<std::string, std::string>>& headers,
                                                      const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> kept;
  for (const auto& header : headers) {
    if (std::ranges::find(names, header.first) != names.end()) kept.push_back(header);
  }
  return kept;
}

TEST_F(WebRequestTest, BodiesAndHeadersArriveAsSent) {
  using namespace std::string_literals;
  // The `s` suffix matters: the text begins with a zero byte, at which a plain C string would end.
  const std::string binary = "\x00\xff\r\n{\"name\":\"\xe9\xad\x94\xe7\x9f\xb3\"}\x7f"s;
  struct Case {
    const char* name;
    WebRequestMethod method;
    std::optional<std::string> body;
    const char* methodSeen;
  };
  const Case cases[] = {
      {"GET", WebRequestMethod::Get, std::nullopt, "GET"},
      {"POST", WebRequestMethod::Post, binary, "POST"},
      {"PUT", WebRequestMethod::Put, "put \"this\" here", "PUT"},
      {"GET with a body", WebRequestMethod::Get, "{\"since\":3}", "GET"},
  };
  LoopbackHttpsServer server(authority.Issue({"127.0.0.1"}), Echo);
  for (const Case& sent : cases) {
    SCOPED_TRACE(sent.name);
    WebRequest request(sent.method, server.Url("/upload?slot=2"));
    request.SetRequestHeader("X-Second", "2");
    request.SetRequestHeader("Content-Type", "application/json; charset=utf-8");
    request.SetRequestHeader("X-First", "1");
    request.SetRequestHeader("x-second", "again");  // replaces the value, keeps the place
    if (sent.body) request.SetBody(*sent.body);
    Sender& sender = SendAndWait(std::move(request));

    // The answer has been read by now, so the request is already recorded. received() returns a
    // copy of the list, so the element is copied out; a reference into it would dangle after this
    // line.
    const ReceivedRequest arrived = server.received().back();
    EXPECT_EQ(arrived.method, sent.methodSeen);
    EXPECT_EQ(arrived.target, "/upload?slot=2");
    EXPECT_EQ(arrived.body, sent.body.value_or(""));
    // Since Only matches case exactly, this also checks that the replaced header keeps its first
    // spelling: sent as "x-second", it would be missing here.
    EXPECT_EQ(Only(arrived.headers, {"X-Second", "Content-Type", "X-First"}),
              (std::vector<std::pair<std::string, std::string>>{
                  {"X-Second", "again"}, {"Content-Type", "application/json; charset=utf-8"}, {"X-First", "1"}}));
    EXPECT_EQ(sender.result, WebRequestResult::Success);
    EXPECT_EQ(sender.status, 200);
    EXPECT_EQ(sender.body, std::string("echo ") + sent.methodSeen + " " + sent.body.value_or(""));
    EXPECT_EQ(sender.error, "");
  }
}

TEST_F(WebRequestTest, AnswersAndRedirectsGiveTheirKind) {
  // The handler refers to this string, which can be filled only once the server has a port. That
  // is early enough, as the handler reads it when a request arrives.
  std::string httpTarget;
  LoopbackHttpsServer server(authority.Issue({"127.0.0.1"}), [&](const ReceivedRequest& request) -> TestReply {
    const std::string& path = request.target;
    if (path == "/missing") return {.status = 404, .reason = "Not Found", .body = "no such page"};
    if (path == "/broken") return {.status = 500, .reason = "Internal Server Error", .body = "server fault"};
    if (path == "/created") return {.status = 201, .reason = "Created", .body = "made"};
    if (path == "/large") return {.body = std::string(kBodyLimit + 1, 'x')};
    // With no length announced, the client cannot refuse the body from its headers and has to
    // count the bytes as they come.
    if (path == "/large-unmeasured") return {.body = std::string(kBodyLimit + 1, 'x'), .withLength = false};
    if (path == "/to-http") return {.status = 302, .reason = "Found", .headers = {{"Location", httpTarget}}};
    if (path.starts_with("/hop/")) {
      // "/hop/5" leaves 5 and redirects to 4, 3, 2, 1 and 0: five redirects, six requests.
      // "/hop/6" needs a sixth redirect, which must be refused, so the two rows pin the limit from
      // both sides.
      const int left = std::stoi(path.substr(5));
      if (left == 0) return {.body = "arrived"};
      return {.status = 302, .reason = "Found", .headers = {{"Location", "/hop/" + std::to_string(left - 1)}}};
    }
    return {.status = 400, .reason = "Bad Request"};
  });
  httpTarget = server.Url("/created", "http");

  struct Case {
    const char* path;
    WebRequestResult result;
    long status;       // -1: not checked
    const char* body;  // null: not checked
    const char* error;
  };
  const Case cases[] = {
      {"/missing", WebRequestResult::ProtocolError, 404, "no such page", "HTTP/1.1 404 Not Found"},
      {"/broken", WebRequestResult::ProtocolError, 500, "server fault", "HTTP/1.1 500 Internal Server Error"},
      {"/created", WebRequestResult::Success, 201, "made", ""},
      {"/hop/5", WebRequestResult::Success, 200, "arrived", ""},
      {"/hop/6", WebRequestResult::ConnectionError, -1, nullptr, "redirect"},
      {"/to-http", WebRequestResult::ConnectionError, -1, nullptr, "http"},
      {"/large", WebRequestResult::DataProcessingError, -1, nullptr, "larger than the limit of 4096 bytes"},
      {"/large-unmeasured", WebRequestResult::DataProcessingError, -1, nullptr, "larger than the limit of 4096 bytes"},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.path);
    Sender& sender = SendAndWait(WebRequest::Get(server.Url(expected.path)));
    EXPECT_EQ(sender.result, expected.result) << ToString(sender.result) << ": " << sender.error;
    if (expected.status >= 0) {
      EXPECT_EQ(sender.status, expected.status);
    }
    if (expected.body) {
      EXPECT_EQ(sender.body, expected.body);
    }
    // Looks for a part of the message, because the failures worded by the transfer library carry
    // more text around it.
    EXPECT_NE(sender.error.find(expected.error), std::string::npos) << sender.error;
  }
}

TEST_F(WebRequestTest, OnlyTrustedHttpsServersAreReached) {
  TestAuthority stranger("Unknown Authority");
  struct Case {
    const char* name;
    // A reference, because an authority owns its key through a unique_ptr and cannot be copied;
    // both authorities outlive the table.
    const TestAuthority& issuer;
    const char* host;
    const char* scheme;
  };
  const Case cases[] = {
      {"a certificate from an untrusted authority", stranger, "127.0.0.1", "https"},
      {"a certificate for another host name", authority, "elsewhere.example", "https"},
      {"an http address", authority, "127.0.0.1", "http"},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.name);
    LoopbackHttpsServer server(refused.issuer.Issue({refused.host}), Echo);
    Sender& sender = SendAndWait(WebRequest::Post(server.Url("/login", refused.scheme), "secret"));
    EXPECT_EQ(sender.result, WebRequestResult::ConnectionError) << ToString(sender.result);
    EXPECT_EQ(sender.status, 0);
    EXPECT_FALSE(sender.error.empty());
    // For the two certificate rows a connection may well be accepted, since the refusal falls in
    // the handshake. What counts is that no request, and so no body, got through.
    EXPECT_TRUE(server.received().empty()) << "nothing may be sent";
    if (std::string(refused.scheme) == "http") {
      EXPECT_EQ(server.accepted(), 0) << "not even a connection";
      EXPECT_EQ(sender.error, "Only https addresses are fetched: " + server.Url("/login", "http"));
    }
  }
}

/// The transfer library words a time-out by the step it cut short: "Operation timed out" during the
/// transfer, "SSL connection timeout" when it fell in the handshake of a slow machine.
bool IsTimeOut(const std::string& error) {
  return error.find("timed out") != std::string::npos || error.find("timeout") != std::string::npos;
}

TEST_F(WebRequestTest, ASilentServerFailsAtTheTimeOut) {
  // It accepts but never starts the handshake, so the time-out is what ends these requests.
  LoopbackHttpsServer silent;
  WebRequest own = WebRequest::Get(silent.Url("/"));
  own.SetTimeout(0.3);
  Sender& withOwn = SendAndWait(std::move(own));
  EXPECT_EQ(withOwn.result, WebRequestResult::ConnectionError);
  EXPECT_TRUE(IsTimeOut(withOwn.error)) << withOwn.error;

  // A request without a time-out of its own gets the settings' default.
  WebRequests::SetSettings({.defaultTimeoutSeconds = 0.3, .maxBodyBytes = kBodyLimit, .extraCaFile = authorityFile});
  Sender& withDefault = SendAndWait(WebRequest::Get(silent.Url("/")));
  EXPECT_EQ(withDefault.result, WebRequestResult::ConnectionError);
  EXPECT_TRUE(IsTimeOut(withDefault.error)) << withDefault.error;
}

TEST_F(WebRequestTest, AnAbandonedRequestClosesItsConnection) {
  const char* ways[] = {"the sequence is stopped", "the component is destroyed"};
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    // A new server each turn, so its counts of accepted and closed connections start from zero.
    LoopbackHttpsServer silent;
    Sender& sender = NewSender();
    CoroutineHandle sending = sender.StartCoroutine(sender.Send(WebRequest::Get(silent.Url("/"))));
    // The connection must exist before the request is abandoned, or there might be none to close.
    // No frame is run here, so the transfer has to connect without the main loop's help.
    ASSERT_TRUE(silent.WaitForAccepted(1, 5.0));
    if (std::string(way) == "the sequence is stopped")
      sender.StopCoroutine(sending);
    else
      DestroyImmediate(&sender.gameObject());
    // Five seconds is well under the default time-out of 30 s, so a close within it comes from the
    // abandonment and not from the request expiring. `sender` must not be used after the second
    // way, which destroys it.
    EXPECT_TRUE(silent.WaitForClosed(1, 5.0)) << "the transfer must stop and close its connection";
  }
}

TEST_F(WebRequestTest, ARequestLeftToFinishIsStillSent) {
  LoopbackHttpsServer server(authority.Issue({"127.0.0.1"}), Echo);
  Sender& sender = NewSender();
  WebRequest request = WebRequest::Post(server.Url("/words"), "unheard");
  // Called before the move, so the mark travels with the request into the coroutine.
  request.LeaveToFinish();
  sender.StartCoroutine(sender.Send(std::move(request)));
  // The counterpart of the abandoned request above: the coroutine is gone before a frame has run,
  // yet the body must still reach the server.
  DestroyImmediate(&sender.gameObject());
  // Waiting for the close first means the exchange is over when the recorded requests are read.
  ASSERT_TRUE(server.WaitForClosed(1, 5.0));
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].body, "unheard");
  engine.RunFrames(3);  // the answer's hand-off finds no request and is dropped
}

}  // namespace
