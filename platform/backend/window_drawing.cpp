/*
 * Decides which path draws the window, trying the command line first, then the stored setting,
 * then the GPU default. The overload without parameters gathers both inputs from the running
 * engine and passes them to the other, which reads no engine state.
 */
#include "platform/backend/window_drawing.h"

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"

namespace engine {

WindowDrawing ChooseWindowDrawing(std::span<const std::string> arguments, std::string_view setting) {
  // The last flag given wins, as with any repeated option.
  for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) {
    // Scanning from the back, "--gpu-drawing --software-drawing" gives Software. Other arguments
    // are passed over.
    if (*it == kSoftwareDrawingFlag) return WindowDrawing::Software;
    if (*it == kGpuDrawingFlag) return WindowDrawing::Gpu;
  }
  if (setting == NameOf(WindowDrawing::Software)) return WindowDrawing::Software;
  if (!setting.empty() && setting != NameOf(WindowDrawing::Gpu)) {
    Debug::LogWarning(std::string("Setting ") + kWindowDrawingSetting + " is \"" + std::string(setting) +
                      "\"; it takes \"gpu\" or \"software\". Drawing through the GPU.");
  }
  return WindowDrawing::Gpu;
}

WindowDrawing ChooseWindowDrawing() {
  return ChooseWindowDrawing(Application::commandLineArgs(), PlayerPrefs::GetString(kWindowDrawingSetting));
}

// These names are also the accepted setting values, so changing one stops stored settings from
// matching.
std::string_view NameOf(WindowDrawing drawing) noexcept { return drawing == WindowDrawing::Software ? "software" : "gpu"; }

}  // namespace engine
