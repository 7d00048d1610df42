// Enemies: health and power scaling, the choice of intention, names and the words of a step.
#include <gtest/gtest.h>

#include "combat/enemy_action_preview.h"
#include "enemy_fixture.h"

using Property = RunType::RunProperty::Type;

// Floor and zone are set before the spawn, because the health is already scaled when Spawn
// returns. From the authored 8, floor 13 gives four times as much, 32, and floor 14 six times, 48,
// while floor 13 in Chaos leaves it at 8. An increase of 56 percent comes to 12.48 and ends at 12.
TEST_F(EnemyTest, HealthScalesOnDeepFloorsOutsideChaosAndByRunProperty) {
  struct Case {
    int floor;
    DungeonLevel::Zone zone;
    int percent;  // increaseEnemyHealth, 0: absent
    int expected;
  };
  // The rat's authored health is 8.
  const Case cases[] = {{12, DungeonLevel::Zone::dungeon, 0, 8},   {13, DungeonLevel::Zone::dungeon, 0, 32},
                        {14, DungeonLevel::Zone::dungeon, 0, 48},  {13, DungeonLevel::Zone::Chaos, 0, 8},
                        {1, DungeonLevel::Zone::dungeon, 50, 12},  {1, DungeonLevel::Zone::dungeon, 56, 12}};
  for (const Case& c : cases) {
    director->floor = c.floor;
    director->dungeonLevel = std::make_shared<DungeonLevel>();
    director->dungeonLevel->zone = c.zone;
    // AddRunProperty appends to a manager that outlives the case, so without clearing, the 56
    // percent case would still hold the 50 percent property. Find gives null while there is no
    // manager.
    if (RunTypeManager* manager = RunTypeManager::Find()) manager->runProperties.clear();
    if (c.percent) AddRunProperty(Property::increaseEnemyHealth, c.percent);
    Enemy* rat = Spawn("Rat");
    EXPECT_EQ(rat->health, c.expected) << "floor " << c.floor << " percent " << c.percent;
    EXPECT_EQ(rat->stats->maxHealth, c.expected);
  }
}

TEST_F(EnemyTest, ExperienceScalesByRunPropertyRoundingHalfToEven) {
  AddRunProperty(Property::increaseXP, 50);  // 3 * 1.5 = 4.5 -> 4
  EXPECT_EQ(Spawn("Rat")->xp, 4);
}

// Floor 13 and turn 10 together add 10 to the range of 3 to 5, so each result must lie in 13 to
// 15. The step is set 20 times because a single result could fall inside the bounds by chance.
TEST_F(EnemyTest, PowerGrowsWithTurnAndFloor) {
  director->floor = 13;
  flow->turnNumber = 10;
  for (int i = 0; i < 20; ++i) {
    Enemy::Attack step;
    step.powerRange = {3, 5};
    Enemy::SetCurrentPower(step);
    EXPECT_GE(step.currentPower, 13);
    EXPECT_LE(step.currentPower, 15);
  }
  Enemy::Attack unscaled;
  unscaled.type = Enemy::Attack::Type::dodge;
  unscaled.powerRange = {3, 3};
  Enemy::SetCurrentPower(unscaled);
  EXPECT_EQ(unscaled.currentPower, 3);
}

TEST_F(EnemyTest, CooldownThreeSitsOutThreeChoices) {
  Enemy* enemy = WithCandidates({Step::poison, Step::attack});
  // A spawned enemy starts its cycle according to its place in the line; 0 puts it on the first
  // candidate.
  enemy->actionNum = 0;
  enemy->possibleAttacks[0]->coolDown = 3;
  std::vector<Step> chosen;
  for (int i = 0; i < 6; ++i) {
    // No frame runs between the choice and the reading of it, so SetIntention must store
    // myNextAttack before it first waits.
    Choose(*enemy);
    chosen.push_back(enemy->myNextAttack->attacks.front()->type);
  }
  // Chosen, then three choices on cooldown (the other candidate each time); eligible again at the
  // fifth, where the cycle counter stands on the second candidate, and chosen at the sixth.
  EXPECT_EQ(chosen, (std::vector<Step>{Step::poison, Step::attack, Step::attack, Step::attack, Step::attack,
                                       Step::poison}));
}

// With 20 as the maximum, 16 is 80 percent and the heal is passed over for the attack, while 15 is
// exactly 75 percent and still allows it. alwaysConsiderFirst overrides the limit, so the heal is
// chosen even at full health.
TEST_F(EnemyTest, SelfHealIsSkippedAboveThreeQuartersOfHealth) {
  struct Case {
    int health;
    bool alwaysFirst;
    bool healChosen;
  };
  for (const Case c : {Case{16, false, false}, Case{15, false, true}, Case{20, true, true}}) {
    Enemy* enemy = WithCandidates({Step::heal, Step::attack});
    enemy->possibleAttacks[0]->attacks.front()->target = Item2::Effect::Target::enemy;
    enemy->possibleAttacks[0]->alwaysConsiderFirst = c.alwaysFirst;
    enemy->stats->maxHealth = 20;
    enemy->stats->health = c.health;
    enemy->actionNum = 0;
    Choose(*enemy);
    EXPECT_EQ(enemy->myNextAttack->attacks.front()->type == Step::heal, c.healChosen) << c.health;
  }
}

// The 999 candidate is taken first, and its counter then stands at 999. Counters drop by one as a
// choice walks past them, so it sits out hundreds of choices. The other two counters start at 2 to
// show how far the walk through the list went.
TEST_F(EnemyTest, CooldownNineNineNineIsAOneTimeFirstChoice) {
  Enemy* enemy = WithCandidates({Step::attack, Step::summon, Step::block});
  enemy->possibleAttacks[0]->currentCoolDown = 2;
  enemy->possibleAttacks[1]->coolDown = 999;
  enemy->possibleAttacks[2]->currentCoolDown = 2;
  Choose(*enemy);
  EXPECT_EQ(enemy->myNextAttack, enemy->possibleAttacks[1]);
  EXPECT_EQ(enemy->possibleAttacks[0]->currentCoolDown, 1);  // walked past: lowered
  EXPECT_EQ(enemy->possibleAttacks[2]->currentCoolDown, 2);  // after the first choice: untouched
  EXPECT_EQ(enemy->possibleAttacks[1]->currentCoolDown, 999);
}

TEST_F(EnemyTest, AnEnemyWithoutCandidatesSitsOutAndTheNextStillActs) {
  Enemy* empty = WithCandidates({});
  Enemy* next = WithCandidates({Step::block});
  // Spawn ran a frame with the rat's authored candidates, so any earlier intention is cleared
  // before the choice.
  empty->myNextAttack = nullptr;
  Choose(*empty);
  Choose(*next);
  EXPECT_EQ(empty->myNextAttack, nullptr);
  ASSERT_NE(next->myNextAttack, nullptr);
  RunTurn(*empty);
  RunTurn(*next);
  EXPECT_EQ(next->stats->armor, 1);
}

// The match is case-sensitive and removes only the mark itself: the lower-case "variant" stays,
// and so does the space before a removed "Variant".
TEST_F(EnemyTest, RealNamesDropCloneMarksAndVariants) {
  const std::pair<const char*, const char*> cases[] = {{"Rat King Variant(Clone)", "Rat King "},
                                                       {"Rat(Clone)", "Rat"},
                                                       {"Bat variant Variant", "Bat variant "},
                                                       {"Slime", "Slime"}};
  for (const auto& [name, real] : cases) EXPECT_EQ(Enemy::GetRealName(name), real) << name;
}

TEST_F(EnemyTest, PowerTextAndSentences) {
  Enemy::Attack attack;
  attack.powerRange = {3, 5};
  EXPECT_EQ(EnemyActionPreview::GetAttackPower(&attack, false, 0), "3 - 5");
  attack.powerRange = {2.5f, 4};
  EXPECT_EQ(EnemyActionPreview::GetAttackPower(&attack, false, 0), "2.5 - 4");
  EXPECT_EQ(EnemyActionPreview::GetAttackPower(nullptr, false, 0), "?");

  Enemy* enemy = Spawn("Rat");
  enemy->stats->AddStatusEffect(Kind::rage, 2, Math::summative);
  enemy->stats->AddStatusEffect(Kind::weak, 5, Math::summative);
  // With powerIsSet the sentence uses currentPower instead of the range. Rage adds and weak
  // subtracts: 6 + 2 - 5 = 3. Another 5 weak, summed to 10, would give -2, which is shown as 0.
  attack.powerIsSet = true;
  attack.currentPower = 6;
  EXPECT_EQ(EnemyActionPreview::GetAttackDescription(attack, enemy->stats), "Attacks for 3.");
  enemy->stats->AddStatusEffect(Kind::weak, 5, Math::summative);
  EXPECT_EQ(EnemyActionPreview::GetAttackDescription(attack, enemy->stats), "Attacks for 0.");

  Enemy::Attack block;
  block.type = Step::block;
  block.target = Item2::Effect::Target::allEnemies;
  block.powerIsSet = true;
  block.currentPower = 4;
  EXPECT_EQ(EnemyActionPreview::GetAttackDescription(block, nullptr), "Gives every enemy 4 block.");
}

TEST_F(EnemyTest, FeedbackMicrophoneSwapsAttacksAndBlocks) {
  Enemy* enemy = WithCandidates({Step::attack});
  Choose(*enemy);
  enemy->ConsiderIntentSwapFeedbackMicrophone();
  EXPECT_EQ(enemy->possibleAttacks[0]->attacks.front()->type, Step::block);  // shared step: stays changed
  EXPECT_EQ(enemy->possibleAttacks[0]->attacks.front()->target, Item2::Effect::Target::enemy);
}

TEST_F(EnemyTest, AGroupStartsItsSharedCycleWhereItStandsInTheLine) {
  Spawn("Rat", -5);
  Spawn("Rat", -3);
  EXPECT_EQ(Spawn("Rat", 0)->actionNum, 2);  // two to its left: two candidates on
  EXPECT_EQ(Spawn("Rat", 1)->actionNum, 0);  // three to its left: wraps at the three candidates
  // Spawn would run the starting frame before the flag could be set, so this rat is created by
  // hand. With four rats to its left it would otherwise start at 4 modulo 3, which is 1.
  engine::GameObject* object = engine::Instantiate(*engine::Templates::Get("Rat"), engine::Vector3{2, 0, 0}, 0);
  object->GetComponent<Enemy>()->ignoreOrderAndAlwaysDoActionsInOrder = true;
  engine.RunFrames(1);
  EXPECT_EQ(object->GetComponent<Enemy>()->actionNum, 0);
}

// The exact comparison also shows that the plain rat adds no marker.
TEST_F(EnemyTest, AnEnemyHandsItsDefeatMarkerToTheBattleWhenItStarts) {
  Spawn("Rat King");
  Spawn("Rat");
  EXPECT_EQ(flow->markers, (std::vector{MetaProgressSaveManager::MetaProgressMarker::kingDefeated}));
}
