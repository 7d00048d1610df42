#pragma once
// Counting and indexing text in UTF-16 code units, for the game rules that measure text that
// way: a character outside the Basic Multilingual Plane (most emoji) counts as two. The text
// itself stays UTF-8; indices and lengths here are UTF-16 code units.
#include <string>
#include <string_view>

namespace engine::Text {

[[nodiscard]] std::u16string ToUtf16(std::string_view text);
/// A lone surrogate (half of a split pair) becomes U+FFFD.
[[nodiscard]] std::string FromUtf16(std::u16string_view text);

[[nodiscard]] int Utf16Length(std::string_view text);
/// The `length` code units from `start`; clamped to the text, with a warning, when the range
/// reaches outside it. A pair cut in half leaves U+FFFD in its place.
[[nodiscard]] std::string Utf16Substring(std::string_view text, int start, int length);
/// From `start` to the end.
[[nodiscard]] std::string Utf16Substring(std::string_view text, int start);
/// The index of the first occurrence of `needle` at or after `start` (exact comparison), or -1.
[[nodiscard]] int Utf16IndexOf(std::string_view text, std::string_view needle, int start = 0);

}  // namespace engine::Text
