// A boss of the last zone fought in the scene "Game" through the mouse: the Cinder Colossus's
// shell answers heavy blows with armor, breaks into its molten core instead of dying (the core's
// look and intentions, the shell's power gone), and the battle is won only once the core falls.
#include <algorithm>
#include <vector>

#include "battle_scene.h"
#include "combat/status_effect.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "practice_items.h"

namespace scenario {
namespace {

using Step = Enemy::Attack::Type;

std::vector<Step> Kinds(const Enemy::Candidates& candidates) {
  std::vector<Step> kinds;
  for (const auto& candidate : candidates) {
    for (const auto& step : candidate->attacks) kinds.push_back(step->type);
  }
  return kinds;
}

class BossForms : public BattleScene {};

TEST_F(BossForms, TheColossusBreaksIntoItsMoltenCoreAndTheBattleEndsOnlyWhenTheCoreFalls) {
  PracticeItem("Practice Hammer", Item2::Effect::Type::Damage, 20, Item2::Effect::Target::enemy, {150, 150, 160, 255});
  Open({Character::CharacterName::Dadod, {"Cinder Colossus"}}, {"Practice Hammer"});
  ItemMovement* hammer = Item("Practice Hammer");
  ASSERT_TRUE(hammer);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const engine::Ref<Enemy> colossus = enemies().at(0);
  const Enemy& core = *engine::Templates::Get("Cinder Colossus Core")->GetComponent<Enemy>();
  const auto* figure = colossus->GetComponentInChildren<engine::SpriteRenderer>(true);
  ASSERT_TRUE(figure);
  const engine::SpritePtr shellLook = figure->sprite;

  bool armoured = false, broken = false;
  for (int turn = 1; turn <= 8 && !Won() && !Lost(); ++turn) {
    for (int use = 0; use < 3 && Enemy::EnemiesAlive() && !Won(); ++use) {
      Tap(At(*hammer));
      engine::GameObject* useButton = MenuButton(ContextMenuButton::Type::useItem);
      if (!useButton) break;  // no points left
      ClickButton(*useButton);
      if (!colossus || colossus->dead) continue;
      if (!broken && colossus->stats->maxHealth != core.health) {
        // A blow of 10 or more in a turn hardens the shell.
        armoured = armoured || colossus->stats->armor > 0;
      } else if (!broken) {
        broken = true;
        EXPECT_NE(figure->sprite, shellLook);
        EXPECT_EQ(figure->sprite, core.GetComponentInChildren<engine::SpriteRenderer>(true)->sprite) << "the core's look";
        EXPECT_EQ(Kinds(colossus->possibleAttacks), Kinds(core.possibleAttacks)) << "the core's intentions";
        EXPECT_FALSE(colossus->stats->GetStatusEffectOfType(StatusEffect::Type::Sturdy)) << "the shell's power is gone";
        EXPECT_FALSE(Won()) << "breaking the shell wins nothing yet";
      }
    }
    if (!Won()) {
      ASSERT_TRUE(EndTurnUntilTurn(turn + 1));
    }
  }
  EXPECT_TRUE(armoured);
  EXPECT_TRUE(broken);
  EXPECT_TRUE(Won());
}

TEST_F(BossForms, AFormTakenAfterTheAlternateChoosesFromItsOwnIntentions) {
  // The sovereign turns to its alternate below two fifths of its health; here, felled, it also
  // takes the molten core's form.
  PracticeItem("Practice Hammer", Item2::Effect::Type::Damage, 20, Item2::Effect::Target::enemy, {150, 150, 160, 255});
  Open({Character::CharacterName::Dadod, {"Rime Sovereign"}}, {"Practice Hammer"});
  Enemy& core = *engine::Templates::Get("Cinder Colossus Core")->GetComponent<Enemy>();
  engine::Templates::Get("Rime Sovereign")->GetComponent<Enemy>()->enemySwaps.push_back({.newEnemy = &core});
  ItemMovement* hammer = Item("Practice Hammer");
  ASSERT_TRUE(hammer);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const engine::Ref<Enemy> sovereign = enemies().at(0);
  const auto blow = [&] {
    Tap(At(*hammer));
    engine::GameObject* useButton = MenuButton(ContextMenuButton::Type::useItem);
    ASSERT_TRUE(useButton);
    ClickButton(*useButton);
  };
  // Blow by blow: below two fifths of its health the sovereign turns to its alternate, and
  // felled it takes the core's form.
  for (int use = 0; use < 3 && sovereign && sovereign->stats->maxHealth != core.health; ++use) blow();
  ASSERT_TRUE(sovereign && !sovereign->dead);
  EXPECT_EQ(sovereign->stats->GetStatusEffectValue(StatusEffect::Type::Shift), -999) << "the alternate came before the form";
  ASSERT_EQ(sovereign->stats->maxHealth, core.health) << "the core's form";
  EXPECT_FALSE(sovereign->isPerformingAlternateAttacks);
  EXPECT_EQ(Kinds(sovereign->possibleAttacks), Kinds(core.possibleAttacks));
  engine.RunSeconds(0.5f);  // the new form chooses its intention
  ASSERT_TRUE(sovereign->myNextAttack);
  EXPECT_NE(std::ranges::find(sovereign->possibleAttacks, sovereign->myNextAttack), sovereign->possibleAttacks.end())
      << "one of the core's intentions, not of the sovereign's alternates";
}

}  // namespace
}  // namespace scenario
