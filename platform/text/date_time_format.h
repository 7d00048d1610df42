#pragma once
// Dates and times as the player reads them: in the machine's time zone, by a pattern of the
// usual letters, with the names and default forms of a culture.
//
//   FormatDateTime(now, "dd/MM/yyyy hh:mm tt")    // "31/01/2026 02:05 PM"
//   FormatDateTime(now, "yyyy/MM/dd HH:mm:ss")    // "2026/01/31 14:05:09"
//   FormatIso8601(now)                            // "2026-01-31T14:05:09.12345+08:00"
//   FormatDefault(now, DateTimeCulture::Find("zh-CN"))  // "2026/1/31 14:05:09"
//
// Pattern letters: yyyy yy (year), M MM (month), d dd (day), H HH (hour 0-23), h hh (1-12),
// m mm, s ss, f to fffffff (fractional seconds, all digits), F to FFFFFFF (trailing zeros
// dropped, and a "." right before them when none remain), t tt (the culture's AM or PM), z zz
// zzz (the offset from UTC: +8, +08, +08:00), K (as zzz). Text in single or double quotes and
// a character after "\" stand for themselves, as does every other character.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// One culture's conventions for dates and times (the cultures the game ships texts for).
struct DateTimeCulture {
  std::string name;              // "en-US"; "" for the invariant culture
  std::string shortDatePattern;  // "M/d/yyyy"
  std::string longTimePattern;   // "h:mm:ss tt"
  std::string amDesignator;
  std::string pmDesignator;

  /// Culture-independent forms ("MM/dd/yyyy HH:mm:ss").
  [[nodiscard]] static const DateTimeCulture& Invariant();
  /// "en-US", "zh-CN" or "zh-TW" (also with "_" and in any letter case); otherwise the
  /// invariant culture.
  [[nodiscard]] static const DateTimeCulture& Find(std::string_view name);
  /// The machine's: from LC_ALL, LC_TIME or LANG ("zh_CN.UTF-8"), the invariant culture when
  /// none names a known one.
  [[nodiscard]] static const DateTimeCulture& Device();
};

/// A moment in the machine's time zone, with the zone's offset from UTC at that moment.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  std::int32_t fraction = 0;  // in 100 ns steps, 0 to 9 999 999
  int offsetMinutes = 0;      // east of UTC positive

  [[nodiscard]] static LocalDateTime FromTimePoint(std::chrono::system_clock::time_point time);
};

[[nodiscard]] std::string FormatDateTime(const LocalDateTime& time, std::string_view pattern,
                                         const DateTimeCulture& culture = DateTimeCulture::Device());
[[nodiscard]] std::string FormatDateTime(std::chrono::system_clock::time_point time, std::string_view pattern,
                                         const DateTimeCulture& culture = DateTimeCulture::Device());
/// ISO 8601 in local time with the offset, up to seven fractional digits without trailing zeros.
[[nodiscard]] std::string FormatIso8601(std::chrono::system_clock::time_point time);
/// The culture's default form: its short date, a blank, its long time.
[[nodiscard]] std::string FormatDefault(std::chrono::system_clock::time_point time,
                                        const DateTimeCulture& culture = DateTimeCulture::Device());

}  // namespace engine
