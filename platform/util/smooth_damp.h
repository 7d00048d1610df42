#pragma once
// Critically damped smoothing: a value chases a moving target like a spring that never
// overshoots, arriving in about `smoothTime` seconds. The caller keeps the velocity between
// calls (it is the smoothing's state); `maxSpeed` caps how fast the value may move.
#include <limits>

#include "platform/core/math.h"
#include "platform/core/time.h"

namespace engine::Mathf {

inline constexpr float Infinity = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
inline Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                          float maxSpeed = Infinity) {
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace engine::Mathf
