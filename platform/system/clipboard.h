#pragma once
// The system clipboard (text). Headless engines keep an in-memory clipboard; a window backend
// connects the real one through SetHook when it starts.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

namespace Clipboard {
[[nodiscard]] std::string GetText();
void SetText(std::string_view text);

struct Hook {
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
};
/// Routes the clipboard to the system's for the running engine; an empty hook goes back to the
/// in-memory one.
void SetHook(Hook hook);
}  // namespace Clipboard

/// The running engine's clipboard (an engine service).
struct ClipboardState {
  std::string text;
  Clipboard::Hook hook;
};

}  // namespace engine
