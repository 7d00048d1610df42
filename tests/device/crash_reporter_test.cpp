// A crash leaves exactly one crash file under "crashes/" in the data folder, whether an
// exception went uncaught or the process aborted; the application id is never written out.
#include "platform/device/crash_reporter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/core/log.h"
#include "platform/device/device_settings.h"
#include "platform/storage/files.h"
#include "platform/testing/headless_engine.h"

using namespace engine;

namespace {

// Passed to Start and then searched for in the report and the log, where it must not turn up.
constexpr const char* kApplicationId = "a1b2c3d4e5";

std::vector<std::filesystem::path> CrashFiles() {
  std::vector<std::filesystem::path> files;
  // With the error code given, a crash folder that does not exist yields an empty list instead of
  // an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(CrashReporter::CrashFolder(), error))
    files.push_back(entry.path());
  return files;
}

class CrashReporterTest : public ::testing::Test {
 protected:
  CrashReporterTest() { GTEST_FLAG_SET(death_test_style, "fast"); }  // the child shares the data folder
  HeadlessEngine engine;
};

TEST_F(CrashReporterTest, AChildThatThrowsLeavesOneCrashFileWithTheException) {
  // The exception is thrown on a second thread because googletest catches what escapes the
  // statement itself. Uncaught there, it ends in std::terminate and so in SIGABRT.
  EXPECT_EXIT(
      {
        CrashReporter::Start(kApplicationId);
        std::thread([] { throw std::runtime_error("the backpack burst"); }).join();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  const std::vector<std::filesystem::path> files = CrashFiles();
  // The abort that follows the exception must not add a second file.
  ASSERT_EQ(files.size(), 1u);
  const std::string report = File::ReadAllText(files[0]).value_or("");
  EXPECT_NE(report.find("reason: uncaught exception std::runtime_error: the backpack burst"), std::string::npos) << report;
  EXPECT_NE(report.find("version: " + Device::Settings().buildVersion), std::string::npos);
  // The time changes with every run, so only its first digit and its UTC ending are checked.
  EXPECT_NE(report.find("time: 2"), std::string::npos);
  EXPECT_NE(report.find(" UTC\n"), std::string::npos);
  EXPECT_NE(report.find("backtrace:\n"), std::string::npos);
  EXPECT_EQ(report.find(kApplicationId), std::string::npos);
}

TEST_F(CrashReporterTest, AChildThatAbortsLeavesOneCrashFileWithTheSignal) {
  EXPECT_EXIT(
      {
        CrashReporter::Start(kApplicationId);
        std::abort();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  const std::vector<std::filesystem::path> files = CrashFiles();
  ASSERT_EQ(files.size(), 1u);
  const std::string report = File::ReadAllText(files[0]).value_or("");
  // Both children die of SIGABRT; the reason line tells them apart, naming the signal here because
  // no exception was in flight.
  EXPECT_NE(report.find("reason: signal 6 SIGABRT"), std::string::npos) << report;
  EXPECT_NE(files[0].filename().string().find("crash-"), std::string::npos);
}

TEST_F(CrashReporterTest, StartingLogsTheFolderButNeverTheApplicationId) {
  LogCapture log;
  // Start runs in the test process itself this time. Nothing crashes, so the folder must stay
  // empty.
  CrashReporter::Start(kApplicationId);
  EXPECT_TRUE(CrashReporter::started());
  EXPECT_TRUE(log.Contains(CrashReporter::CrashFolder().string()));
  for (const auto& [type, line] : log.lines()) EXPECT_EQ(line.find(kApplicationId), std::string::npos) << line;
  EXPECT_TRUE(CrashFiles().empty());
}

}  // namespace
