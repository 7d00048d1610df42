#pragma once
// Opening a web address, a file or a folder with the system's handler (the browser, the file
// manager). The target goes to "xdg-open" as one argument, never through a shell, so nothing in
// it is interpreted. Headless engines open nothing: they log and remember the request, so
// tests can see what the game asked for.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Beside Application's paths and Quit (platform/core/application.h).
namespace Application {
/// Starts the handler and returns at once; false (with a warning) when the target is refused
/// (empty, or starting with '-', which the opener would read as an option) or cannot be started.
bool OpenURL(std::string_view target);
}  // namespace Application

/// The running engine's record of opened targets (an engine service).
struct OpenedTargets {
  std::vector<std::string> targets;
};

}  // namespace engine
