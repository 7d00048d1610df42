#pragma once
// GetTimeLeft: the countdown of a timed event's panel: the time left to its end date as
// "Time Left: 3d : 4h : 5m : 6s", a slider of the share left, and the panel gone once it ends.
#include <chrono>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Slider;
class TextLabel;
}  // namespace engine

class GetTimeLeft : public engine::Cloneable<GetTimeLeft> {
 public:
  using Clock = std::chrono::system_clock;

  engine::Ref<engine::TextLabel> text;
  engine::Ref<engine::Slider> slider;

  /// The event's span, in the device's local time: 23 June 2023 14:00 to 15 July 2023 09:00.
  [[nodiscard]] static Clock::time_point StartDate();
  [[nodiscard]] static Clock::time_point EndDate();
  [[nodiscard]] static std::string Shown(std::chrono::seconds left);
  /// Shows the time left at `now`; false once the event is over (the panel is then switched off).
  bool ShowAt(Clock::time_point now);

 protected:
  void Update() override;
};
