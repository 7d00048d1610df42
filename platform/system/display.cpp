/*
 * Changes and reads the current engine's one DisplaySettings object. Each accepted change is
 * stored first and then announced through Changed, which hands the whole object to the backend's
 * `apply` function if there is one. Without a backend the values are simply remembered.
 */
#include "platform/system/display.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {
namespace {
DisplaySettings& Display() { return Engine::current().Service<DisplaySettings>(); }
}  // namespace

namespace Screen {
int width() { return Display().resolution.width; }
int height() { return Display().resolution.height; }
bool fullScreen() {
  auto mode = Display().mode;
  // A maximized window does not count as full screen.
  return mode == FullScreenMode::ExclusiveFullScreen || mode == FullScreenMode::FullScreenWindow;
}
FullScreenMode fullScreenMode() { return Display().mode; }

void SetResolution(int width, int height, FullScreenMode mode) {
  // A refused size leaves the mode unchanged too, and the backend is not called.
  if (width <= 0 || height <= 0) {
    Debug::LogWarning("Screen: refused the resolution " + std::to_string(width) + " x " + std::to_string(height));
    return;
  }
  auto& display = Display();
  display.resolution = {width, height};
  display.mode = mode;
  // Called once after both fields are set, so the backend never sees the new size with the old
  // mode.
  display.Changed();
}

void SetResolution(int width, int height, bool fullScreen) {
  SetResolution(width, height, fullScreen ? FullScreenMode::ExclusiveFullScreen : FullScreenMode::Windowed);
}

void SetFullScreen(bool fullScreen) {
  SetFullScreenMode(fullScreen ? FullScreenMode::ExclusiveFullScreen : FullScreenMode::Windowed);
}

void SetFullScreenMode(FullScreenMode mode) {
  auto& display = Display();
  display.mode = mode;
  display.Changed();
}
}  // namespace Screen

namespace QualitySettings {
const std::vector<std::string>& names() {
  static const std::vector<std::string> levels{"Low", "Medium", "High"};
  return levels;
}

int GetQualityLevel() { return Display().qualityLevel; }

void SetQualityLevel(int level, bool applyExpensiveChanges) {
  // With three names the highest level is 2, so 5 becomes 2 and -1 becomes 0. The change is still
  // applied after the warning.
  int highest = int(names().size()) - 1;
  if (level < 0 || level > highest)
    Debug::LogWarning("QualitySettings: no quality level " + std::to_string(level) + "; clamped");
  auto& display = Display();
  display.qualityLevel = std::clamp(level, 0, highest);
  display.applyExpensiveChanges = applyExpensiveChanges;
  display.Changed();
}
}  // namespace QualitySettings

namespace Application {
int targetFrameRate() { return Display().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) {
  auto& display = Display();
  // Zero and negative rates are all stored as -1, so readers have one value to test for the
  // default pace.
  display.targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond;
  display.Changed();
}
}  // namespace Application

}  // namespace engine
