// Switching the language in the middle of a battle relabels at once the battle buttons, the experience line, the pad's hints, a pop-up still
// showing and the item menu.
#include "cards/context_menu_button.h"
#include "core/langauge_manager.h"
#include "core/pop_up_manager.h"
#include "frontend/options.h"
#include "pad_scene.h"
#include "platform/core/object_registry.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text_label.h"

namespace scenario {
namespace {

class LanguageSwitch : public PadBattle {
 protected:
  static std::string Text(const std::string& key) { return LangaugeManager::main->GetTextByKey(key); }
  static std::string LabelOf(const engine::GameObject& object) {
    const auto* label = object.GetComponentInChildren<engine::TextLabel>();
    return label ? label->text() : "";
  }
  /// The texts of the hint bar's rows, top first.
  static Rows HintTexts() {
    Rows texts;
    for (const auto& row : ContextControlsDisplay::main->savedControls) texts.push_back(LabelOf(row.contextControl->gameObject()));
    return texts;
  }
  /// The options window's button for the language.
  /// The texts of the pop-ups on screen.
  static Rows PopUps() {
    Rows texts;
    if (engine::GameObject* canvas = engine::GameObject::FindWithTag("FrontCanvas")) {
      for (engine::Transform* child : canvas->transform().children()) {
        if (child->gameObject().name.starts_with("PopUp")) texts.push_back(LabelOf(child->gameObject()));
      }
    }
    return texts;
  }
};

TEST_F(LanguageSwitch, TheLanguageButtonsRelabelTheBattleAtOnce) {
  Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}});
  ASSERT_EQ(LangaugeManager::main->GetLanguageName(), "Chinese (Simplified)");
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));

  // The pad's hints over the cleaver, the pad's cursor starting just below it.
  ItemMovement* cleaver = Item("Rusty Cleaver");
  input.ConnectPad();
  Tap(Pad::South);
  cursor()->currentPosition = At(*cleaver) - Vector2{0, 1.5f};
  cursor()->transform().SetPosition({cursor()->currentPosition.x, cursor()->currentPosition.y, 0});
  ASSERT_TRUE(StepTo({0, 1}, cleaver->gameObject()) || StepTo({-1, 0}, cleaver->gameObject()));
  ASSERT_EQ(Hints(), (Rows{"lt+rt cpSelect Enemy", "x cpExamine", "a cpUse"}));
  EXPECT_EQ(HintTexts(), (Rows{"选择敌人", "查看", "使用"}));

  // Three scratches spend the action points; a fourth is refused with a pop-up.
  for (int n = 0; n < 4; ++n) ClickButton(BattleButton("b6"));
  ASSERT_EQ(PopUps(), (Rows{"能量不足！"}));

  // The options window of a run offers no language: it is chosen on the title, whose choice
  // stands in here.
  engine::GameObject* options = engine::GameObject::Find("UI Canvas/TopButtons/OptionsButton");
  ASSERT_TRUE(options);
  ClickButton(*options);
  ASSERT_TRUE(engine::FindObjectOfType<Options>());
  EXPECT_FALSE(engine::FindObjectOfType<Options>()->languageDropDown->gameObject().activeInHierarchy());
  LangaugeManager::main->ChooseLanague(0);
  ASSERT_EQ(LangaugeManager::main->GetLanguageName(), "English");
  ClickButton(engine::FindObjectOfType<Options>()->transform().Find("Box/Close")->gameObject());
  engine.RunSeconds(0.5f);
  ASSERT_FALSE(engine::FindObjectOfType<Options>());
  EXPECT_EQ(LabelOf(BattleButton("b6")), "Scratch");
  EXPECT_EQ(LabelOf(BattleButton("b5")), "Reorganize");
  EXPECT_EQ(LabelOf(*run->endTurnButton), "End Turn");
  EXPECT_EQ(hero->experienceText->text(), "Experience:0/4");
  EXPECT_EQ(HintTexts(), (Rows{"Select enemy", "Examine", "Use"}));
  EXPECT_EQ(PopUps(), (Rows{"Not enough energy!"}));

  // A finger's tap on the cleaver opens its item menu; a tap on the language buttons would close
  // it, so the options screen's choice stands in here.
  Tap(At(*cleaver));
  engine::GameObject* viewCard = MenuButton(ContextMenuButton::Type::viewCard);
  ASSERT_TRUE(viewCard);
  EXPECT_EQ(LabelOf(*viewCard), "View card");
  LangaugeManager::main->ChooseLanague(2);
  EXPECT_EQ(LabelOf(*viewCard), "查看卡片");
  EXPECT_EQ(LabelOf(*run->endTurnButton), Text("bt1"));
  EXPECT_EQ(HintTexts(), (Rows{"選擇敵人", "查看", "使用"}));
}

}  // namespace
}  // namespace scenario
