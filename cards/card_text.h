#pragma once
// The text conventions every card builder shares: texts by key, "/x" and "/y" filled with a
// line's values, and the general number format for the values that are not effect values.
#include <string>
#include <string_view>

namespace card_text {

/// The text of a key in the current language; the key itself without a language service.
[[nodiscard]] std::string Text(std::string_view key);
[[nodiscard]] bool KeyExists(std::string_view key);

/// The general number format, the same in every language: a decimal point, up to seven
/// significant digits, no trailing zeros (3, 1.5, 0.25).
[[nodiscard]] std::string Number(double value);

/// `text` with every occurrence of `marker` replaced by `value`.
[[nodiscard]] std::string Replace(std::string text, std::string_view marker, std::string_view value);
/// `text` with "/x" filled.
[[nodiscard]] inline std::string FillX(std::string text, std::string_view x) { return Replace(std::move(text), "/x", x); }
[[nodiscard]] inline std::string FillX(std::string text, double x) { return FillX(std::move(text), Number(x)); }

/// The text with white space trimmed at both ends.
[[nodiscard]] std::string Trimmed(std::string_view text);
[[nodiscard]] std::string Lowered(std::string_view text);

/// The length of a text in characters as the text layout counts them (UTF-16 units).
[[nodiscard]] size_t Length(std::string_view text) noexcept;

}  // namespace card_text
