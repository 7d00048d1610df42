#pragma once
// The game's keywords (gold, damage, the status effects, item statuses, town resources) and the
// inline icon each gets in card texts, with the literal whole-word matchers built from the
// current language's texts.
//
// A keyword matches where it stands as a whole word: at each end, the characters either side
// differ in being word characters (Unicode letters, combining marks, decimal digits and
// connectors such as "_"). The keyword is matched as written, so table texts holding "+", "(" or
// "." match themselves. Chinese characters are letters: a Chinese keyword inside running Chinese
// text has letters on both sides and gets no icon; it gets one only where punctuation, a space
// or the text's ends set it off.
#include <array>
#include <string>
#include <string_view>
#include <vector>

struct KeywordIcon {
  int sprite;                 // number of the icon in the emoji sheet
  std::string_view iconKey;   // localisation key of the keyword that gets the icon
  std::string_view word;      // what the glossary is asked for when the icon is pointed at
  std::string_view attributeKey;  // registered with the card viewer for a single-icon text; "" none
};

/// The keywords in the order their icons are inserted.
extern const std::array<KeywordIcon, 42> kKeywordIcons;

/// The icon of a sprite number, or null.
const KeywordIcon* FindKeywordIcon(int sprite);

/// The inline sprite tag of an emoji-sheet sprite: <sprite name="spriteemojiatlas_N">.
std::string EmojiSpriteTag(int sprite);
inline constexpr std::string_view kEmojiSpritePrefix = "spriteemojiatlas_";

/// One keyword, lower-cased, ready to be found as a whole word.
class WholeWordMatcher {
 public:
  explicit WholeWordMatcher(std::string keyword);
  const std::string& keyword() const { return keyword_; }
  /// Puts `before` in front of every whole-word occurrence, left to right, without overlaps.
  /// An empty keyword matches nothing.
  std::string InsertBefore(std::string_view text, std::string_view before) const;
  /// The same in place; a text without the keyword is left untouched (no copy).
  void InsertBeforeInPlace(std::string& text, std::string_view before) const;

 private:
  std::string keyword_;
  bool startsWithWordCharacter_ = false;
  bool endsWithWordCharacter_ = false;
};

/// Whether a code point counts as part of a word for keyword boundaries.
bool IsWordCharacter(char32_t codePoint);

/// The matchers of the 42 keywords in the current language. Built on first use and again only
/// after the language changes, so that texts do not rebuild them.
class KeywordMatchers {
 public:
  /// The matchers for the current language, in the order of kKeywordIcons.
  static const std::vector<WholeWordMatcher>& Current();
  /// Drops the built matchers; the next use rebuilds them (the language change does this).
  static void Invalidate();
  /// How many times the matchers have been built (they are the keyword pass's hot path).
  static int builds();
};
