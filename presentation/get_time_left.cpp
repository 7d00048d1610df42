/*
 * Each frame the time from now to a fixed end date is turned into a text and a slider value, and
 * the game object is switched off when none is left.
 */
#include "presentation/get_time_left.h"

#include <ctime>

#include "platform/core/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"

namespace {

GetTimeLeft::Clock::time_point Local(int year, int month, int day, int hour) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  // A negative value lets `mktime` work out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  return GetTimeLeft::Clock::from_time_t(std::mktime(&local));
}

}  // namespace

GetTimeLeft::Clock::time_point GetTimeLeft::StartDate() { return Local(2023, 6, 23, 14); }
GetTimeLeft::Clock::time_point GetTimeLeft::EndDate() { return Local(2023, 7, 15, 9); }

std::string GetTimeLeft::Shown(std::chrono::seconds left) {
  const long long total = left.count();
  // Each unit is divided out and then wrapped by the next larger one: 273906 seconds give 3d, 76 %
  // 24 = 4h, 4565 % 60 = 5m and 6s.
  return "Time Left: " + std::to_string(total / 86400) + "d : " + std::to_string(total / 3600 % 24) + "h : " +
         std::to_string(total / 60 % 60) + "m : " + std::to_string(total % 60) + "s";
}

bool GetTimeLeft::ShowAt(Clock::time_point now) {
  // The cast cuts off fractions, so the event already counts as over during its last partial
  // second.
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(EndDate() - now);
  if (left.count() <= 0) {
    gameObject().SetActive(false);
    return false;
  }
  if (text) text->SetText(Shown(left));
  // Dividing as doubles matters: whole numbers would give 0 for any time shorter than the full
  // span.
  if (slider) slider->SetValue(float(double(left.count()) / double(std::chrono::duration_cast<std::chrono::seconds>(EndDate() - StartDate()).count())));
  return true;
}

void GetTimeLeft::Update() { ShowAt(Clock::now()); }
