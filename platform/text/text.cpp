/*
 * Trims, maps, compares and replaces UTF-8 text. Upper and lower case go through MapEach, one code
 * point at a time, while CaseFold goes through Transform, which gives utf8proc the whole text
 * because folding and composing can change the number of code points. The comparisons that ignore
 * case build on CaseFold.
 */
#include "platform/text/text.h"

#include <cstdlib>
#include <memory>

#include "platform/text/utf8.h"

namespace engine::Text {
namespace {
template <class Map>
std::string MapEach(std::string_view text, Map map) {
  std::string out;
  // Only a first estimate: a mapped code point may take more or fewer bytes than its source.
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t cp, size_t, size_t) { AppendCodePoint(out, map(cp)); });
  return out;
}

// utf8proc wants valid UTF-8; bad bytes have become U+FFFD first.
std::string Transform(std::string_view text, int options) {
  std::string valid = MapEach(text, [](char32_t cp) { return cp; });
  utf8proc_uint8_t* mapped = nullptr;
  auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()), utf8proc_ssize_t(valid.size()),
                             &mapped, utf8proc_option_t(options));
  // utf8proc allocates the result with malloc, so it must be released with free, on the error path
  // too.
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
  // A negative length is an error code; the caller then gets the text neither folded nor composed.
  if (length < 0) return valid;
  return std::string(reinterpret_cast<const char*>(mapped), size_t(length));
}
}  // namespace

bool IsWhiteSpace(char32_t cp) {
  // The tab, the line breaks and U+0085 are control characters by category, so the separator test
  // below would miss them.
  if ((cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85) return true;
  auto category = utf8proc_category(utf8proc_int32_t(cp));
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::string_view TrimStart(std::string_view text) {
  // Stays at the end when the text is all blanks, which makes the view empty.
  size_t first = text.size();
  bool found = false;
  ForEachCodePoint(text, [&](char32_t cp, size_t at, size_t) {
    if (!found && !IsWhiteSpace(cp)) {
      first = at;
      found = true;
    }
  });
  return text.substr(first);
}

std::string_view TrimEnd(std::string_view text) {
  size_t end = 0;
  ForEachCodePoint(text, [&](char32_t cp, size_t at, size_t length) {
    // The last character that is not blank has the final say; with none, the end stays 0.
    if (!IsWhiteSpace(cp)) end = at + length;
  });
  return text.substr(0, end);
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string ToUpper(std::string_view text) {
  // utf8proc raises "ß" to the capital "ẞ"; Unicode's simple mapping (and the rest of the
  // world's software) keeps "ß".
  return MapEach(text, [](char32_t cp) { return cp == U'ß' ? cp : char32_t(utf8proc_toupper(utf8proc_int32_t(cp))); });
}

std::string ToLower(std::string_view text) {
  return MapEach(text, [](char32_t cp) { return char32_t(utf8proc_tolower(utf8proc_int32_t(cp))); });
}

std::string CaseFold(std::string_view text) {
  return Transform(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return a == b || CaseFold(a) == CaseFold(b); }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  // An empty part is found in every text.
  return CaseFold(text).find(CaseFold(part)) != std::string::npos;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  // An empty `what` would match at every position, and the loop below would never finish.
  if (what.empty()) return text;
  // Searching on behind the inserted text lets `with` contain `what`: replacing "a" by "aa" turns
  // "ba" into "baa" and stops.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

}  // namespace engine::Text
