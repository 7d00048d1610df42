#pragma once
// Screenshotter: renders its camera at a high resolution into the next free numbered PNG of
// the data folder's "Screenshots" ("myScreenshot0.png", "myScreenshot1.png", ...) and opens the
// folder. The camera's own settings come back on every path, a failed write included.
#include <filesystem>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {
class Camera;
}

class Screenshotter : public engine::Cloneable<Screenshotter> {
 public:
  engine::Ref<engine::Camera> screenshotCamera;
  engine::Vector2Int resolution{2560, 1440};
  /// The pixels per unit of the picture.
  int ppu = 128;

  /// Starts the screenshot sequence.
  void TakeScreenshot();

  /// The first "myScreenshot<n>.png" of the folder not taken, from n = 0.
  [[nodiscard]] static std::filesystem::path NextFreePath(const std::filesystem::path& folder);

 private:
  engine::Coroutine TakeScreenshotSequence();
};
