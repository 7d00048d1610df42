#pragma once
// Everyday text operations on UTF-8 that are right beyond ASCII: trimming, upper and lower
// case, and comparison that ignores case. Case mappings are Unicode's simple one-to-one
// mappings (culture-neutral: "ß" stays "ß" in upper case, "I" lowers to "i"); comparisons
// ignoring case use Unicode case folding on composed text, so "ÄPFEL" equals "äpfel" whether
// the umlaut is one code point or a letter and a combining mark.
#include <string>
#include <string_view>

namespace engine::Text {

/// Unicode white space (the same set as the .NET platform's): ASCII blanks, tabs and line
/// breaks, no-break and other wide spaces, line and paragraph separators.
[[nodiscard]] bool IsWhiteSpace(char32_t codePoint);
/// Views into `text`: keep the text alive while the view is used.
[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string_view TrimStart(std::string_view text);
[[nodiscard]] std::string_view TrimEnd(std::string_view text);

[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);

/// The text case-folded and composed (NFC): the key under which texts equal ignoring case.
[[nodiscard]] std::string CaseFold(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);
[[nodiscard]] bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Every occurrence of `what` replaced by `with`, left to right; replaced text is not searched
/// again. An empty `what` changes nothing.
[[nodiscard]] std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

}  // namespace engine::Text
