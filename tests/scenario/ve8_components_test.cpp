// VE8's components that read the circuit itself, through the mouse: a lance strikes harder the
// farther the charge has travelled to reach it, and a siphon guards whenever the heat resets.
#include "battle_scene.h"
#include "heroes/energy_ball.h"
#include "heroes/ve8_manager.h"

namespace scenario {
namespace {

using Name = Character::CharacterName;

class VE8Components : public BattleScene {
 protected:
  static VE8Manager& Circuit() { return *VE8Manager::instance; }

  bool SettleCircuit() {
    engine.RunFrames(3);
    return engine.RunUntil([&] { return !Circuit().isRunning && flow->IsComplete() && EnergyBall::energyBalls.empty(); }, 60);
  }
};

TEST_F(VE8Components, TheLanceStrikesBySquaresTravelledAndTheSiphonGuardsOnEveryHeatReset) {
  Open({Name::VE8, {"Moss Golem"}}, {"Ember Core", "Rail Lance", "Heat Siphon"});
  ItemMovement* core = Item("Ember Core");
  ItemMovement* lance = Item("Rail Lance");
  ItemMovement* siphon = Item("Heat Siphon");
  ASSERT_TRUE(core && lance && siphon);
  // The core fires right along the top row; the lance stands three squares on, the siphon off
  // the charge's way.
  ASSERT_EQ(At(*core), (Vector2{-2, 3}));
  DragAndDrop(At(*siphon), {-2, 1});
  DragAndDrop(At(*lance), {1, 2.5f});
  ASSERT_EQ(At(*lance), (Vector2{1, 2.5f}));
  ASSERT_EQ(At(*siphon), (Vector2{-2, 1}));

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  engine.RunSeconds(1);  // the battle buttons slide in
  const int health = EnemyHealth();
  ClickButton(BattleButton("b11"));
  ASSERT_TRUE(SettleCircuit());
  EXPECT_EQ(EnemyHealth(), health - 3 * 2) << "three squares travelled, two damage each";
  // The heat resets as the firing starts and again as it ends.
  EXPECT_EQ(hero->stats->armor, 2 * 2);
}

}  // namespace
}  // namespace scenario
