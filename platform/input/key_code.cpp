// Control names of keyboard keys, as binding paths write them.
#include "platform/input/key_code.h"

#include <array>
#include <string>

namespace engine {
namespace {

// Builds the table on the first call and returns the same array from then on, so views into its
// strings stay valid between calls. None is left with an empty string, as would be a new key that
// gets no entry here.
const std::array<std::string, size_t(KeyCode::Count)>& Names() {
  static const auto names = [] {
    std::array<std::string, size_t(KeyCode::Count)> n;
    // The three loops need the letters, the digits and the function keys to stay consecutive in
    // the enum: A + 2 must be C to receive "c", and F1 + 11 must be F12 to receive "f12".
    for (int i = 0; i < 26; ++i) n[size_t(KeyCode::A) + i] = std::string(1, char('a' + i));
    for (int i = 0; i < 10; ++i) n[size_t(KeyCode::Alpha0) + i] = std::string(1, char('0' + i));
    for (int i = 0; i < 12; ++i) n[size_t(KeyCode::F1) + i] = "f" + std::to_string(i + 1);
    auto set = [&](KeyCode k, const char* s) { n[size_t(k)] = s; };
    set(KeyCode::Space, "space");
    set(KeyCode::Return, "enter");
    set(KeyCode::KeypadEnter, "numpadEnter");
    set(KeyCode::Escape, "escape");
    set(KeyCode::Backspace, "backspace");
    set(KeyCode::Tab, "tab");
    set(KeyCode::Delete, "delete");
    set(KeyCode::UpArrow, "upArrow");
    set(KeyCode::DownArrow, "downArrow");
    set(KeyCode::LeftArrow, "leftArrow");
    set(KeyCode::RightArrow, "rightArrow");
    set(KeyCode::LeftShift, "leftShift");
    set(KeyCode::RightShift, "rightShift");
    set(KeyCode::LeftControl, "leftCtrl");
    set(KeyCode::RightControl, "rightCtrl");
    set(KeyCode::LeftAlt, "leftAlt");
    set(KeyCode::RightAlt, "rightAlt");
    set(KeyCode::Semicolon, "semicolon");
    set(KeyCode::BackQuote, "backquote");
    set(KeyCode::LeftBracket, "leftBracket");
    set(KeyCode::Quote, "quote");
    set(KeyCode::Home, "home");
    return n;
  }();
  return names;
}

}  // namespace

std::string_view KeyControlName(KeyCode key) { return Names()[size_t(key)]; }

KeyCode KeyFromControlName(std::string_view name) {
  const auto& names = Names();
  // Starting at 1 passes over None, whose name is empty. The match is exact and minds case:
  // "upArrow" is found, "uparrow" falls through to None.
  for (size_t i = 1; i < names.size(); ++i) {
    if (names[i] == name) return KeyCode(i);
  }
  return KeyCode::None;
}

}  // namespace engine
