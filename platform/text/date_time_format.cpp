/*
 * Turns a moment into text in the machine's time zone. FromTimePoint splits it into calendar
 * fields, 100 ns steps and the zone's offset; FormatDateTime then walks the pattern from left to
 * right, one run of equal letters at a time, and takes only the AM and PM names from the culture.
 * FormatIso8601 and FormatDefault supply their own patterns to the same walk. The cultures are
 * function statics, built on first use, so callers may keep the references.
 */
#include "platform/text/date_time_format.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/text/text.h"
#include "platform/text/utf8.h"

namespace engine {

// ---- Cultures ----

const DateTimeCulture& DateTimeCulture::Invariant() {
  static const DateTimeCulture invariant{"", "MM/dd/yyyy", "HH:mm:ss", "AM", "PM"};
  return invariant;
}

const DateTimeCulture& DateTimeCulture::Find(std::string_view name) {
  static const DateTimeCulture known[] = {
      {"en-US", "M/d/yyyy", "h:mm:ss tt", "AM", "PM"},
      {"zh-CN", "yyyy/M/d", "H:mm:ss", "上午", "下午"},
      {"zh-TW", "yyyy/M/d", "tt hh:mm:ss", "上午", "下午"},
  };
  // Drops the encoding or modifier of a locale name: "zh_CN.UTF-8" becomes "zh_cn" here and
  // "zh-cn" after the loop. With neither '.' nor '@' the whole name is kept.
  std::string wanted = Text::ToLower(name.substr(0, name.find_first_of(".@")));
  for (char& c : wanted) {
    if (c == '_') c = '-';
  }
  for (const DateTimeCulture& culture : known) {
    if (Text::ToLower(culture.name) == wanted) return culture;
  }
  // Only whole names match, so "zh" or "C" ends up here.
  return Invariant();
}

const DateTimeCulture& DateTimeCulture::Device() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable with a non-empty value decides, even if it names no known culture; the
    // later ones are then not consulted.
    if (value && *value) return Find(value);
  }
  return Invariant();
}

// ---- Local time ----

LocalDateTime LocalDateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // Rounding down rather than toward zero keeps the fraction from going negative before 1970: 0.3
  // s before the epoch is second -1 plus 7 000 000 steps.
  const auto seconds = floor<std::chrono::seconds>(time);
  const std::time_t whole = system_clock::to_time_t(seconds);
  std::tm local{};
  localtime_r(&whole, &local);
  LocalDateTime result;
  // The C library counts years from 1900 and months from 0.
  result.year = local.tm_year + 1900;
  result.month = local.tm_mon + 1;
  result.day = local.tm_mday;
  result.hour = local.tm_hour;
  result.minute = local.tm_min;
  result.second = local.tm_sec;
  result.fraction = std::int32_t(duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(time - seconds).count());
  // The zone's offset comes in seconds: 28 800 gives 480 minutes.
  result.offsetMinutes = int(local.tm_gmtoff / 60);
  return result;
}

// ---- Patterns ----

namespace {

// Pads but never cuts, so 2026 at width 3 stays "2026". The sign is not counted in the width: -5
// at width 2 gives "-05".
std::string Padded(long value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (int(digits.size()) < width) digits.insert(0, std::size_t(width - int(digits.size())), '0');
  return value < 0 ? "-" + digits : digits;
}

// The first `count` of the seven fractional digits; without trailing zeros when `trim`.
std::string Fraction(std::int32_t fraction, int count, bool trim) {
  // Padding to seven digits first keeps the leading zeros: 45 000 steps read "0045000", whose
  // first three digits are "004". The rest is cut off, not rounded.
  std::string digits = Padded(fraction, 7).substr(0, std::size_t(count));
  if (trim) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  return digits;
}

std::string Offset(int offsetMinutes, int letters) {
  // The sign is kept apart from the size because the hours may be zero: -30 minutes must give
  // "-00:30", and a padded 0 would lose the minus.
  const char sign = offsetMinutes < 0 ? '-' : '+';
  const int size = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  // One or two letters leave the minutes out: 330 gives "+5" or "+05", and "+05:30" only from
  // three letters on.
  if (letters == 1) return sign + std::to_string(size / 60);
  std::string text = sign + Padded(size / 60, 2);
  if (letters >= 3) text += ":" + Padded(size % 60, 2);
  return text;
}

// "t" gives the designator's first character ("A", "上").
std::string FirstCharacter(std::string_view text) {
  std::string first;
  Text::ForEachCodePoint(text, [&](char32_t, std::size_t at, std::size_t length) {
    if (first.empty()) first = text.substr(at, length);
  });
  return first;
}

}  // namespace

std::string FormatDateTime(const LocalDateTime& time, std::string_view pattern, const DateTimeCulture& culture) {
  std::string out;
  for (std::size_t at = 0; at < pattern.size();) {
    const char letter = pattern[at];
    if (letter == '\'' || letter == '"') {
      const std::size_t close = pattern.find(letter, at + 1);
      // An unclosed quote takes the rest of the pattern as literal text, and the position then
      // passes the end and stops the loop.
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(at + 1, end - at - 1));
      at = end + 1;
      continue;
    }
    if (letter == '\\') {
      // A backslash that ends the pattern has nothing to escape and prints nothing.
      if (at + 1 < pattern.size()) out += pattern[at + 1];
      at += 2;
      continue;
    }
    std::size_t run = 1;
    while (at + run < pattern.size() && pattern[at + run] == letter) ++run;
    const int count = int(run);
    switch (letter) {
      // One or two letters print the year within its century: 2005 gives "5" for "y" and "05" for
      // "yy".
      case 'y': out += count <= 2 ? Padded(time.year % 100, count) : Padded(time.year, count); break;
      case 'M': out += Padded(time.month, count > 1 ? 2 : 1); break;
      case 'd': out += Padded(time.day, count > 1 ? 2 : 1); break;
      case 'H': out += Padded(time.hour, count > 1 ? 2 : 1); break;
      // Midnight and noon both leave a remainder of 0 and show as 12; hour 14 shows as 2.
      case 'h': out += Padded(time.hour % 12 == 0 ? 12 : time.hour % 12, count > 1 ? 2 : 1); break;
      case 'm': out += Padded(time.minute, count > 1 ? 2 : 1); break;
      case 's': out += Padded(time.second, count > 1 ? 2 : 1); break;
      case 'f': out += Fraction(time.fraction, std::min(count, 7), false); break;
      case 'F': {
        std::string digits = Fraction(time.fraction, std::min(count, 7), true);
        // Takes back the point already written when no digit follows it, so "ss.FFF" on a whole
        // second gives "09" and not "09.".
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        out += digits;
        break;
      }
      case 't': {
        const std::string& designator = time.hour < 12 ? culture.amDesignator : culture.pmDesignator;
        out += count == 1 ? FirstCharacter(designator) : designator;
        break;
      }
      case 'z': out += Offset(time.offsetMinutes, count); break;
      case 'K': out += Offset(time.offsetMinutes, 3); break;
      // Separators and letters without a meaning are copied, which is how the "T" of the ISO
      // pattern gets through.
      default: out.append(pattern.substr(at, run)); break;
    }
    at += run;
  }
  return out;
}

std::string FormatDateTime(std::chrono::system_clock::time_point time, std::string_view pattern,
                           const DateTimeCulture& culture) {
  return FormatDateTime(LocalDateTime::FromTimePoint(time), pattern, culture);
}

std::string FormatIso8601(std::chrono::system_clock::time_point time) {
  return FormatDateTime(time, "yyyy-MM-ddTHH:mm:ss.FFFFFFFzzz", DateTimeCulture::Invariant());
}

std::string FormatDefault(std::chrono::system_clock::time_point time, const DateTimeCulture& culture) {
  return FormatDateTime(time, culture.shortDatePattern + " " + culture.longTimePattern, culture);
}

}  // namespace engine
