/*
 * Recomputes the time left until endTime on each update, writes it to the label and the bar, and
 * deactivates the object once nothing is left.
 */
#include "core/time_left.h"

#include "platform/core/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"

std::string TimeLeft::Label(std::chrono::system_clock::duration left) {
  using namespace std::chrono;
  // Each cast drops the fraction, and the next unit works on the remainder: 93784 seconds give 1
  // day, then 2 hours, 3 minutes and 4 seconds.
  const auto days = duration_cast<std::chrono::days>(left);
  const auto hours = duration_cast<std::chrono::hours>(left - days);
  const auto minutes = duration_cast<std::chrono::minutes>(left - days - hours);
  const auto seconds = duration_cast<std::chrono::seconds>(left - days - hours - minutes);
  return std::to_string(days.count()) + "d : " + std::to_string(hours.count()) + "h : " +
         std::to_string(minutes.count()) + "m : " + std::to_string(seconds.count()) + "s";
}

void TimeLeft::Update() {
  using namespace std::chrono;
  const auto left = endTime - system_clock::now();
  if (left <= system_clock::duration::zero()) gameObject().SetActive(false);  // the rest of this step still runs
  if (timeLeftText) timeLeftText->SetText(Label(left));
  if (slider) {
    // Taken as floating-point seconds so the bar gets a fraction: 1 at startTime, 0.5 halfway.
    const float total = float(duration_cast<duration<double>>(endTime - startTime).count());
    slider->SetValue(float(duration_cast<duration<double>>(left).count()) / total);
  }
}
