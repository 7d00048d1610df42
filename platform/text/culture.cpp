/*
 * Title-cases text word by word and orders texts by a folded key. ToTitleCase gathers the
 * characters of a word and hands them to AppendWord once the word ends, because only then is it
 * known whether all its letters are capitals. CompareCulture compares the keys from FoldedKey and
 * turns to the raw bytes only on a tie.
 */
#include "platform/text/culture.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/text/utf8.h"

namespace engine::Text {
namespace {
bool IsWordPart(char32_t cp) {
  switch (utf8proc_category(utf8proc_int32_t(cp))) {
    case UTF8PROC_CATEGORY_LU: case UTF8PROC_CATEGORY_LL: case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM: case UTF8PROC_CATEGORY_LO: case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC: case UTF8PROC_CATEGORY_ME: case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL: case UTF8PROC_CATEGORY_NO:
      return true;
    default:
      return false;
  }
}
bool IsApostrophe(char32_t cp) { return cp == U'\'' || cp == U'\u2019'; }
bool IsUpper(char32_t cp) { return utf8proc_category(utf8proc_int32_t(cp)) == UTF8PROC_CATEGORY_LU; }
bool IsLetter(char32_t cp) {
  auto c = utf8proc_category(utf8proc_int32_t(cp));
  // Relies on utf8proc numbering its letter categories in one unbroken run, from LU to LO.
  return c >= UTF8PROC_CATEGORY_LU && c <= UTF8PROC_CATEGORY_LO;
}

void AppendWord(std::string& out, const std::vector<char32_t>& word) {
  bool acronym = true;
  // Only letters can disqualify an acronym, so "MP3" stays as it is, and so does "42", which has
  // no letters at all.
  for (char32_t cp : word) acronym &= !IsLetter(cp) || IsUpper(cp);
  bool first = true;
  for (char32_t cp : word) {
    if (acronym) {
      AppendCodePoint(out, cp);
    } else if (first && IsLetter(cp)) {
      // Digits ahead of the first letter leave `first` set, so "3rd" becomes "3Rd".
      AppendCodePoint(out, char32_t(utf8proc_totitle(utf8proc_int32_t(cp))));
      first = false;
    } else {
      AppendCodePoint(out, char32_t(utf8proc_tolower(utf8proc_int32_t(cp))));
      if (IsLetter(cp)) first = false;
    }
  }
}

std::u32string FoldedKey(std::string_view text) {
  std::string valid;
  ForEachCodePoint(text, [&](char32_t cp, size_t, size_t) { AppendCodePoint(valid, cp); });
  utf8proc_uint8_t* folded = utf8proc_NFKC_Casefold(reinterpret_cast<const utf8proc_uint8_t*>(valid.c_str()));
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(folded, &std::free);
  std::u32string key;
  // A null result means the folding failed; the unfolded text then serves as the key.
  ForEachCodePoint(folded ? std::string_view(reinterpret_cast<const char*>(folded)) : std::string_view(valid),
                   [&](char32_t cp, size_t, size_t) { key.push_back(cp); });
  return key;
}
}  // namespace

std::string ToTitleCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::vector<char32_t> word;
  ForEachCodePoint(text, [&](char32_t cp, size_t, size_t) {
    // An apostrophe between two word characters belongs to the word.
    bool inWord = IsWordPart(cp) || (IsApostrophe(cp) && !word.empty());
    if (inWord) {
      word.push_back(cp);
    } else {
      AppendWord(out, word);
      word.clear();
      AppendCodePoint(out, cp);
    }
  });
  // A word that reaches the end of the text has no separator after it to flush it.
  AppendWord(out, word);
  return out;
}

int CompareCulture(std::string_view a, std::string_view b) {
  if (a == b) return 0;
  int primary = FoldedKey(a).compare(FoldedKey(b));
  if (primary != 0) return primary;
  // Reached for texts such as "A" and "a", whose keys match: byte 0x41 is below 0x61, so "A" comes
  // first. Only identical texts compare as 0.
  return a < b ? -1 : 1;
}

}  // namespace engine::Text
