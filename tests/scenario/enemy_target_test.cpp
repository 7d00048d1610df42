// On a phone an enemy is targeted by pressing its status display: the press opens the display's
// panel, which targets the enemy in the player's turn, and the scratch button then hits that
// enemy. Each battle button carries a tip button whose card tells its cost and effect.
#include "battle_scene.h"
#include "cards/simple_hover_text_show_mobile.h"
#include "cards/status_effect_show_mobile.h"
#include "frontend/replacement_text.h"
#include "platform/ui/text_label.h"

namespace scenario {
namespace {

class EnemyTarget : public BattleScene {
 protected:
  void SetUp() override {
    Open({Character::CharacterName::Dadod, {"Rat", "Pickpocket"}});
    StartBattle();  // the enemies stand once the hero has walked into their room
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    engine.RunSeconds(1);  // the enemies walk to their places in the line
    ASSERT_EQ(enemies().size(), 2u);
    first = enemies()[0];
    second = enemies()[1];
  }

  /// Presses the middle of the enemy's health line, on its status display, and lets go.
  void PressStatusDisplay(const Enemy& enemy) {
    Press(enemy.stats->healthText->transform().position());
    Release();
    engine.RunFrames(2);
  }

  static SimpleHoverTextShowMobile& TipOf(const engine::GameObject& button) {
    return *button.GetComponentInChildren<SimpleHoverTextShowMobile>();
  }

  Enemy* first = nullptr;
  Enemy* second = nullptr;
};

TEST_F(EnemyTarget, PressingAnEnemysStatusDisplayTargetsItAndTheScratchHitsIt) {
  PressStatusDisplay(*first);
  EXPECT_EQ(run->targetedEnemy.get(), first);
  PressStatusDisplay(*second);
  EXPECT_EQ(run->targetedEnemy.get(), second) << "the target moves to the pressed enemy";
  EXPECT_TRUE(second->stats->statusEffectShowMobile->isSelect);
  EXPECT_FALSE(first->stats->statusEffectShowMobile->isSelect) << "one panel is open at a time";

  const int firstHealth = first->stats->health;
  const int secondHealth = second->stats->health;
  ClickButton(BattleButton("b6"));
  EXPECT_EQ(hero->AP, hero->APperTurn - 1);
  EXPECT_LT(second->stats->health, secondHealth);
  EXPECT_EQ(first->stats->health, firstHealth);
  EXPECT_EQ(run->targetedEnemy.get(), second) << "pressing a battle button keeps the target";
}

TEST_F(EnemyTarget, TheTipBesideABattleButtonOpensItsCardUntilTheNextPress) {
  SimpleHoverTextShowMobile& reorganise = TipOf(BattleButton("b5"));
  SimpleHoverTextShowMobile& scratch = TipOf(BattleButton("b6"));
  EXPECT_EQ(reorganise.num_Text->text(), "3");
  EXPECT_EQ(scratch.num_Text->text(), "1");

  ClickButton(scratch.gameObject());
  ASSERT_TRUE(scratch.previewCard);
  EXPECT_NE(scratch.previewCard->GetComponentInChildren<engine::TextLabel>()->text().find('3'), std::string::npos)
      << "the tip tells the scratch's damage";
  EXPECT_EQ(hero->AP, hero->APperTurn) << "the tip is not the button";

  Press({0, -1});
  Release();
  EXPECT_FALSE(scratch.previewCard);
}

}  // namespace
}  // namespace scenario
