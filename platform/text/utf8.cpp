/*
 * Encodes one code point in one to four bytes, replacing surrogates and values above U+10FFFF
 * first, so what it appends is valid UTF-8.
 */
#include "platform/text/utf8.h"

namespace engine::Text {

void AppendCodePoint(std::string& text, char32_t codePoint) {
  if (!utf8proc_codepoint_valid(utf8proc_int32_t(codePoint))) codePoint = kReplacementCharacter;
  utf8proc_uint8_t bytes[4];
  auto length = utf8proc_encode_char(utf8proc_int32_t(codePoint), bytes);
  text.append(reinterpret_cast<const char*>(bytes), size_t(length));
}

}  // namespace engine::Text
