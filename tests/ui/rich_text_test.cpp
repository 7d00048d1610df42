/*
 * Checks text markup in two stages: first the parser alone, which turns a marked-up string into a
 * flat list of characters that each carry a colour, size and style, then a label that lays such
 * characters out in a rectangle. The label tests share a fixture with fixed glyph metrics, so
 * expected positions can be worked out by hand. Several of them change the text or a property and
 * measure again, which would show up a stale layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/rich_text.h"
#include "platform/ui/text_label.h"
#include "tests/ui/ui_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

std::string Plain(const std::vector<RichCharacter>& chars) {
  std::string out;
  for (const auto& c : chars) out += c.isSprite() ? std::string("[") + c.spriteName + "]" : std::string(1, char(c.codepoint));
  return out;
}

TEST(RichText, ColoursInEveryWrittenForm) {
  struct Case {
    const char* markup;
    Color expected;
  };
  // A fourth hex pair is alpha, so 80 gives 128 / 255; without it alpha is 1. The short form
  // doubles its digits: F00 reads as FF0000.
  const Case cases[] = {
      {"<color=#FF000080>x", {1, 0, 0, 128 / 255.0f}},
      {"<color=#00FF00>x", {0, 1, 0, 1}},
      {"<color=\"#0000FF\">x", {0, 0, 1, 1}},
      {"<color=red>x", {1, 0, 0, 1}},
      {"<color=\"yellow\">x", {1, 1, 0, 1}},
      {"<#FFFFFF>x", {1, 1, 1, 1}},
      {"<color=#F00>x", {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    // The base colour is black, which no case expects, so a tag dropped without effect fails the
    // colour check, and a tag shown as text fails the size check.
    auto chars = ParseRichText(c.markup, Color::black(), 20);
    ASSERT_EQ(chars.size(), 1u) << c.markup;
    EXPECT_EQ(chars[0].color, c.expected) << c.markup;
  }
}

TEST(RichText, SizesSpacingStylesBreaksAndSprites) {
  // Indices after parsing: a 0, b 1, c 2, the line break 3, d 4, the coin 5, e 6. Against the base
  // size of 20, 50% gives 10, and 0.5em of spacing also gives 10.
  auto chars = ParseRichText("<b>a</b><size=50%>b</size><i><u>c</u></i><br><cspace=0.5em>d</cspace><sprite name=\"coin\">e", Color::white(), 20);
  EXPECT_EQ(Plain(chars), "abc\nd[coin]e");
  EXPECT_TRUE(chars[0].bold);
  EXPECT_FALSE(chars[1].bold);
  EXPECT_FLOAT_EQ(chars[1].size, 10);
  EXPECT_FLOAT_EQ(chars[2].size, 20);
  EXPECT_TRUE(chars[2].italic && chars[2].underline);
  EXPECT_FLOAT_EQ(chars[4].characterSpacing, 10);
  EXPECT_FLOAT_EQ(chars[6].characterSpacing, 0);
  EXPECT_EQ(chars[4].sourceIndex, 59);  // byte offsets into the source, markup counted
}

TEST(RichText, UnknownTagsAndPlainModeShowAsWritten) {
  EXPECT_EQ(Plain(ParseRichText("a<wobble>b", Color::white(), 20)), "a<wobble>b");
  EXPECT_EQ(Plain(ParseRichText("a<color=nope>b", Color::white(), 20)), "a<color=nope>b");
  EXPECT_EQ(Plain(ParseRichText("x < y", Color::white(), 20)), "x < y");
  EXPECT_EQ(Plain(ParseRichText("<b>a</b>", Color::white(), 20, false)), "<b>a</b>");
  auto sprite = ParseRichText("<sprite=\"Icons\" name=heart>", Color::white(), 20);
  ASSERT_EQ(sprite.size(), 1u);
  EXPECT_EQ(sprite[0].spriteName, "heart");
}

// The 400 by 200 label is centred on its canvas, so local x runs from -200 to 200 and y from -100
// to 100, with the text starting at the top left.
class Labels : public ::testing::Test {
 protected:
  void SetUp() override {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* go = MakeRect("Label", canvas->transform(), {0, 0}, {400, 200});
    label = go->AddComponent<TextLabel>();
    label->font = FixedGlyphMetrics::Shared();
    label->fontSize = 20;  // fixed metrics: 10 px a character, ascent 16, descent 4, lines 24 apart
    // Indices after parsing: Hello 0 to 4, red 6 to 8, the break 9, small 10 to 14, the coin 16,
    // end 18 to 20, which makes 21 characters.
    label->SetText("Hello <color=#FF0000>red</color><br><size=50%>small</size> <sprite name=coin> end");
  }
  /// A world point from the label's local space (its canvas sits at the screen centre).
  Vector2 World(float x, float y) const { return {640 + x, 360 + y}; }
  HeadlessEngine engine;
  TextLabel* label = nullptr;
};

TEST_F(Labels, RichTextLaysOutWithColourSizeLineBreaksAndSprites) {
  const TextInfo& info = label->textInfo();
  EXPECT_EQ(info.characterCount, 21);
  EXPECT_EQ(info.lineCount, 2);
  const TextCharacterInfo& r = info.characterInfo[6];
  EXPECT_EQ(r.character, U'r');
  EXPECT_EQ(r.color, Color(1, 0, 0, 1));
  EXPECT_EQ(info.characterInfo[0].color, Color::white());
  // Six characters of 10 px from the left edge give x = -200 + 60; the top edge less the ascent
  // gives y = 100 - 16.
  EXPECT_EQ(r.origin, Vector2(-140, 84));
  EXPECT_EQ(info.characterInfo[9].character, U'\n');
  EXPECT_FALSE(info.characterInfo[9].isVisible);

  const TextCharacterInfo& s = info.characterInfo[10];
  EXPECT_EQ(s.lineNumber, 1);
  EXPECT_FLOAT_EQ(s.pointSize, 10);
  EXPECT_EQ(s.origin, Vector2(-200, 60));  // 84 - descent 4 - leading 4 - ascent 16
  const TextCharacterInfo& coin = info.characterInfo[16];
  EXPECT_EQ(coin.spriteName, "coin");
  EXPECT_EQ(coin.materialReferenceIndex, 1);
  // Five half-size letters take 25 px and the full-size space 10, so the coin starts at -200 + 35.
  // It is 20 px wide and reaches from the descent, 60 - 4, to the ascent, 60 + 16.
  EXPECT_EQ(coin.bottomLeft, Vector2(-165, 56));
  EXPECT_EQ(coin.topRight, Vector2(-145, 76));
  EXPECT_EQ(info.characterInfo[18].origin.x, -135);
}

TEST_F(Labels, TheCharacterAndWordUnderAPoint) {
  EXPECT_EQ(label->FindIntersectingCharacter(World(-138, 90)), 6);
  EXPECT_EQ(label->FindIntersectingCharacter(World(-155, 65)), 16);
  EXPECT_EQ(label->FindIntersectingCharacter(World(-198, 58)), 10);
  EXPECT_EQ(label->FindIntersectingCharacter(World(-145 + 5, 65)), -1);  // a space
  EXPECT_EQ(label->FindIntersectingCharacter(World(-145 + 5, 65), false), 17);
  EXPECT_EQ(label->FindIntersectingCharacter(World(150, 0)), -1);
  int word = label->FindIntersectingWord(World(-138, 90));
  EXPECT_EQ(label->GetWord(word), "red");
  EXPECT_EQ(label->textInfo().wordCount, 4);
  // Indices 0 to 5 stay visible, so the r at index 6 can no longer be hit.
  label->maxVisibleCharacters = 6;
  EXPECT_EQ(label->FindIntersectingCharacter(World(-138, 90)), -1);
}

TEST_F(Labels, WrapsAtSpacesAndAligns) {
  label->SetText("aaa bbb ccc");
  // Two words with their space need 70 px, more than 65, so each word gets its own line.
  label->GetComponent<RectTransform>()->SetSizeDelta({65, 200});
  const TextInfo& info = label->textInfo();
  ASSERT_EQ(info.lineCount, 3);
  EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 4);
  EXPECT_FLOAT_EQ(info.lineInfo[0].width, 30);  // the trailing space does not count
  label->alignment = TextAlignment::Center;
  const TextInfo& centred = label->textInfo();
  EXPECT_EQ(centred.characterInfo[0].origin, Vector2(-15, 34 - 16));  // three lines, 68 high, centred
  EXPECT_FLOAT_EQ(label->preferredWidth(), 110);
}

TEST_F(Labels, TheMeasuredSizeFollowsTheTextTheFontAndTheWrapWidth) {
  // Fixed metrics: 10 px a character at size 20, lines 24 apart.
  label->SetText("aaa bbb ccc");
  EXPECT_FLOAT_EQ(label->preferredWidth(), 110);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 20);
  auto* rect = label->GetComponent<RectTransform>();
  rect->SetSizeDelta({65, 200});
  EXPECT_FLOAT_EQ(label->preferredWidth(), 110) << "the width is measured unwrapped";
  // The first line is 20 high and the two after it add 24 each: 20 + 48 = 68.
  EXPECT_FLOAT_EQ(label->preferredHeight(), 68) << "three lines at the new width";
  label->SetText("aaa");
  EXPECT_FLOAT_EQ(label->preferredWidth(), 30);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 20);
  label->fontSize = 40;
  EXPECT_FLOAT_EQ(label->preferredWidth(), 60);
  label->enableWordWrapping = false;
  label->SetText("aaa bbb ccc");
  EXPECT_FLOAT_EQ(label->preferredHeight(), 40) << "one line when not wrapping";
}

TEST_F(Labels, AnAutoSizedLabelMeasuresTheSameBeforeAndAfterItIsDrawn) {
  label->SetText("aaa");
  label->GetComponent<RectTransform>()->SetSizeDelta({200, 200});
  label->enableAutoSizing = true;
  label->fontSizeMin = 10;
  label->fontSizeMax = 60;
  // At size 60 the three letters are 90 px wide and 60 high, well inside 200 by 200, so the upper
  // limit decides.
  EXPECT_FLOAT_EQ(label->textInfo().contentHeight, 60) << "drawn at the largest size that fits";
  EXPECT_FLOAT_EQ(label->preferredHeight(), 20) << "measured at its font size, drawn or not";
}

TEST_F(Labels, VertexOffsetsHoldUntilTheNextLayout) {
  TextInfo& info = label->textInfo();
  const size_t first = size_t(info.characterInfo[6].vertexIndex);
  auto& vertices = info.meshInfo[0].vertices;
  // Moves the four corners of the r down by 20. Its first vertex lies at the descent, 84 - 4 = 80,
  // so it reads 60 until ForceMeshUpdate lays the text out afresh and drops the edit.
  for (size_t k = 0; k < 4; ++k) vertices[first + k].y -= 20;
  label->UpdateVertexData();
  EXPECT_TRUE(label->hasVertexEdits());
  EXPECT_FLOAT_EQ(label->textInfo().meshInfo[0].vertices[first].y, 80 - 20);
  label->ForceMeshUpdate();
  EXPECT_FALSE(label->hasVertexEdits());
  EXPECT_FLOAT_EQ(label->textInfo().meshInfo[0].vertices[first].y, 80);
}

}  // namespace
