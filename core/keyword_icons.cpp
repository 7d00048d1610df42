/*
 * Puts inline icons in front of keywords: a fixed table ties each keyword to its sprite, and a
 * matcher per keyword finds it as a whole word in UTF-8 text. A matcher works out once whether its
 * own ends are word characters and compares that with the neighbours of each hit. KeywordMatchers
 * holds one shared list, built on the first call of Current and again on the next call after
 * Invalidate, which the language change event triggers.
 */
#include "core/keyword_icons.h"

#include <atomic>

#include <utf8proc.h>

#include "core/langauge_manager.h"
#include "platform/text/text.h"
#include "platform/text/utf8.h"

// Once a language is loaded, the matchers stand in this same order, so both lists can be walked
// with one index. Sprite numbers are unsorted, and 0 is a real sprite, not a mark for none.
const std::array<KeywordIcon, 42> kKeywordIcons = {{
    {73, "gold", "gold", "gold"},
    {1, "se1", "poison", "se1"},
    {6, "se2", "regen", "se2"},
    {0, "se3", "spikes", "se3"},
    {4, "se4", "haste", "se4"},
    {3, "se5", "slow", "se5"},
    {5, "se6", "rage", "se6"},
    {2, "se7", "weak", "se7"},
    {14, "se8", "dodge", "se8"},
    {16, "se9", "freeze", "se9"},
    {8, "se10", "burn", "se10"},
    {24, "se11", "tough hide", "se11"},
    {36, "se12", "charm", "se12"},
    {37, "se13", "sleep", "se13"},
    {54, "se14", "zombie", "se14"},
    {55, "se15", "exhaust", "se15"},
    {71, "se16", "curse", "se16"},
    {9, "damage", "damage", ""},
    {10, "block", "block", "block"},
    {17, "energy", "energy", "energy"},
    {18, "hp", "hp", "hp"},
    {20, "is5", "conductive", "is5"},
    {21, "is6b", "heavy", "is6b"},
    {22, "is7b", "floats", "is7b"},
    {19, "is2b", "projectile", "is2"},
    {25, "disabled", "disabled", "disabled"},
    {60, "is11", "piercing", "is11"},
    {58, "is21", "natural", "is21"},
    {72, "is22", "cleansed", "is22"},
    {31, "luck", "luck", "luck"},
    {32, "is3b", "anchored", "is3b"},
    {29, "banished", "banished", "banished"},
    {61, "discarded", "discarded", "discarded"},
    {33, "mana", "mana", "mana"},
    {49, "food", "food", "food"},
    {50, "material", "material", "material"},
    {51, "treasure", "treasure", "treasure"},
    {53, "population", "population", "population"},
    {74, "is24", "ghostly", "is24"},
    {80, "is35", "unique", "is35"},
    {57, "is36", "vampiric", "is36"},
    {103, "is38", "temporary", "is38"},
}};

const KeywordIcon* FindKeywordIcon(int sprite) {
  for (const KeywordIcon& icon : kKeywordIcons) {
    if (icon.sprite == sprite) return &icon;
  }
  return nullptr;
}

std::string EmojiSpriteTag(int sprite) {
  return "<sprite name=\"" + std::string(kEmojiSpritePrefix) + std::to_string(sprite) + "\">";
}

// Only the listed Unicode categories count: other numerals, such as a superscript two, act as
// boundaries like punctuation.
bool IsWordCharacter(char32_t codePoint) {
  switch (utf8proc_category(utf8proc_int32_t(codePoint))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_PC:
      return true;
    default:
      return false;
  }
}

namespace {

/// The code point that starts at `at`, or 0 (no character) at the end.
char32_t CodePointAt(std::string_view text, size_t at) {
  char32_t found = 0;
  if (at < text.size()) {
    // Four bytes hold any UTF-8 code point, so the rest of the text need not be decoded.
    engine::Text::ForEachCodePoint(text.substr(at, std::min<size_t>(4, text.size() - at)),
                                   [&](char32_t cp, size_t offset, size_t) {
                                     if (offset == 0) found = cp;
                                   });
  }
  return found;
}

/// The code point that ends just before `at`, or 0 at the start.
char32_t CodePointBefore(std::string_view text, size_t at) {
  if (at == 0) return 0;
  size_t start = at - 1;
  // Step back over continuation bytes to the lead byte.
  while (start > 0 && at - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return CodePointAt(text, start);
}

bool WordAt(char32_t codePoint) { return codePoint != 0 && IsWordCharacter(codePoint); }

}  // namespace

WholeWordMatcher::WholeWordMatcher(std::string keyword) : keyword_(std::move(keyword)) {
  if (keyword_.empty()) return;
  startsWithWordCharacter_ = WordAt(CodePointAt(keyword_, 0));
  endsWithWordCharacter_ = WordAt(CodePointBefore(keyword_, keyword_.size()));
}

std::string WholeWordMatcher::InsertBefore(std::string_view text, std::string_view before) const {
  std::string result(text);
  InsertBeforeInPlace(result, before);
  return result;
}

void WholeWordMatcher::InsertBeforeInPlace(std::string& text, std::string_view before) const {
  // An empty keyword would be found everywhere and a hit would not move `at` forward, so the loop
  // could run forever.
  if (keyword_.empty()) return;
  const std::string_view source = text;
  std::string result;
  size_t copied = 0;
  for (size_t at = source.find(keyword_); at != std::string_view::npos; at = source.find(keyword_, at)) {
    const size_t end = at + keyword_.size();
    // For "gold", the text "12 gold." has a space and a full stop around the hit and matches; in
    // "golden" the d is followed by another letter, so the end is no boundary.
    const bool boundaryBefore = WordAt(CodePointBefore(source, at)) != startsWithWordCharacter_;
    const bool boundaryAfter = WordAt(CodePointAt(source, end)) != endsWithWordCharacter_;
    if (!boundaryBefore || !boundaryAfter) {
      ++at;  // a UTF-8 keyword starts on a lead byte, so the next find skips the rest of this one
      continue;
    }
    result.append(source.substr(copied, at - copied)).append(before).append(keyword_);
    // `copied` marks how much of the source is already in the result; zero after the loop means no
    // hit, since a hit ends past its own non-empty keyword.
    copied = at = end;
  }
  if (copied == 0) return;
  result.append(source.substr(copied));
  // `source` is a view of this string, so it is replaced only after the last read.
  text = std::move(result);
}

namespace {

std::atomic<bool> stale{true};
int buildCount = 0;

void SubscribeToLanguageChanges() {
  static const bool subscribed = [] {
    LangaugeManager::OnLanguageChanged.Add([] { KeywordMatchers::Invalidate(); });
    return true;
  }();
  (void)subscribed;
}

}  // namespace

const std::vector<WholeWordMatcher>& KeywordMatchers::Current() {
  static std::vector<WholeWordMatcher> matchers;
  SubscribeToLanguageChanges();
  // The flag is cleared before building, so an Invalidate that comes during the build still forces
  // another one later.
  if (stale.exchange(false)) {
    matchers.clear();
    // With no language manager the list stays empty until the next Invalidate.
    if (const LangaugeManager* language = LangaugeManager::main) {
      for (const KeywordIcon& icon : kKeywordIcons) {
        // Lower-cased here and compared byte for byte later, so the searched text has to be
        // lower-cased too.
        matchers.emplace_back(engine::Text::ToLower(language->GetTextByKey(icon.iconKey)));
      }
    }
    ++buildCount;
  }
  return matchers;
}

void KeywordMatchers::Invalidate() { stale = true; }

int KeywordMatchers::builds() { return buildCount; }
