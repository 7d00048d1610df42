// The web requests' settings file in the content folder.
#include "platform/core/source_tree.h"
#include "platform/web/web_request_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

TEST(WebRequestSettings, AreReadFromTheContentAndRefuseWhatTheyDoNotKnow) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const auto content = std::filesystem::temp_directory_path() / ("satchel-web-settings-" + std::to_string(::getpid()));
  ASSERT_TRUE(File::WriteAllText(content / "config" / "web_requests.json",
                                 R"({"defaultTimeoutSeconds": 5, "maxBodyBytes": -1, "proxy": "10.0.0.1"})"));
  {
    HeadlessEngine engine(content);
    LogCapture log;
    Debug::SetConsoleEnabled(false);
    // The log capture starts after the engine is built, so the messages expected below must come
    // from this call or later, not from the engine's construction.
    const WebRequestSettings& settings = WebRequests::Settings();
    Debug::SetConsoleEnabled(true);
    // The valid entry is taken although its two neighbours are refused: one bad entry does not
    // discard the file.
    EXPECT_EQ(settings.defaultTimeoutSeconds, 5);
    EXPECT_EQ(settings.maxBodyBytes, WebRequestSettings{}.maxBodyBytes) << "a bad value keeps the default";
    EXPECT_TRUE(settings.extraCaFile.empty());
    EXPECT_TRUE(log.Contains("web_requests.json: \"maxBodyBytes\" must be a whole number of bytes above 0"));
    EXPECT_TRUE(log.Contains("web_requests.json: \"proxy\" is not a known setting"));
  }
  // The inner scope has ended, so the engine is destroyed before its content folder is removed.
  std::filesystem::remove_all(content);
}

TEST(WebRequestSettings, ShippedOnesGiveEveryRequestATimeOut) {
  HeadlessEngine engine(engine::source_tree::Content());
  EXPECT_EQ(WebRequests::Settings().defaultTimeoutSeconds, 15);
  EXPECT_GT(WebRequests::Settings().maxBodyBytes, 0u);
}

}  // namespace
