// Moving the hero's target along the line of enemies: to the nearest on the right or the left,
// round the line's ends, past charmed enemies when asked, and past the dead; blocking enemies
// that take the target, the marker's corners, and the nearest of a list of places.
#include <array>

#include "combat_fixture.h"
#include "platform/physics/collider_2d.h"
#include "run/game_manager.h"

namespace {

// Sets up a run director and three living enemies whose index in line is their order from left to
// right. Most tests set a target or select an enemy and then read targetedEnemy back. They depend
// on the positions and also on the order of creation, which makes line[2] the last enemy of the
// scene.
class EnemyTargeting : public CombatTest {
 protected:
  EnemyTargeting() {
    run = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (size_t n = 0; n < line.size(); ++n) {
      line[n] = Combatant(10)->parent->GetComponent<Enemy>();
      line[n]->transform().SetPosition({kXs[n], 0, 0});
    }
  }

  // Must stay ascending and as long as line: the constructor indexes it by n, and the tests take a
  // higher index to mean further right.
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

// The argument asks to avoid charmed enemies. It is a preference, not a ban: when both others are
// charmed, the nearest of them is taken after all.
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

  // line[1] died above, so line[0] is now the only one alive and there is no other to move to.
  line[0]->dead = line[2]->dead = true;
  run->targetedEnemy = line[0];
  run->TargetNextEnemy(false);
  EXPECT_EQ(run->targetedEnemy.get(), line[0]) << "no one left: the target stays";
}

TEST_F(EnemyTargeting, ABlockingEnemyLeftOfTheOneChosenTakesTheTargetUnlessCharmed) {
  for (Enemy* enemy : line) enemy->mySpacerLocation = &enemy->transform();  // their places in the line
  line[1]->AddProperty(Enemy::EnemyProperty::Type::blocking);
  run->SelectEnemy(line[2]);
  EXPECT_EQ(run->targetedEnemy.get(), line[1]) << "the blocker stands before the one asked for";
  run->SelectEnemy(line[0]);
  EXPECT_EQ(run->targetedEnemy.get(), line[0]) << "a blocker to the right changes nothing";

  line[1]->stats->charmedThisTurn = true;
  run->SelectEnemy(line[2]);
  EXPECT_EQ(run->targetedEnemy.get(), line[2]) << "a charmed blocker takes nothing";
}

TEST_F(EnemyTargeting, TheMarkerStandsBeforeTheTargetWithItsCornersRoundItsBox) {
  engine::GameObject* marker = engine::GameObject::Create("TargetMarker");
  // The order of creation fixes the child indices read below: 0 is the upper left corner, 1 the
  // lower right.
  for (const char* corner : {"UpperLeft", "LowerRight"}) engine::GameObject::Create(corner, &marker->transform());
  // A scale other than 1 lets the test see that selecting resets it.
  marker->transform().SetLocalScale({2, 2, 1});
  run->targetTransform = &marker->transform();
  auto* box = line[2]->gameObject().AddComponent<engine::BoxCollider2D>();
  box->SetSize({2, 4});
  box->SetOffset({0.5f, 1});

  run->SelectEnemy(line[2]);
  EXPECT_TRUE(marker->activeSelf());
  EXPECT_EQ(marker->transform().position(), (engine::Vector3{2, 0, -1}));
  EXPECT_EQ(marker->transform().localScale(), (engine::Vector3{1, 1, 1}));
  // The box centre is the enemy's position plus the offset, (2.5, 1). The corners stand a quarter
  // of the size 2 by 4 away from it, 0.5 across and 1 up or down, which gives (2, 2) here and (3,
  // 0) for the other.
  EXPECT_EQ(marker->transform().GetChild(0)->position(), (engine::Vector3{2.5f - 0.5f, 1 + 1, -1}));
  EXPECT_EQ(marker->transform().GetChild(1)->position(), (engine::Vector3{2.5f + 0.5f, 1 - 1, -1}));

  run->SelectEnemy(line[0]);  // no box: the corners stay
  EXPECT_EQ(marker->transform().GetChild(1)->position(), (engine::Vector3{3, 0, -1}));
}

TEST_F(EnemyTargeting, FindClosestKeepsTheEarlierOnATieAndNothingFrom999On) {
  const engine::Transform& start = line[1]->transform();  // at x 0
  std::vector<engine::Transform*> places{&line[0]->transform(), &line[2]->transform()};
  // Both are 2 away, so the order of the list decides.
  EXPECT_EQ(GameManager::FindClosest(start, places), places[0]);
  EXPECT_EQ(GameManager::FindClosest(start, {}), nullptr);
  // Exactly 999 away is already too far, and so is 1000, so the result is null although the list
  // is not empty.
  line[0]->transform().SetPosition({999, 0, 5});
  line[2]->transform().SetPosition({0, -1000, 0});
  EXPECT_EQ(GameManager::FindClosest(start, places), nullptr);
  line[2]->transform().SetPosition({0, 0, 50});  // depth does not count
  EXPECT_EQ(GameManager::FindClosest(start, places), places[1]);
}

}  // namespace
