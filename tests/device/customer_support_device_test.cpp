// The customer-support service's phone side: started for a game and channel, opened for a user,
// every call recorded with the secret masked.
#include "platform/device/customer_support_device.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// A distinctive text, so that a leak into any log line can be found by a plain search.
constexpr const char* kSecret = "test-support-0042x";

class CustomerSupportTest : public ::testing::Test {
 protected:
  HeadlessEngine engine;
  // Declared after the engine, so the engine is already up when the class is loaded.
  CustomerSupportDevice& support = NativeBridge::LoadClass<CustomerSupportDevice>(CustomerSupportDevice::kClassName);
};

TEST_F(CustomerSupportTest, InitSdkIsRecordedWithoutTheSecretAndOpensTheSupportPages) {
  // Capturing begins before the first call so that the lines of initSDK are covered as well.
  LogCapture log;
  support.initSDK(NativeBridge::CurrentActivity(), "10001", 0, "zorv", kSecret);
  support.openSupport("100001");
  ASSERT_EQ(support.journal().size(), 2u);
  EXPECT_EQ(support.journal()[0].operation, "initSDK");
  // The arguments are joined as name=value pairs in call order, with the secret's value replaced
  // by ***. That it did arrive is told by secretGiven.
  EXPECT_EQ(support.journal()[0].arguments, "activity=" + NativeBridge::PackageName() +
                                                " gameId=10001 orientation=0 channel=zorv secret=***");
  EXPECT_EQ(support.journal()[1].arguments, "userId=100001");
  EXPECT_TRUE(support.started());
  EXPECT_TRUE(support.secretGiven());
  for (const auto& [type, line] : log.lines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
}

TEST_F(CustomerSupportTest, ScriptedFailuresAndOpeningBeforeTheStartRaiseAnErrorForTheCaller) {
  EXPECT_THROW(support.openSupport("100001"), DeviceError) << "not started yet";
  support.initFailure = "network unreachable";
  // A try block is used because the message matters, not just the type; the line after the call is
  // reached only if nothing was thrown.
  try {
    support.initSDK(NativeBridge::CurrentActivity(), "10001", 0, "qpl", kSecret);
    ADD_FAILURE() << "initSDK should have failed";
  } catch (const DeviceError& error) {
    EXPECT_STREQ(error.what(), "network unreachable");
  }
  EXPECT_FALSE(support.started());
  // The scripted failure is taken away before the retry, so that the next error can come only from
  // opening the pages.
  support.initFailure.reset();
  support.initSDK(NativeBridge::CurrentActivity(), "10001", 0, "qpl", kSecret);
  support.openFailure = "pages unavailable";
  EXPECT_THROW(support.openSupport("100001"), DeviceError);
}

}  // namespace
