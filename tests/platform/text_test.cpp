/*
 * Checks the text helpers, which take and return UTF-8 but count, compare and change case by
 * Unicode rules. Lengths and indices are in UTF-16 code units, so they differ from byte offsets as
 * soon as a character is not ASCII. Invalid input is replaced or clamped rather than thrown on.
 * The culture tests cover title case and a sort order that people expect in lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/text/culture.h"
#include "platform/text/text.h"
#include "platform/text/utf16.h"

using namespace engine;
using namespace engine::Text;

namespace {

// "Gem " + U+1F48E (gem stone, outside the BMP) + "!"
const std::string kGem = "Gem \xF0\x9F\x92\x8E!";

TEST(Utf16, AnAstralCharacterCountsAsTwoCodeUnits) {
  EXPECT_EQ(Utf16Length(""), 0);
  EXPECT_EQ(Utf16Length("Äpfel"), 5);
  // Four units for "Gem ", two for the surrogate pair of the stone and one for "!" make 7; the
  // UTF-8 text has nine bytes.
  EXPECT_EQ(Utf16Length(kGem), 7);
  EXPECT_EQ(ToUtf16(kGem).size(), 7u);
  EXPECT_EQ(FromUtf16(ToUtf16(kGem)), kGem);
}

TEST(Utf16, SubstringAndIndexOfCountCodeUnits) {
  EXPECT_EQ(Utf16Substring(kGem, 4, 2), "\xF0\x9F\x92\x8E");
  EXPECT_EQ(Utf16Substring(kGem, 6), "!");
  EXPECT_EQ(Utf16IndexOf(kGem, "!"), 6);
  // The search starts at the second ä, unit 2, and the result counts from the start of the text,
  // not from there.
  EXPECT_EQ(Utf16IndexOf("äbäb", "b", 2), 3);
  EXPECT_EQ(Utf16IndexOf("abc", "x"), -1);
  // Empty text is found at once, at the index where the search starts.
  EXPECT_EQ(Utf16IndexOf("abc", "", 1), 1);
  // Half a pair cannot be written as UTF-8: it becomes U+FFFD.
  EXPECT_EQ(Utf16Substring(kGem, 4, 1), "\xEF\xBF\xBD");
}

TEST(Utf16, ARangeOutsideTheTextIsClampedAndLogged) {
  Debug::SetConsoleEnabled(false);
  LogCapture log;
  // Only two units follow index 1, so the length of 10 is cut to 2.
  EXPECT_EQ(Utf16Substring("abc", 1, 10), "bc");
  EXPECT_EQ(Utf16Substring("abc", 5), "");
  Debug::SetConsoleEnabled(true);
  EXPECT_EQ(log.Count("clamped"), 2);
}

TEST(Text, TrimRemovesUnicodeWhiteSpace) {
  EXPECT_EQ(Trim("  \t sword \n"), "sword");
  EXPECT_EQ(Trim("\xC2\xA0\xE3\x80\x80shield\xE2\x80\xA8"), "shield");  // no-break, ideographic, line separator
  EXPECT_EQ(Trim(" a b "), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(TrimStart(" x "), "x ");
  EXPECT_EQ(TrimEnd(" x "), " x");
}

TEST(Text, CaseBeyondAscii) {
  // ß stays, because case is mapped one character to one and its capital form SS would need two.
  EXPECT_EQ(ToUpper("äpfel straße ǆ"), "ÄPFEL STRAßE Ǆ");
  EXPECT_EQ(ToLower("ÄPFEL ΣΟΦΊΑ"), "äpfel σοφία");
  EXPECT_TRUE(EqualsIgnoreCase("ÄPFEL", "äpfel"));
  // The two spellings differ in bytes and in length, so a match needs them brought to one composed
  // form first.
  EXPECT_TRUE(EqualsIgnoreCase("ÄPFEL", "a\xCC\x88pfel"));  // a + combining diaeresis
  EXPECT_TRUE(EqualsIgnoreCase("Hidden", "hIDDEN"));
  EXPECT_FALSE(EqualsIgnoreCase("äpfel", "apfel"));
  EXPECT_TRUE(ContainsIgnoreCase("Grand Pointy STICK", "pointy stick"));
  EXPECT_FALSE(ContainsIgnoreCase("Stick", "sticks"));
  // Bad bytes read as U+FFFD instead of failing.
  EXPECT_EQ(ToUpper("a\xFF"), "A\xEF\xBF\xBD");
}

// A word wholly in capitals, such as NASA, is kept as an acronym, while dON'T is lowered and
// becomes Don't. An apostrophe does not start a new word, a hyphen does, and double blanks stay.
TEST(Culture, TitleCaseByTheRulesOfEnUs) {
  struct Case {
    const char* text;
    const char* title;
  } cases[] = {
      {"grand pointy stick", "Grand Pointy Stick"},
      {"dON'T pANIC", "Don't Panic"},
      {"the NASA rocket", "The NASA Rocket"},
      {"fire-breathing  ölkanne", "Fire-Breathing  Ölkanne"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ToTitleCase(c.text), c.title) << c.text;
}

TEST(Culture, ComparisonIgnoresCaseFirstThenFallsBackToTheBytes) {
  EXPECT_LT(CompareCulture("apple", "Banana"), 0);
  EXPECT_GT(CompareCulture("banana", "Apple"), 0);
  EXPECT_EQ(CompareCulture("same", "same"), 0);
  // Equal but for case is still not equal: the bytes decide, which gives sorting a fixed order for
  // such pairs.
  EXPECT_NE(CompareCulture("Same", "same"), 0);
  // The literal is split because the hex escape would otherwise take the b as another digit.
  EXPECT_LT(CompareCulture("\xEF\xBC\xA1" "b", "ac"), 0);  // full-width A compares as a
  std::vector<std::string> names{"zebra", "Apple", "apple", "Mango", "banana"};
  std::sort(names.begin(), names.end(), CultureLess{});
  // "Apple" precedes "apple" because the byte of A, 0x41, is less than that of a, 0x61; "banana"
  // precedes "Mango" because case is ignored first.
  EXPECT_EQ(names, (std::vector<std::string>{"Apple", "apple", "banana", "Mango", "zebra"}));
}

// In "aaa" the first two letters become b and the search goes on behind them, leaving "ba".
// Replacing "/x" by "/x/x" ends because the inserted text is not searched. Empty text to find
// changes nothing.
TEST(Text, ReplaceAllReplacesLeftToRightWithoutSearchingTheReplacement) {
  struct Case {
    const char* text;
    const char* what;
    const char* with;
    const char* expected;
  } cases[] = {
      {"deals /x, then /x", "/x", "3", "deals 3, then 3"},
      {"/x", "/x", "/x/x", "/x/x"},
      {"aaa", "aa", "b", "ba"},
      {"no mark", "/x", "3", "no mark"},
      {"nothing to find", "", "3", "nothing to find"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::Text::ReplaceAll(c.text, c.what, c.with), c.expected) << c.text;
}

}  // namespace
