// The tips' costs follow the cost-changing items in the backpack.
#include "cards/simple_hover_text_show_mobile.h"
#include "core/langauge_manager.h"
#include "core/language_table.h"
#include "items/effects_fixture.h"
#include "platform/ui/text_label.h"

namespace {

class TipCostsTest : public EffectsTest {
 protected:
  TipCostsTest() {
    // This engine ships no tables: the tip's text is given here.
    texts->languageTerms = LanguageTerms{{"bd16", "Spend /x, deal /y."}};
    tip = engine::GameObject::Create("Tip")->AddComponent<SimpleHoverTextShowMobile>();
    tip->num_Text = engine::GameObject::Create("Number", &tip->transform())->AddComponent<engine::TextLabel>();
  }

  SimpleHoverTextShowMobile* tip = nullptr;
};

TEST_F(TipCostsTest, TheClearTipAddsTheBackpacksClearCostsToItsOne) {
  Item2* item = MakeItem({});
  AddCombatEffect(*item, MakeEffect(Type::ChangeCostOfClear, 1));
  Item2::GetAllEffectTotals();
  tip->SetText("bd16");
  tip->ShowCardLanguage();
  EXPECT_EQ(tip->num_Text->text(), "2");
  EXPECT_EQ(tip->text, "Spend 2, deal 0.") << "no carving deck: no clear damage";
}

}  // namespace
