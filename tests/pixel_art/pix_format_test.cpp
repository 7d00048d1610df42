// The pixel-art text format: what it reads, and the line it blames for what it refuses.
#include "tools/pixel_art/pix_format.h"

#include <gtest/gtest.h>

namespace {

using pixel_art::FormatError;
using pixel_art::Parse;

TEST(PixFormat, ReadsPaletteAndRowsTopToBottom) {
  const auto image = Parse(
      "; a two by two test\n"
      ". = transparent\n"
      "k = #1a1c2c\n"
      "r = #B13E53cc\n"
      "\n"
      ".k\n"
      "r.\n");
  ASSERT_EQ(image.width, 2);
  ASSERT_EQ(image.height, 2);
  // Four bytes a pixel, red, green, blue and alpha, in reading order. A dot gives four zeros, k
  // has six digits and so gets alpha 255, and r brings its own alpha, cc. Its capital digits read
  // the same as small ones.
  const std::vector<uint8_t> expected{0, 0, 0, 0, 0x1a, 0x1c, 0x2c, 255, 0xb1, 0x3e, 0x53, 0xcc, 0, 0, 0, 0};
  EXPECT_EQ(image.rgba, expected);
}

TEST(PixFormat, AcceptsWindowsLineEndsCommentsAmongRowsAndTrailingBlankLines) {
  // The comment between the two rows counts neither as a row nor as a blank line, so the height is
  // 2.
  const auto image = Parse("a = #ffffff\r\n\r\naa\r\n; middle\r\naa\r\n\r\n\r\n");
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
}

// Lines are counted from 1, with blank ones included. The reason is matched by a part of it, so
// the rest of the wording may change.
struct BadCase {
  const char* text;
  int line;
  const char* reasonPart;
};

class PixFormatRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(PixFormatRefuses, NamingTheLine) {
  const BadCase& bad = GetParam();
  try {
    (void)Parse(bad.text);
    FAIL() << "accepted: " << bad.text;
  } catch (const FormatError& e) {
    EXPECT_EQ(e.line(), bad.line) << e.what();
    EXPECT_NE(e.reason().find(bad.reasonPart), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixFormatRefuses,
    testing::Values(BadCase{"", 1, "before any palette"},
                    BadCase{"a = #fff\n\na\n", 1, "neither"},
                    BadCase{"a = #ffffzz\n\na\n", 1, "hexadecimal"},
                    BadCase{"a = #ffffff\nab = #000000\n\na\n", 2, "not '<character> = <colour>'"},
                    BadCase{"a = #ffffff\na = #000000\n\na\n", 2, "defined twice"},
                    BadCase{"a = #ffffff\n", 1, "no blank line"},
                    BadCase{"a = #ffffff\n\n\naa\n", 3, "only one blank line"},
                    BadCase{"a = #ffffff\n\naa\naaa\n", 4, "3 pixels wide"},
                    BadCase{"a = #ffffff\n\naa\nab\n", 4, "'b' at column 2"},
                    BadCase{"a = #ffffff\n\naa\n\naa\n", 5, "after a blank line"},
                    BadCase{"a = #ffffff\n\n", 2, "no rows"}));

}  // namespace
