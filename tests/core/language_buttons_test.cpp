// The language list of the options screen, and fonts and styles given to labels per language.
#include <gtest/gtest.h>

#include "core/langauge_manager.h"
#include "core/language_butoon.h"
#include "core/language_pannel.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/testing/headless_engine.h"
#include "platform/ui/font_glyph_metrics.h"
#include "tests/core/ui_templates.h"

namespace {

// Tests share a canvas and a language manager on the shipped tables. The panel's buttons and the
// label styling both act through that one manager.
class LanguageButtonsTest : public testing::Test {
 protected:
  LanguageButtonsTest() : engine(engine::source_tree::Content()) {
    canvas = core_test::MakeUICanvas();
    language = engine::GameObject::Create("LangaugeManager")->AddComponent<LangaugeManager>();
  }
  // Set up in the initialiser list because the constructor's body already creates objects in it.
  // The two pointers below refer to objects that live in this engine.
  engine::HeadlessEngine engine;
  engine::GameObject* canvas;
  LangaugeManager* language;
};

TEST_F(LanguageButtonsTest, TheListMakesOneButtonPerLanguageOnceAndTheButtonsSwitch) {
  engine::GameObject* options = engine::GameObject::Create("Languages", &canvas->transform());
  // The object is inactive while the panel is added, so the template and the names are in place
  // before the first activation builds the list.
  options->SetActive(false);
  auto* pannel = options->AddComponent<LanguagePannel>();
  pannel->buttonPrefab = core_test::LanguageButtonTemplate();
  pannel->languages = {"English", "简体中文", "繁體中文"};
  options->SetActive(true);
  // The second activation must not build the list again: three names would then give six buttons.
  options->SetActive(false);
  options->SetActive(true);

  std::vector<LanguageButoon*> buttons = options->GetComponentsInChildren<LanguageButoon>();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[2]->index, 2);
  EXPECT_EQ(buttons[1]->gameObject().transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>()->text(), "简体中文");

  // The panel's names need not match the manager's, as 简体中文 against Chinese (Simplified) shows;
  // the buttons carry an index, and index 0 is English.
  buttons[0]->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(language->GetLanguageName(), "English");
  // Capturing starts after the first switch, so its load is not counted. Choosing English again
  // must load nothing, and Traditional Chinese exactly one file.
  engine::LogCapture log;
  buttons[0]->ChangeLanguage();
  EXPECT_EQ(log.Count("Loaded Language File"), 0);  // the language already chosen is not reloaded
  buttons[2]->ChangeLanguage();
  EXPECT_EQ(log.Count("Loaded Language File"), 1);
}

TEST_F(LanguageButtonsTest, LabelsTakeTheLanguagesFontAndStyleUnlessTaggedOtherwise) {
  engine::TextLabel* plain = core_test::AddLabel(*canvas, "Name");
  engine::TextLabel* italic = core_test::AddLabel(*canvas, "Flavour");
  italic->fontStyle = engine::FontStyles::Italic;
  engine::TextLabel* number = core_test::AddLabel(*canvas, "Gold");
  number->gameObject().tag = "NumericOnlyText";
  engine::TextLabel* english = core_test::AddLabel(*canvas, "Logo");
  english->gameObject().tag = "EnglishOverrideText";
  // All labels start from the same spacing, so a label that was left alone still reads 10 while a
  // restyled one reads -40.
  for (engine::TextLabel* label : {plain, italic, number, english}) label->lineSpacing = 10;

  language->ChooseLanague(0);
  language->SetFont(canvas->transform());
  EXPECT_EQ(plain->font, language->chosenFont);
  EXPECT_EQ(plain->fontStyle, engine::FontStyles::Normal);
  EXPECT_EQ(italic->fontStyle, engine::FontStyles::Italic);
  EXPECT_FLOAT_EQ(plain->lineSpacing, -40);
  EXPECT_FLOAT_EQ(number->lineSpacing, 10);
  EXPECT_FLOAT_EQ(english->lineSpacing, 10);  // the current font is the first language's

  language->ChooseLanague(1);
  // The same labels are styled a second time. Bold replaces italic here and is not combined with
  // it, while under the first language the italic label kept its style. The numeric label keeps
  // its spacing both times.
  language->SetFont(canvas->transform());
  EXPECT_EQ(plain->fontStyle, engine::FontStyles::Bold);
  EXPECT_EQ(italic->fontStyle, engine::FontStyles::Bold);
  EXPECT_FLOAT_EQ(number->lineSpacing, 10);
}

}  // namespace
