/*
 * Pulses the control's scale on unscaled time, so it also moves while the game is paused.
 */
#include "presentation/pulse_image.h"

#include <cmath>
#include <numbers>

#include "platform/core/time.h"
#include "platform/core/transform.h"

void PulseImage::OnEnable() {
  restScale_ = transform().localScale();
  time_ = 0;
}

void PulseImage::Update() {
  time_ += float(engine::Time::unscaledDeltaTime());
  // With the defaults, swell peaks at 1.12 after a third of a second and returns to 1 after two
  // thirds.
  const float swell = 1 + amount * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * frequency * time_));
  transform().SetLocalScale({restScale_.x * swell, restScale_.y * swell, restScale_.z});
}

void PulseImage::OnDisable() { transform().SetLocalScale(restScale_); }
