/*
 * Turns dates and fractional numbers into JSON and back for the SaveValue kinds that need more
 * than a plain JSON value. Each writer has a reader that accepts the form it produces; JSON of
 * another type ends in a SaveTypeMismatch naming what was expected and found. No state is kept
 * between calls.
 */
#include "platform/savestore/save_value.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace engine::detail {
namespace {
std::string KindOf(const OrderedJson& json) {
  // Must come before the general number test, which is also true for fractional numbers.
  if (json.is_number_float()) return "a fractional number";
  if (json.is_number()) return "a whole number";
  if (json.is_string()) return "text";
  return std::string("a JSON ") + json.type_name();
}

constexpr std::string_view kNotANumber = "NaN", kInfinity = "Infinity", kMinusInfinity = "-Infinity";
}  // namespace

void ThrowKindMismatch(std::string_view expected, const OrderedJson& found) {
  throw SaveTypeMismatch("expected " + std::string(expected) + ", found " + KindOf(found));
}

std::string FormatDateTime(SaveDateTime time) {
  using namespace std::chrono;
  // Rounds down, not toward zero, so the nanoseconds stay non-negative before 1970: a quarter
  // second before the epoch becomes 23:59:59.750000000.
  auto seconds = floor<std::chrono::seconds>(time);
  auto nanos = duration_cast<nanoseconds>(time - seconds).count();
  std::time_t whole = system_clock::to_time_t(seconds);
  std::tm utc{};
  gmtime_r(&whole, &utc);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%09lldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long long>(nanos));
  return text;
}

SaveDateTime ParseDateTime(const OrderedJson& json) {
  if (!json.is_string()) ThrowKindMismatch("dateTime", json);
  const std::string& text = json.get_ref<const std::string&>();
  std::tm utc{};
  long long nanos = 0;
  int consumed = 0;
  // The end position is stored only once the final Z has matched. Without the Z it stays 0, and
  // with trailing text it falls short of the size, so both are rejected.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%9lldZ%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                  &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &nanos, &consumed) != 7 ||
      size_t(consumed) != text.size())
    throw SaveTypeMismatch("expected dateTime, found the text \"" + text + "\"");
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  // The clock counts ticks in 64 bits, so it holds a few centuries around 1970; a date outside
  // them would wrap while it is converted and come back as another date.
  using Ticks = SaveDateTime::duration;
  static_assert(Ticks::period::num == 1 && Ticks::period::den % 1'000'000'000 == 0, "the clock counts nanoseconds or finer");
  constexpr std::int64_t kTicksPerSecond = Ticks::period::den, kTicksPerNano = kTicksPerSecond / 1'000'000'000;
  // Widened to 128 bits before multiplying: year 9999 is about 2.5e20 nanoseconds, beyond the
  // 9.2e18 a 64-bit count holds, and must reach the range check unwrapped.
  const __int128 ticks = __int128(timegm(&utc)) * kTicksPerSecond + __int128(nanos) * kTicksPerNano;
  if (ticks < std::numeric_limits<Ticks::rep>::min() || ticks > std::numeric_limits<Ticks::rep>::max())
    throw SaveTypeMismatch("expected dateTime, found the text \"" + text + "\", a date the clock cannot hold");
  return SaveDateTime(Ticks(Ticks::rep(ticks)));
}

OrderedJson WriteFractional(double value, bool single) {
  if (std::isnan(value)) return kNotANumber;
  if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
  return single ? JsonFloat(float(value)) : value;
}

double ReadFractional(const OrderedJson& json) {
  // A whole number such as 3 is refused here, as is text other than the three non-finite names.
  if (json.is_number_float()) return json.get<double>();
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    if (text == kNotANumber) return std::numeric_limits<double>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<double>::infinity();
    if (text == kMinusInfinity) return -std::numeric_limits<double>::infinity();
  }
  ThrowKindMismatch("float", json);
}

}  // namespace engine::detail
