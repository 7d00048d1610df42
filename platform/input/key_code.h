#pragma once
// Keyboard keys, named as the game and its bindings speak of them.
#include <string_view>

namespace engine {

enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, KeypadEnter, Escape, Backspace, Tab, Delete,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Semicolon,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  BackQuote, LeftBracket, Quote,
  Home,
  Count
};

/// The control name a binding path uses for the key ("enter", "escape", "a", "upArrow", ...).
std::string_view KeyControlName(KeyCode key);
/// The key of a control name, or None.
KeyCode KeyFromControlName(std::string_view name);

}  // namespace engine
