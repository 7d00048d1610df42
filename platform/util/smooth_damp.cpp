#include "platform/util/smooth_damp.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {
namespace {
float Dot(float a, float b) { return a * b; }
float Dot(Vector2 a, Vector2 b) { return Vector2::Dot(a, b); }
float ClampLength(float v, float limit) { return std::clamp(v, -limit, limit); }
Vector2 ClampLength(Vector2 v, float limit) {
  float length = v.magnitude();
  return length > limit ? v * (limit / length) : v;
}

// The spring's exact decay e^-x replaced by a cheap rational fit that is close for the small
// steps of a frame; omega = 2 / smoothTime makes the spring critically damped.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = ClampLength(current - target, maxSpeed * smoothTime);
  V goal = target;
  target = current - change;
  V carried = (velocity + change * omega) * deltaTime;
  velocity = (velocity - carried * omega) * decay;
  V output = target + (change + carried) * decay;
  // Never past the goal: once the step would overshoot, arrive and stop.
  if (Dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    velocity = V{};
  }
  return output;
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine::Mathf
