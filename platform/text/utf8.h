#pragma once
// Walking and building UTF-8 text one code point at a time. Text in the engine is UTF-8;
// a byte that does not start a valid sequence reads as U+FFFD, so bad input never stops a walk.
#include <cstddef>
#include <string>
#include <string_view>

#include <utf8proc.h>

namespace engine::Text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Calls `visit(codePoint, byteOffset, byteLength)` for each code point, in order.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
  size_t at = 0;
  while (at < text.size()) {
    utf8proc_int32_t cp;
    auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                   utf8proc_ssize_t(text.size() - at), &cp);
    if (length <= 0) {
      visit(kReplacementCharacter, at, size_t(1));
      ++at;
    } else {
      visit(char32_t(cp), at, size_t(length));
      at += size_t(length);
    }
  }
}

/// Appends one code point (U+FFFD for a value that is not one).
void AppendCodePoint(std::string& text, char32_t codePoint);

}  // namespace engine::Text
