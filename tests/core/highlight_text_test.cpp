// Icons in front of keywords, the card viewer's single-icon keyword and the keyword under the
// cursor.
#include <gtest/gtest.h>

#include <string>

#include "cards/card_manager.h"
#include "core/digital_cursor.h"
#include "core/highlight_text.h"
#include "core/keyword_icons.h"
#include "core/langauge_manager.h"
#include "core/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace {

class HighlightTextTest : public ::testing::Test {
 protected:
  // The language and the Singleton are set up before any label exists, because the expected texts
  // depend on the terms of language 0.
  HighlightTextTest() {
    language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
    language->ChooseLanague(0);
    engine::GameObject::Create("Singleton")->AddComponent<Singleton>();
  }

  /// A label on an overlay canvas carrying a HighlightText, started.
  engine::TextLabel* Label(const std::string& text, engine::FontStyles style = engine::FontStyles::Normal) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* object = engine::GameObject::Create("text", &canvas->transform());
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({800, 100});
    auto* label = object->AddComponent<engine::TextLabel>();
    label->SetText(text);
    label->fontStyle = style;
    // Added last, after text and style are set, because the component reads both when it starts.
    // The frame that follows runs that start, so the returned label already holds the rewritten
    // text.
    object->AddComponent<HighlightText>();
    engine.RunFrames(1);
    return label;
  }

  // Runs on the content of the source tree. It is declared before the pointer and built before the
  // constructor body creates its objects.
  engine::HeadlessEngine engine{engine::source_tree::Content()};
  LangaugeManager* language;
};

const std::string kDamageIcon = "<sprite name=\"spriteemojiatlas_9\">";

// A keyword has to stand as a whole word: "Damaged" gets no icon, though its text is still turned
// to lower case. "Tough Hide" shows that a keyword may span two words and then gets one icon.
TEST_F(HighlightTextTest, KeywordsGetTheirIconAndTheTextTurnsLowerCase) {
  struct Case {
    const char* text;
    std::string expected;
  };
  const Case cases[] = {
      {"Deal 5 Damage", "deal 5 " + kDamageIcon + "damage"},
      {"Damaged Goods", "damaged goods"},
      {"Gain 3 Gold and Tough Hide", "gain 3 <sprite name=\"spriteemojiatlas_73\">gold and "
                                     "<sprite name=\"spriteemojiatlas_24\">tough hide"},
  };
  for (const Case& c : cases) EXPECT_EQ(Label(c.text)->text(), c.expected) << c.text;
  // Italic text is left completely alone, capitals included.
  EXPECT_EQ(Label("Deal 5 Damage", engine::FontStyles::Italic)->text(), "Deal 5 Damage");
  EXPECT_EQ(HighlightText::ReplaceText("Deal 5 Damage", "damage", "x"), "deal 5 <sprite name=\"x\">damage");
}

TEST_F(HighlightTextTest, IconsFollowTheFixedOrder) {
  // With "burn" (11th) inside "damage" (18th), burn's icon goes in first and damage's lands
  // between it and the words (the other order would put damage's icon first).
  (*language->languageTerms)["se10"] = "Fire";
  (*language->languageTerms)["damage"] = "Fire Damage";
  // The terms were changed directly in the table, so matchers built from the old words must be
  // thrown away; otherwise "Fire" and "Fire Damage" would not be recognised.
  KeywordMatchers::Invalidate();
  EXPECT_EQ(HighlightText::WithEmojis("Fire Damage"),
            "<sprite name=\"spriteemojiatlas_8\">" + kDamageIcon + "fire damage");
}

// The first 伤害, followed by the colon, gets the icon; the second, directly behind 点, stays bare.
// Text without spaces thus needs its own expectation.
TEST_F(HighlightTextTest, AChineseSentence) {
  language->ChooseLanague(1);
  EXPECT_EQ(HighlightText::WithEmojis("伤害：造成5点伤害。"), kDamageIcon + "伤害：造成5点伤害。");
}

// The lookup joins the digits of all the sprite names in the text. One icon 18 gives hp, icons 1
// and 8 also join to "18" and give hp, while 18 and 10 join to "1810", which matches nothing.
TEST_F(HighlightTextTest, ASingleIconRegistersItsKeyword) {
  struct Case {
    std::string text;
    std::string_view key;
  };
  const Case cases[] = {
      {"<sprite name=\"spriteemojiatlas_18\">hp", "hp"},
      {"<sprite name=\"spriteemojiatlas_1\">a <sprite name=\"spriteemojiatlas_8\">b", "hp"},  // "1" + "8"
      {"<sprite name=\"spriteemojiatlas_18\">a <sprite name=\"spriteemojiatlas_10\">b", ""},
      {"<sprite name=\"spriteemojiatlas_9\">damage", ""},  // damage has no explanation card
      {"plain", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HighlightText::AttributeKeyOf(c.text), c.key) << c.text;

  // Has to exist before the labels, as they register their keyword with it when they start.
  auto* cards = engine::GameObject::Create("CardManager")->AddComponent<CardManager>();
  Label("Heal 2 HP");
  Label("Restore HP");
  // Two labels carry the same keyword but one entry results, so registering again adds no
  // duplicate. The entry holds the displayed term "HP", not the key "hp".
  ASSERT_EQ(cards->cardDetailsAttribute.size(), 1u);
  EXPECT_EQ(cards->cardDetailsAttribute[0].first, "HP");
}

// A piece that contains a line break is skipped and the search goes on to the next pair, so "3" is
// still found. An opening tag that is never closed yields nothing.
TEST_F(HighlightTextTest, ExtractBetweenTagsStaysOnOneLine) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(HighlightText::ExtractBetweenTags("<a>1</a> <a>22</a>", "<a>", "</a>"), (Pieces{"1", "22"}));
  EXPECT_EQ(HighlightText::ExtractBetweenTags("<a>1\n</a><a>3</a>", "<a>", "</a>"), (Pieces{"3"}));
  EXPECT_EQ(HighlightText::ExtractBetweenTags("<a>1", "<a>", "</a>"), Pieces{});
}

TEST_F(HighlightTextTest, TheWordUnderTheCursor) {
  auto* cursor = engine::GameObject::Create("DigitalCursor")->AddComponent<DigitalCursor>();
  engine::TextLabel* label = Label("Gain Tough Hide");
  // Read after Label has run its frame, so the character list already includes the inserted icon
  // and its indices match the text on screen.
  const engine::TextInfo& info = label->textInfo();
  HighlightText* highlight = label->GetComponent<HighlightText>();
  // Puts the cursor on the middle of one character: the centre of its box in label space,
  // converted to world space. For corners 10 and 20 on an axis that is 15.
  auto pointAt = [&](int character) {
    const engine::TextCharacterInfo& c = info.characterInfo[size_t(character)];
    engine::Vector3 local{(c.bottomLeft.x + c.topRight.x) / 2, (c.bottomLeft.y + c.topRight.y) / 2, 0};
    cursor->transform().SetPosition(label->transform().TransformPoint(local));
  };
  // Finds the icon by its sprite name instead of a fixed index, which would shift with the words
  // in front of it.
  int icon = -1;
  for (int i = 0; i < info.characterCount; ++i) {
    if (!info.characterInfo[size_t(i)].spriteName.empty()) icon = i;
  }
  // Must stop the test: -1 converted to size_t would index far outside the character list.
  ASSERT_GE(icon, 0);
  pointAt(icon);
  // On the icon the answer is the whole two-word keyword behind it, not just "tough". On a letter
  // of an ordinary word it is that single word, in the lower case the label now has.
  EXPECT_EQ(highlight->GetWord(), "tough hide");
  pointAt(0);
  EXPECT_EQ(highlight->GetWord(), "gain");
  // Far away from the label no character is hit, and the answer is an empty string.
  cursor->transform().SetPosition({-5000, -5000, 0});
  EXPECT_EQ(highlight->GetWord(), "");
}

}  // namespace
