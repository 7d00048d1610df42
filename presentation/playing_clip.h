#pragma once
// PlayingClip: an effect the sound manager started recently, for its repeat guard.
#include <string>

class PlayingClip {
 public:
  PlayingClip(std::string name, double timeStarted, double length)
      : name_(std::move(name)), timeStarted_(timeStarted), length_(length) {}

  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  /// The sound manager's clock when the effect started.
  [[nodiscard]] double timeStarted() const noexcept { return timeStarted_; }
  /// Seconds.
  [[nodiscard]] double length() const noexcept { return length_; }

  bool operator==(const PlayingClip&) const = default;

 private:
  std::string name_;
  double timeStarted_;
  double length_;
};
