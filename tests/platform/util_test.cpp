/*
 * Checks the small utilities against published reference values and against properties that must
 * hold: hashes, Base64, GUIDs and smoothed motion. Base64 is tested in both directions, and the
 * motion tests step frame by frame, feeding each result into the next call.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/util/base64.h"
#include "platform/util/guid.h"
#include "platform/util/hash.h"
#include "platform/util/random.h"
#include "platform/util/smooth_damp.h"

using namespace engine;

namespace {

TEST(Hash, StringHashIsFnv1aAndMd5MatchesTheReference) {
  // Evaluated at compile time, so the hash must stay constexpr; empty text leaves the FNV offset
  // basis unchanged.
  static_assert(StringHash("") == 14695981039346656037ull);
  EXPECT_EQ(StringHash("a"), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64, EncodesAndDecodesTheReferenceTable) {
  struct Case {
    const char* bytes;
    const char* text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Base64::Encode(std::string_view(c.bytes)), c.text);
    auto back = Base64::Decode(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(std::string(back->begin(), back->end()), c.bytes);
  }
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(std::uint8_t(i));
  // Covers zero bytes, which the C strings above cannot hold. 256 leaves a remainder of 1 when
  // divided by 3, so the text ends in two padding signs.
  EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
  EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), Base64::Decode("Zm9vYmFy"));
}

TEST(Base64, TextThatIsNotBase64GivesNothing) {
  // In turn: an incomplete group of four, a foreign character, too few bits for one byte, padding
  // in front, and data after padding.
  for (const char* bad : {"Zm9", "Zm9v!A==", "Z===", "=Zm9", "Zg==Zg=="}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(Guid, ThirtySixLowerCaseCharactersAndLeavesTheGameDrawsAlone) {
  Random::InitState(11);
  Random::State before = Random::state();
  std::set<std::string> seen;
  // The fixed 4 is the version digit of a random GUID, and 8, 9, a or b marks its variant.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  for (int i = 0; i < 100; ++i) {
    std::string guid = Guid::NewGuid();
    EXPECT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 100u);
  // Making GUIDs must not advance the shared generator, or seeded draws would change with the
  // number of GUIDs made.
  EXPECT_EQ(Random::state(), before);
}

TEST(SmoothDamp, ArrivesWithoutOvershootingAndKeepsItsVelocity) {
  float value = 0, velocity = 0, previous = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // The velocity is passed by reference and carries over between frames, so it must persist
    // outside the loop.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f);
    ASSERT_GE(value, previous);
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 0.01f);
  EXPECT_NEAR(velocity, 0.0f, 0.1f);
  // No time passing moves nothing.
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
}

TEST(SmoothDamp, MaxSpeedLimitsTheChaseOfAVector) {
  Vector2 position{}, velocity{};
  const float maxSpeed = 2.0f, step = 1.0f / 60.0f;
  for (int frame = 0; frame < 60; ++frame) {
    Vector2 next = Mathf::SmoothDamp(position, {100, 0}, velocity, 0.1f, maxSpeed, step);
    // At 2 units a second a frame may cover 0.0333 units; the extra one percent allows for
    // rounding.
    ASSERT_LE(Vector2::Distance(next, position), maxSpeed * step * 1.01f);
    position = next;
  }
  // One second at full speed would give 2 units, so 1.5 shows that the limit slows the chase
  // without stalling it.
  EXPECT_GT(position.x, 1.5f);
  EXPECT_FLOAT_EQ(position.y, 0.0f);
}

}  // namespace
