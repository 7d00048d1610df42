#pragma once
// TimeLeft: a countdown to a fixed UTC date, as days, hours, minutes and seconds, with a bar that
// empties from the start date to the end.
#include <chrono>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Slider;
class TextLabel;
}  // namespace engine

class TimeLeft : public engine::Cloneable<TimeLeft> {
 public:
  using DateTime = std::chrono::sys_seconds;

  engine::Ref<engine::TextLabel> timeLeftText;
  engine::Ref<engine::Slider> slider;
  DateTime startTime = std::chrono::sys_days{std::chrono::year{2023} / 6 / 20} + std::chrono::hours{12};
  DateTime endTime = std::chrono::sys_days{std::chrono::year{2023} / 7 / 26} + std::chrono::hours{3};

  /// "1d : 2h : 3m : 4s": whole days, hours, minutes and seconds, without leading zeros.
  [[nodiscard]] static std::string Label(std::chrono::system_clock::duration left);

 protected:
  void Update() override;
};
