// The long-poll listener on loopback, played with a few real requests from a socket client:
// one nickname parked at a time, the same nickname taking over its held connection, another
// told "3" within 20 s and parked after, and failures that leave the server serving.
#include "diagnostics/threaded_http_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/testing/headless_engine.h"
#include "web/loopback_http_client.h"

namespace {

using engine::testing::Exchange;
using engine::testing::LoopbackHttpClient;
using std::chrono::seconds;

class LongPoll : public ::testing::Test {
 protected:
  LongPoll() {
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>()->developmentMode = true;
    server.utcNow = [this] { return start + seconds(elapsed.load()); };
  }

  /// Sends a request with the nickname on a connection left open.
  std::unique_ptr<LoopbackHttpClient> Park(std::string_view nickname) {
    auto client = std::make_unique<LoopbackHttpClient>(server.port());
    EXPECT_TRUE(client->Send(LoopbackHttpClient::Request("POST", "/ssss/", nickname)));
    return client;
  }
  /// Waits (in real time, bounded) until the server has handled `count` requests in all.
  bool Handled(int count) {
    return engine.RunUntilRealtime([&] { return log.Count("ssss 服务器接受到消息，消息数量：") >= count; });
  }

  engine::HeadlessEngine engine;
  engine::LogCapture log;
  ThreadedHttpServer server;
  const std::chrono::system_clock::time_point start = std::chrono::system_clock::now();
  std::atomic<int> elapsed{0};
};

TEST_F(LongPoll, OneNicknameParksAnotherWaitsUntilTwentySecondsHavePassed) {
  ASSERT_TRUE(server.Start("http://127.0.0.1:0/ssss/"));
  std::unique_ptr<LoopbackHttpClient> a = Park("A");
  ASSERT_TRUE(Handled(1));
  EXPECT_TRUE(log.Contains("缓存消息数量：0"));
  EXPECT_TRUE(log.Contains("ssss 服务器接受到消息，消息数量：1"));
  EXPECT_EQ(server.parkedCount(), 1u);

  elapsed = 3;
  std::unique_ptr<LoopbackHttpClient> aAgain = Park("A");
  ASSERT_TRUE(Handled(2));
  EXPECT_EQ(a->ReadAll(), "") << "the earlier connection closes unanswered";
  EXPECT_EQ(server.parkedCount(), 1u);

  elapsed = 5;  // five seconds after A was first parked: its record keeps its time
  const std::string busy = Exchange(server.port(), "POST", "/ssss/", "B");
  EXPECT_TRUE(busy.starts_with("HTTP/1.1 200")) << busy;
  EXPECT_TRUE(busy.ends_with("\r\n\r\n3")) << busy;
  EXPECT_EQ(server.parkedCount(), 1u);

  elapsed = 25;
  std::unique_ptr<LoopbackHttpClient> b = Park("B");
  EXPECT_EQ(aAgain->ReadAll(), "") << "A is dropped for B";
  ASSERT_TRUE(Handled(4));
  EXPECT_EQ(server.parkedCount(), 1u);

  server.Stop();
  EXPECT_EQ(b->ReadAll(), "") << "stopping closes the parked connection";
  EXPECT_EQ(server.parkedCount(), 0u);
}

TEST_F(LongPoll, AnEmptyBodyIsANicknameAndAnOversizedOneIsRefusedWhileTheServerGoesOn) {
  ASSERT_TRUE(server.Start("http://127.0.0.1:0/ssss/"));
  const std::string tooLong = Exchange(server.port(), "POST", "/ssss/", std::string(2000, 'x'));
  EXPECT_TRUE(tooLong.starts_with("HTTP/1.1 413")) << tooLong;
  // A client that leaves before its answer costs the server nothing.
  { std::unique_ptr<LoopbackHttpClient> gone = Park(""); }
  ASSERT_TRUE(Handled(1));
  EXPECT_EQ(server.parkedCount(), 1u);
  elapsed = 1;
  EXPECT_TRUE(Exchange(server.port(), "POST", "/ssss/", "C").ends_with("\r\n\r\n3"));
}

TEST_F(LongPoll, StartsOnlyOnLoopbackInDevelopmentMode) {
  EXPECT_FALSE(server.Start("http://0.0.0.0:0/ssss/"));
  Singleton::Instance->developmentMode = false;
  EXPECT_FALSE(server.Start("http://127.0.0.1:0/ssss/"));
  EXPECT_EQ(server.port(), 0);
  EXPECT_TRUE(log.Contains("only in development mode"));
}

}  // namespace
