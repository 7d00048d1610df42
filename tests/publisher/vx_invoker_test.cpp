// The SDK's invoke and callback protocol: callback ids, standing callbacks and replies.
#include "publisher/vx_invoker.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

#include "publisher/vx_code.h"
#include "publisher/vx_param.h"

namespace {

/// A phone side that records what crosses over.
class RecordingClient : public VXClient {
 public:
  struct Sent {
    std::string api;
    std::string json;
  };
  // Borrowed from the fixture: the invoker takes ownership of the client, so the test reads the
  // calls through this vector.
  std::vector<Sent>* sent;
  explicit RecordingClient(std::vector<Sent>* s) : sent(s) {}
  // The fixed answer is the immediate return value, which is separate from a reply that arrives
  // later through a callback.
  std::optional<std::string> invoke(std::string_view apiName, std::string_view jsonStr) override {
    sent->push_back({std::string(apiName), std::string(jsonStr)});
    return "now";
  }
  bool isSupport(std::string_view apiName) override { return apiName == "here"; }
  bool setCallbackDefault(std::string_view, std::string_view) override { return true; }
};

// The texts are optional so that a missing message or data can be told from an empty one.
struct Heard {
  int code;
  std::optional<std::string> msg;
  std::optional<std::string> data;
};

class VXInvokerTest : public ::testing::Test {
 protected:
  // The observers are static and capture locals of a test by reference, so they must be cleared
  // before the next test makes a call.
  ~VXInvokerTest() override {
    VXInvoker::ObserveOnInvoke = nullptr;
    VXInvoker::ObserveOnCallback = nullptr;
  }
  // The callback keeps a reference to the vector, which must therefore outlive the last reply sent
  // to it.
  VXBack Listen(std::vector<Heard>& into) {
    return [&into](int code, const std::optional<std::string>& msg, const std::optional<std::string>& data) {
      into.push_back({code, msg, data});
    };
  }
  /// The callback id of the last call sent.
  std::string LastId() const { return *VXParam(sent.back().json).get("_id_"); }

  // Must stay above the invoker, whose client is given this vector's address as it is built.
  std::vector<RecordingClient::Sent> sent;
  VXInvoker invoker{std::make_unique<RecordingClient>(&sent)};
};

TEST_F(VXInvokerTest, ACallWithACallbackCarriesAFreshIdOfTicksAndASevenDigitNumber) {
  std::vector<Heard> heard;
  EXPECT_EQ(invoker.invoke("api", nullptr, Listen(heard)), "now");
  const std::string id = LastId();
  std::smatch parts;
  // An underscore joins the two parts; the second is a 1 followed by six digits, so it lies
  // between 1000000 and 1999999.
  ASSERT_TRUE(std::regex_match(id, parts, std::regex(R"((\d+)_(1\d{6}))"))) << id;
  // Ticks of 100 nanoseconds counted from 1970 would be near 17000000000000000 today and fail, so
  // the bound also checks the starting year.
  EXPECT_GT(std::stoll(parts[1]), 630000000000000000LL) << "ticks since the start of year 1";
  invoker.invoke("api", nullptr, Listen(heard));
  EXPECT_NE(LastId(), id);
  // An empty callback is the same as none: nothing could receive a reply, so no id is added and a
  // null parameter is sent as an empty object.
  invoker.invoke("api", nullptr, {});
  EXPECT_EQ(sent.back().json, "{}") << "no callback, no id";
  EXPECT_TRUE(invoker.isSupport("here"));
  EXPECT_FALSE(invoker.isSupport(""));
}

TEST_F(VXInvokerTest, AnEmptyApiNameSendsNothingButIsObserved) {
  std::vector<std::string> observed;
  VXInvoker::ObserveOnInvoke = [&observed](std::string_view api, const VXParam&) { observed.emplace_back(api); };
  VXParam param;
  std::vector<Heard> heard;
  // The observer is told although the call is dropped, and the callback is not stored, so no entry
  // is left waiting for a reply that cannot come.
  EXPECT_EQ(invoker.invoke("", &param, Listen(heard)), std::nullopt);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(invoker.Pending().empty());
  EXPECT_EQ(observed, (std::vector<std::string>{""}));
}

TEST_F(VXInvokerTest, ANewerStandingCallbackReplacesTheOlder) {
  std::vector<Heard> first;
  std::vector<Heard> second;
  invoker.invoke("setCallbackLoginState", nullptr, Listen(first));
  // The names match ignoring case, so this replaces the first callback, and the pending entry
  // moves to the id of the newer call.
  invoker.invoke("SETCALLBACKLOGINSTATE", nullptr, Listen(second));
  ASSERT_EQ(invoker.Pending().size(), 1u);
  EXPECT_EQ(invoker.Pending().begin()->first, LastId());

  VXParam keep;
  // The keep flag makes the callback of an ordinary name a standing one; "1" and "TRUE" both count
  // as set.
  keep.put("_keep_", "1");
  invoker.invoke("listen", &keep, Listen(first));
  VXParam again;
  again.put("_keep_", "TRUE");
  invoker.invoke("listen", &again, Listen(second));
  invoker.invoke("other", nullptr, Listen(second));
  // Three remain: the login state, the newer "listen" and the ordinary "other".
  EXPECT_EQ(invoker.Pending().size(), 3u);
}

TEST_F(VXInvokerTest, RepliesCallTheirCallbackWhileTheyAskToKeepIt) {
  std::vector<Heard> heard;
  invoker.invoke("api", nullptr, Listen(heard));
  const std::string id = LastId();
  const std::string kept = R"({"code":1,"_keep_":"TRUE","_id_":")" + id + R"("})";
  invoker.onCallbackDefault(kept);
  invoker.onCallbackDefault(kept);
  // This reply lacks the keep flag, so it is delivered and then ends the callback. The fourth
  // reply finds no entry, which leaves three heard.
  invoker.onCallbackDefault(R"({"msg":"last","_id_":")" + id + R"("})");
  invoker.onCallbackDefault(kept);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2].code, 0) << "a reply without a code";
  EXPECT_EQ(heard[2].msg, "last");
  EXPECT_TRUE(invoker.Pending().empty());
}

TEST_F(VXInvokerTest, ARepliesDataIsRewrittenAsTheRecordsWriteIt) {
  // Values come out as text, with plain texts ahead of lists and nested records. Text holding a
  // JSON object is read as that object, other text and numbers are kept whole under "_result_", an
  // array gives an empty record, and null gives no data.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {R"({"saveId":123,"unread":true})", R"({"saveId":"123","unread":"True"})"},
      {R"({"list":[3],"n":{"a":false},"s":"x"})", R"({"s":"x","list":[3],"n":{"a":"False"}})"},
      {R"("text")", R"({"_result_":"text"})"},
      {R"("{\"a\":1}")", R"({"a":"1"})"},
      {"7", R"({"_result_":"7"})"},
      {"[1,2]", "{}"},
      {"null", std::nullopt},
  };
  std::vector<std::optional<std::string>> observedData;
  VXInvoker::ObserveOnCallback = [&observedData](const std::optional<std::string>& api, int, const std::optional<std::string>&,
                                                 const std::optional<std::string>& data) {
    // The observer gets the name carried by the reply, not the name "api" used for the call.
    EXPECT_EQ(api, "getGameData");
    observedData.push_back(data);
  };
  for (const auto& [data, expected] : cases) {
    std::vector<Heard> heard;
    // Each row needs a new call, because a reply without the keep flag uses up its callback.
    invoker.invoke("api", nullptr, Listen(heard));
    // The data is inserted unquoted, so each row reaches the parser as the JSON value it shows.
    invoker.onCallbackDefault(R"({"code":1,"msg":"ok","data":)" + std::string(data) + R"(,"_api_":"getGameData","_id_":")" +
                              LastId() + R"("})");
    ASSERT_EQ(heard.size(), 1u) << data;
    EXPECT_EQ(heard[0].code, VXCode::SUCC);
    EXPECT_EQ(heard[0].msg, "ok");
    EXPECT_EQ(heard[0].data, expected) << data;
  }
  EXPECT_EQ(observedData.size(), std::size(cases));
}

TEST_F(VXInvokerTest, RepliesWithoutAPendingIdHaveNoEffect) {
  std::vector<Heard> heard;
  invoker.invoke("api", nullptr, Listen(heard));
  // In turn: no JSON, empty text, no id, and an id that was not issued. The waiting callback must
  // survive them all.
  for (const char* reply : {"done", "", R"({"code":1})", R"({"code":1,"_id_":"elsewhere"})"}) invoker.onCallbackDefault(reply);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(invoker.Pending().size(), 1u);
}

TEST(VXCodeTest, CodesHaveTheirTags) {
  EXPECT_EQ(VXCode::getTag(1), "succ");
  EXPECT_EQ(VXCode::getTag(-1), "fail");
  EXPECT_EQ(VXCode::getTag(-2), "cancel");
  // A code without a name of its own is given as its digits.
  EXPECT_EQ(VXCode::getTag(8), "8");
  EXPECT_TRUE(VXCode::isSucc(1));
  EXPECT_TRUE(VXCode::isCancel(-2));
}

}  // namespace
