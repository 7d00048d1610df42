// The HTTP listener on loopback: requests arrive one at a time with their bodies, may be held
// and answered later, and what the listener refuses it answers itself.
#include "platform/web/http_listener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "web/loopback_http_client.h"

using namespace engine;
using engine::testing::Exchange;
using engine::testing::LoopbackHttpClient;

namespace {

TEST(HttpListener, APrefixOffLoopbackOrMalformedIsRefusedWithoutBinding) {
  // Refused are wildcard and non-loopback hosts, a scheme other than http, a missing final slash,
  // a port above 65535 and an empty host. The constructor itself throws, before any Start.
  for (const char* prefix : {"http://0.0.0.0:8080/ssss/", "http://10.1.2.3:8080/ssss/", "http://[::]:8080/ssss/",
                             "http://+:8080/ssss/", "http://*:8080/ssss/", "https://127.0.0.1:8080/ssss/",
                             "http://127.0.0.1:8080/ssss", "http://127.0.0.1:99999/ssss/", "http://:8080/ssss/"}) {
    SCOPED_TRACE(prefix);
    EXPECT_THROW(HttpListener{prefix}, HttpListenerError);
  }
  // Port 0 asks the system for a free port. The whole 127 block is loopback, not just its first
  // address, so the second prefix passes too.
  for (const char* prefix : {"http://127.0.0.1:0/ssss/", "http://127.8.9.10:0/", "http://localhost:0/ssss/"}) {
    SCOPED_TRACE(prefix);
    EXPECT_NO_THROW(HttpListener{prefix});
  }
}

TEST(HttpListener, RequestsArriveWithTheirBodiesAndOversizedOnesAreAnsweredByTheListener) {
  HttpListener listener("http://127.0.0.1:0/ssss/", {.maxBodyBytes = 1024});
  listener.Start();
  ASSERT_GT(listener.port(), 0);
  const int port = listener.port();

  // Exchange blocks until the server closes the connection, and GetContext blocks until a request
  // arrives, so the client needs its own thread; on one thread the first call would hold up the
  // second.
  auto answered = std::async(std::launch::async, [port] { return Exchange(port, "POST", "/ssss/poll?x=1", "玩家一"); });
  std::unique_ptr<HttpListenerContext> context = listener.GetContext();
  EXPECT_EQ(context->request().method, "POST");
  EXPECT_EQ(context->request().path, "/ssss/poll");
  EXPECT_EQ(context->request().query, "x=1");
  EXPECT_EQ(context->request().body, "玩家一");
  context->Respond(200, "3");
  EXPECT_FALSE(context->open());
  const std::string answer = answered.get();
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 OK\r\n")) << answer;
  EXPECT_NE(answer.find("Content-Length: 1\r\n"), std::string::npos);
  EXPECT_TRUE(answer.ends_with("\r\n\r\n3"));

  // Answered by the listener: a body over the cap (never read) and a path outside the prefix.
  EXPECT_TRUE(Exchange(port, "POST", "/ssss/", std::string(4096, 'x')).starts_with("HTTP/1.1 413 "));
  EXPECT_TRUE(Exchange(port, "GET", "/other/", "").starts_with("HTTP/1.1 404 "));

  // The two refused requests were not queued for GetContext: the next context it returns belongs
  // to this later one.
  auto next = std::async(std::launch::async, [port] { return Exchange(port, "PUT", "/ssss/", "next"); });
  context = listener.GetContext();
  EXPECT_EQ(context->request().body, "next");
  context->Respond(204, "");
  EXPECT_TRUE(next.get().starts_with("HTTP/1.1 204 "));
}

TEST(HttpListener, AHeldContextIsAnsweredLaterAndAReleasedOneClosesItsConnection) {
  HttpListener listener("http://127.0.0.1:0/ssss/");
  listener.Start();
  const int port = listener.port();
  auto held = std::async(std::launch::async, [port] { return Exchange(port, "POST", "/ssss/", "A"); });
  auto released = std::async(std::launch::async, [port] { return Exchange(port, "POST", "/ssss/", "B"); });
  std::unique_ptr<HttpListenerContext> first = listener.GetContext();
  std::unique_ptr<HttpListenerContext> second = listener.GetContext();
  // The two clients race, so their contexts can come in either order; the body tells which is
  // which.
  HttpListenerContext& a = first->request().body == "A" ? *first : *second;
  HttpListenerContext& b = first->request().body == "A" ? *second : *first;
  b.Release();
  EXPECT_EQ(released.get(), "") << "closed without an answer";
  // Shows that a held request outlives the release of the other one. The wait stays under the
  // client's 5 second receive time-out, after which Exchange would return an empty answer.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  a.Respond(200, "0");
  EXPECT_TRUE(held.get().ends_with("\r\n\r\n0"));
}

TEST(HttpListener, StoppingEndsAWaitingCallWithinASecondAndFreesThePort) {
  auto listener = std::make_unique<HttpListener>("http://127.0.0.1:0/ssss/");
  listener->Start();
  const int port = listener->port();
  std::promise<std::string> ended;
  // The exception is turned into a value here, because one that left the thread function would end
  // the program.
  std::thread waiter([&] {
    try {
      (void)listener->GetContext();
      ended.set_value("a context");
    } catch (const HttpListenerError& error) {
      ended.set_value(std::string("error: ") + error.what());
    }
  });
  // Gives the thread time to get inside GetContext, so that Stop has a blocked call to end.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  listener->Stop();
  std::future<std::string> outcome = ended.get_future();
  ASSERT_EQ(outcome.wait_for(std::chrono::seconds(1)), std::future_status::ready);
  waiter.join();
  EXPECT_TRUE(outcome.get().starts_with("error: "));
  EXPECT_FALSE(listener->isListening());
  EXPECT_THROW((void)listener->GetContext(), HttpListenerError);

  // The first listener object still exists here, so it is Stop and not the destructor that must
  // have freed the port.
  HttpListener again("http://127.0.0.1:" + std::to_string(port) + "/ssss/");
  EXPECT_NO_THROW(again.Start());
  EXPECT_EQ(again.port(), port);
}

TEST(HttpListener, ASlowSenderIsAnsweredRequestTimeoutAndConnectionsBeyondTheCapAreTurnedAway) {
  HttpListener listener("http://127.0.0.1:0/ssss/", {.readTimeoutSeconds = 0.3, .maxConnections = 1});
  listener.Start();
  LoopbackHttpClient slow(listener.port());
  // Announces 10 body bytes but sends 4, so the request stays incomplete and its connection open.
  ASSERT_TRUE(slow.Send("POST /ssss/ HTTP/1.1\r\nContent-Length: 10\r\n\r\nhalf"));
  // Long enough for the slow connection to be taken, yet short of the 300 ms read limit, so the
  // second client meets a full listener. A longer wait could let the first one time out and free
  // its place.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(Exchange(listener.port(), "GET", "/ssss/", "").starts_with("HTTP/1.1 503 ")) << "one connection is open";
  EXPECT_TRUE(slow.ReadAll().starts_with("HTTP/1.1 408 "));
}

}  // namespace
