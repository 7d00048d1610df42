/*
 * Measures and cuts UTF-8 text in UTF-16 code units. Utf16Substring converts the whole text, cuts
 * it and converts back, while Utf16Length and Utf16IndexOf count units along the UTF-8 itself. No
 * position is remembered between calls, so indexing in a loop walks the text again each time.
 */
#include "platform/text/utf16.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/text/utf8.h"

namespace engine::Text {
namespace {
int Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

// The byte offset of a UTF-16 index (the end of the text for an index past it).
size_t ByteOffset(std::string_view text, int index) {
  size_t found = text.size();
  int units = 0;
  bool done = index <= 0;
  if (done) return 0;
  ForEachCodePoint(text, [&](char32_t cp, size_t at, size_t) {
    // The walk cannot be broken off, so the remaining code points are skipped here.
    if (done) return;
    // An index inside a pair moves on to the next code point: in "😀a", index 1 gives byte 4, where
    // "a" starts.
    if (units >= index) {
      found = at;
      done = true;
    }
    units += Units(cp);
  });
  return found;
}
}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any text, as no code point takes more units than it has bytes.
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t cp, size_t, size_t) {
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten, 0x200, give
      // 0xDE00.
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
  });
  return out;
}

std::string FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    bool high = unit >= 0xD800 && unit < 0xDC00;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      // The increment also consumes the low half, which would otherwise be read again as a lone
      // surrogate.
      AppendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
    } else {
      AppendCodePoint(out, unit >= 0xD800 && unit < 0xE000 ? kReplacementCharacter : unit);
    }
  }
  return out;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  ForEachCodePoint(text, [&](char32_t cp, size_t, size_t) { units += Units(cp); });
  return units;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  std::u16string units = ToUtf16(text);
  int size = int(units.size());
  int from = std::clamp(start, 0, size);
  // A negative start moves to 0 without shortening the length: -2 and 3 select units 0 to 2.
  int to = std::clamp(length < 0 ? from : from + length, from, size);
  if (from != start || to - from != length)
    Debug::LogWarning("Substring of " + std::to_string(length) + " from " + std::to_string(start) +
                      " reaches outside a text of length " + std::to_string(size) + "; clamped");
  return FromUtf16(std::u16string_view(units).substr(size_t(from), size_t(to - from)));
}

std::string Utf16Substring(std::string_view text, int start) {
  // A start past the end gives length 0 but still draws the warning, since clamping moves it.
  return Utf16Substring(text, start, std::max(0, Utf16Length(text) - std::max(0, start)));
}

int Utf16IndexOf(std::string_view text, std::string_view needle, int start) {
  size_t from = ByteOffset(text, start);
  // ByteOffset answers the end of the text for such a start, where an empty needle would be found.
  if (start > Utf16Length(text)) return -1;
  size_t at = text.find(needle, from);
  return at == std::string_view::npos ? -1 : Utf16Length(text.substr(0, at));
}

}  // namespace engine::Text
