#pragma once
// Game time as the frame loop keeps it.
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;              // scaled game time at the start of this frame
  double deltaTime = 0;         // scaled length of this frame
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double fixedTime = 0;         // game time of the last fixed step
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  float timeScale = 1.0f;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

/// Read-only views of the running engine's clock (as of the current frame).
namespace Time {
float time();                 // the fixed step's time inside FixedUpdate
float deltaTime();            // the fixed step inside FixedUpdate
float unscaledTime();
float unscaledDeltaTime();
float realtimeSinceStartup();
float fixedDeltaTime();
float fixedTime();
float timeScale();
void SetTimeScale(float scale);
int frameCount();
}  // namespace Time

}  // namespace engine
