#pragma once
// The window's size and mode, the quality level and the frame rate the game asks for. They are
// engine state: the game sets and reads them here, and a window backend applies them through
// its hook (and reports the size it really got). Headless engines remember the values.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

struct Resolution {
  int width = 1280;
  int height = 720;
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

namespace Screen {
[[nodiscard]] int width();
[[nodiscard]] int height();
[[nodiscard]] bool fullScreen();
[[nodiscard]] FullScreenMode fullScreenMode();
void SetResolution(int width, int height, FullScreenMode mode);
void SetResolution(int width, int height, bool fullScreen);
/// True: the exclusive full-screen mode; false: a window.
void SetFullScreen(bool fullScreen);
void SetFullScreenMode(FullScreenMode mode);
}  // namespace Screen

namespace QualitySettings {
/// The levels, lowest first: "Low", "Medium", "High".
[[nodiscard]] const std::vector<std::string>& names();
[[nodiscard]] int GetQualityLevel();
/// A level outside the list is clamped into it, with a warning.
void SetQualityLevel(int level, bool applyExpensiveChanges = true);
}  // namespace QualitySettings

// Beside Application's paths and Quit (platform/core/application.h).
namespace Application {
/// Frames per second the loop should aim for; -1: the platform's default pace.
[[nodiscard]] int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
}  // namespace Application

/// The running engine's display state (an engine service).
struct DisplaySettings {
  Resolution resolution;
  FullScreenMode mode = FullScreenMode::Windowed;
  int qualityLevel = 2;
  int targetFrameRate = -1;
  bool applyExpensiveChanges = true;

  /// Set by a window backend: called after every change, to apply it.
  std::function<void(const DisplaySettings&)> apply;
  /// For the window backend: the size the window really has (after a resize by the player).
  void ReportWindowSize(Resolution size) { resolution = size; }
  void Changed() const {
    if (apply) apply(*this);
  }
};

}  // namespace engine
