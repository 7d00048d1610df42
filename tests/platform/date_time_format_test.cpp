// Dates and times as the save menus, the cloud panel and the run save show them.
#include "platform/text/date_time_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace engine;
using namespace std::chrono;

namespace {

// Runs in a fixed time zone (POSIX form, so no zone database is needed), then restores the one before.
class InTimeZone {
 public:
  // The old value is copied before setenv, which may invalidate the pointer getenv returned. The C
  // library takes up the new zone for certain only once tzset is called.
  explicit InTimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  // A variable that was not set has to be removed again, as an empty one would not be the same
  // thing. The scope must end before another zone's scope is relied on, since the setting is
  // shared by the whole process.
  ~InTimeZone() {
    if (before_)
      setenv("TZ", before_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> before_;
};

// 2026-01-31 06:05:09.1234500 UTC.
const system_clock::time_point kMoment =
    sys_days{year{2026} / January / 31} + hours{6} + minutes{5} + seconds{9} + microseconds{123450};

TEST(DateTimeFormat, PatternsInLocalTime) {
  // POSIX zone strings count west as positive, so "CST-8" is eight hours ahead of UTC and 06:05
  // reads as 14:05.
  const InTimeZone shanghai("CST-8");  // UTC+8 all year
  const DateTimeCulture& english = DateTimeCulture::Find("en-US");
  struct Case {
    system_clock::time_point time;
    const char* pattern;
    const char* expected;
  };
  // Capital F drops trailing zeros, and the point too when nothing is left, while small f keeps
  // every digit. The March cases cross midnight: half an hour before 1 March UTC is 07:30 on 1
  // March here, 16:30 UTC is 12:30 AM, and 04:00 UTC is noon, 12:00 PM.
  const Case cases[] = {
      {kMoment, "dd/MM/yyyy hh:mm tt", "31/01/2026 02:05 PM"},
      {kMoment, "yyyy/MM/dd HH:mm:ss", "2026/01/31 14:05:09"},
      {kMoment, "yyyyMMdd", "20260131"},
      {kMoment, "HH:mm:ss.FFFFFF", "14:05:09.12345"},
      {kMoment, "HH:mm:ss.fffffff", "14:05:09.1234500"},
      {kMoment, "d/M/yy h:m:s t", "31/1/26 2:5:9 P"},
      {kMoment, "'at' HH\\h zzz K z", "at 14h +08:00 +08:00 +8"},
      {sys_days{year{2026} / March / 1} - minutes{30} + hours{0}, "dd/MM/yyyy hh:mm tt", "01/03/2026 07:30 AM"},
      {sys_days{year{2026} / March / 1} - hours{8} + minutes{30}, "hh:mm tt", "12:30 AM"},
      {sys_days{year{2026} / March / 1} + hours{4}, "hh:mm tt", "12:00 PM"},
      {sys_days{year{2026} / March / 1} + hours{4}, "HH:mm:ss.FFF", "12:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.time, c.pattern, english), c.expected) << c.pattern;
}

TEST(DateTimeFormat, Iso8601CarriesTheLocalOffsetAndSevenDigitsAtMost) {
  struct Case {
    const char* zone;
    system_clock::time_point time;
    const char* expected;
  };
  // Adding 6700 ns to .1234500 gives .1234567, which uses all seven digits, and a whole second
  // shows no fraction. The zones cover offsets ahead of, behind and equal to UTC, one of them with
  // a half hour.
  const Case cases[] = {
      {"CST-8", kMoment, "2026-01-31T14:05:09.12345+08:00"},
      {"CST-8", kMoment + nanoseconds{6700}, "2026-01-31T14:05:09.1234567+08:00"},
      {"CST-8", floor<seconds>(kMoment), "2026-01-31T14:05:09+08:00"},
      {"EST5", kMoment, "2026-01-31T01:05:09.12345-05:00"},
      {"IST-5:30", kMoment, "2026-01-31T11:35:09.12345+05:30"},
      {"UTC0", kMoment, "2026-01-31T06:05:09.12345+00:00"},
  };
  for (const Case& c : cases) {
    // Built anew for each case, and undone before the next one begins.
    const InTimeZone zone(c.zone);
    EXPECT_EQ(FormatIso8601(c.time), c.expected) << c.zone;
  }
}

TEST(DateTimeFormat, EachCultureHasItsDefaultForm) {
  const InTimeZone shanghai("CST-8");
  struct Case {
    const char* culture;
    const char* expected;
  };
  // A culture is found by its hyphenated name or by a locale name with an underscore and an
  // encoding, as the zh_TW case shows.
  const Case cases[] = {
      {"en-US", "1/31/2026 2:05:09 PM"},
      {"zh-CN", "2026/1/31 14:05:09"},
      {"zh_TW.UTF-8", "2026/1/31 下午 02:05:09"},
      {"fr-FR", "01/31/2026 14:05:09"},  // not one of ours: the invariant culture
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDefault(kMoment, DateTimeCulture::Find(c.culture)), c.expected) << c.culture;
}

TEST(DateTimeFormat, TheDeviceCultureComesFromTheLocaleSettings) {
  const char* before = std::getenv("LC_ALL");
  // A copy is needed because the setenv calls below may invalidate the pointer.
  const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
  // LC_ALL outranks the other locale variables, so the machine's own settings do not matter.
  // Device must read it afresh on each call, or the second check would still see zh-CN. Both
  // checks are EXPECT, so a failure still reaches the lines that restore the variable.
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  EXPECT_EQ(DateTimeCulture::Device().name, "zh-CN");
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(DateTimeCulture::Device().name, "");
  if (kept)
    setenv("LC_ALL", kept->c_str(), 1);
  else
    unsetenv("LC_ALL");
}

}  // namespace
