// Keywords are found literally as whole words, Unicode-aware, and their matchers are built once
// per language.
#include <gtest/gtest.h>

#include <string>

#include "core/keyword_icons.h"
#include "core/langauge_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"

namespace {

TEST(KeywordIcons, MatchWholeWordsLiterally) {
  struct Case {
    const char* keyword;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"damage", "deal 5 damage", "deal 5 [damage"},
      {"damage", "damaged and undamage", "damaged and undamage"},
      {"damage", "damage, damage_x, damage.", "[damage, damage_x, [damage."},
      {"tough hide", "gain tough hide", "gain [tough hide"},
      {"x+y", "a x+y b, xxy", "a [x+y b, xxy"},     // "+" stays a plus sign
      {"a.b", "axb a.b", "axb [a.b"},                // and "." a dot
      {"(x)", "a (x) b", "a (x) b"},                 // "(" is not a word character: \b needs one beside it
      {"(x)", "a(x)b", "a[(x)b"},
      {"[", "a [ b", "a [ b"},                       // no error for an unbalanced bracket
      {"gold", "goldgold gold", "goldgold [gold"},
      {"", "anything", "anything"},
      {"épée", "une épée, épées", "une [épée, épées"},  // accented letters are letters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WholeWordMatcher(c.keyword).InsertBefore(c.text, "["), c.expected) << c.keyword << " in " << c.text;
  }
}

TEST(KeywordIcons, ChineseKeywordsNeedSomethingOtherThanALetterBesideThem) {
  // Chinese characters are letters, so only the keyword set off by the text's start and the
  // colon gets an icon; the one inside the running sentence does not.
  EXPECT_EQ(WholeWordMatcher("伤害").InsertBefore("伤害：造成5点伤害。", "["), "[伤害：造成5点伤害。");
}

TEST(KeywordIcons, TheTableKeepsItsFixedOrder) {
  const int sprites[] = {73, 1,  6,  0,  4,  3,  5,  2,  14, 16, 8,  24, 36, 37, 54, 55, 71, 9,  10, 17, 18,
                         20, 21, 22, 19, 25, 60, 58, 72, 31, 32, 29, 61, 33, 49, 50, 51, 53, 74, 80, 57, 103};
  ASSERT_EQ(std::size(sprites), kKeywordIcons.size());
  for (size_t i = 0; i < kKeywordIcons.size(); ++i) EXPECT_EQ(kKeywordIcons[i].sprite, sprites[i]) << i;
  EXPECT_EQ(FindKeywordIcon(24)->word, "tough hide");
  EXPECT_EQ(FindKeywordIcon(19)->attributeKey, "is2");
  EXPECT_EQ(FindKeywordIcon(7), nullptr);
  EXPECT_EQ(EmojiSpriteTag(9), "<sprite name=\"spriteemojiatlas_9\">");
}

TEST(KeywordIcons, MatchersAreBuiltOncePerLanguage) {
  engine::HeadlessEngine engine(engine::source_tree::Content());
  auto* language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  language->ChooseLanague(0);
  const int before = KeywordMatchers::builds();
  for (int text = 0; text < 3; ++text) EXPECT_EQ(KeywordMatchers::Current()[17].keyword(), "damage");
  EXPECT_EQ(KeywordMatchers::builds(), before + 1);
  language->ChooseLanague(1);
  EXPECT_EQ(KeywordMatchers::Current()[17].keyword(), "伤害");
  EXPECT_EQ(KeywordMatchers::Current()[0].keyword(), "金币");
  EXPECT_EQ(KeywordMatchers::builds(), before + 2);
}

}  // namespace
