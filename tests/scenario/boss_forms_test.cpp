// A boss of the last zone fought in the scene "Game" through the mouse: the Cinder Colossus's
// shell answers heavy blows with armor, breaks into its molten core instead of dying (the core's
// look and intentions, the shell's power gone), and the battle is won only once the core falls.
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

}  // namespace
}  // namespace scenario
