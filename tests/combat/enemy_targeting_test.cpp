// Moving the hero's target along the line of enemies: to the nearest on the right or the left,
// round the line's ends, past charmed enemies when asked, and past the dead.
#include <array>

#include "combat_fixture.h"
#include "run/game_manager.h"

namespace {

class EnemyTargeting : public CombatTest {
 protected:
  EnemyTargeting() {
    run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (size_t n = 0; n < line.size(); ++n) {
      line[n] = Combatant(10)->parent->GetComponent<Enemy>();
      line[n]->transform().SetPosition({kXs[n], 0, 0});
    }
  }

  static constexpr std::array<float, 3> kXs{-2, 0, 2};
  GameManager* run = nullptr;
  std::array<Enemy*, 3> line{};  // left to right
};

TEST_F(EnemyTargeting, NextAndPreviousTakeTheNearestAndWrapRoundTheEnds) {
  struct Case {
    int from;
    bool next;
    int to;
  };
  for (const Case c : {Case{2, true, 0}, Case{2, false, 1}, Case{0, false, 2}, Case{0, true, 1}, Case{1, true, 2}}) {
    run->targetedEnemy = line[c.from];
    if (c.next) {
      run->TargetNextEnemy(false);
    } else {
      run->TargetPreviousEnemy(false);
    }
    EXPECT_EQ(run->targetedEnemy.get(), line[c.to]) << "from " << c.from << (c.next ? " next" : " previous");
  }
}

TEST_F(EnemyTargeting, CharmedEnemiesArePassedOverWhenAskedUnlessNoOtherIsLeft) {
  line[1]->stats->charmedThisTurn = true;
  run->targetedEnemy = line[0];
  run->TargetNextEnemy(true);
  EXPECT_EQ(run->targetedEnemy.get(), line[2]) << "past the charmed one";
  run->targetedEnemy = line[0];
  run->TargetNextEnemy(false);
  EXPECT_EQ(run->targetedEnemy.get(), line[1]) << "not asked to avoid it";

  line[2]->stats->charmedThisTurn = true;
  run->targetedEnemy = line[0];
  run->TargetNextEnemy(true);
  EXPECT_EQ(run->targetedEnemy.get(), line[1]) << "every other one is charmed";
}

TEST_F(EnemyTargeting, TheDeadAreSkippedAndWithoutATargetTheLastOfTheSceneIsTaken) {
  line[1]->dead = true;
  run->targetedEnemy = line[0];
  run->TargetNextEnemy(false);
  EXPECT_EQ(run->targetedEnemy.get(), line[2]);

  run->targetedEnemy = nullptr;
  run->TargetPreviousEnemy(false);
  EXPECT_EQ(run->targetedEnemy.get(), line[2]) << "the last living one of the scene";

  line[0]->dead = line[2]->dead = true;
  run->targetedEnemy = line[0];
  run->TargetNextEnemy(false);
  EXPECT_EQ(run->targetedEnemy.get(), line[0]) << "no one left: the target stays";
}

}  // namespace
