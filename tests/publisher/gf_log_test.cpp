// The shell's logger: which levels reach the engine log, and in what form.
#include "publisher/gf_log.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/log.h"
#include "publisher/el.h"

namespace {

// Each case pairs a GFLog function with what the engine log should receive, and the loop calls it
// under a LogCapture of its own, so lines from one level cannot count for another. The remaining
// tests check the colour tag as text and that EL leaves the log empty.
struct LevelCase {
  const char* name;
  std::function<void(std::string_view)> call;
  bool written;
  engine::LogType type;
};

TEST(GFLogTest, OnlyWarningsAndErrorsReachTheLogAsTheShellsLines) {
  const LevelCase cases[] = {
      {"Debug", GFLog::Debug, false, engine::LogType::Info},
      {"Debug2", GFLog::Debug2, false, engine::LogType::Info},
      {"Debug3", GFLog::Debug3, false, engine::LogType::Info},
      {"Info", GFLog::Info, false, engine::LogType::Info},
      {"Warning", GFLog::Warning, true, engine::LogType::Warning},
      {"Error", GFLog::Error, true, engine::LogType::Error},
  };
  // With the minimum at Debug, the lower levels are not silent because of this setting.
  ASSERT_EQ(GFLog::MinLogLevel, GFLog::LogLevel::Debug);
  for (const LevelCase& level : cases) {
    engine::LogCapture log;
    level.call("x");
    if (!level.written) {
      EXPECT_TRUE(log.lines().empty()) << level.name;
      continue;
    }
    ASSERT_EQ(log.lines().size(), 1u) << level.name;
    EXPECT_EQ(log.lines()[0].first, level.type) << level.name;
    EXPECT_EQ(log.lines()[0].second, "[GFLog]: x") << level.name;
  }
}

TEST(GFLogTest, ColoursWrapTheTextInARichTextTag) {
  // Each channel from 0 to 1 becomes two hex digits with alpha last, so {1, 0, 0, 1} gives
  // FF0000FF. GetLogColorMsg puts the prefix inside the tag.
  EXPECT_EQ(GFLog::CoverByColor("x", {1, 0, 0, 1}), "<color=#FF0000FF>x</color>");
  EXPECT_EQ(GFLog::GetLogColorMsg("x", {0, 0, 0, 0}), "<color=#00000000>[GFLog]: x</color>");
}

TEST(GFLogTest, TheQuietLoggerWritesNothing) {
  engine::LogCapture log;
  EL::Log("x");
  EL::LogWorry("x");
  EL::LogError("x", nullptr);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
