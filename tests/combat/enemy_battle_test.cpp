// Enemies in battle: hazards, summons, stealing, responses, forms, death and flight.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemy_fixture.h"
#include "platform/core/object_registry.h"

namespace {

// Builds a fresh candidate with a single step whose power is preset and marked as set, so a test
// can count on the exact number. Each call allocates new objects, so a test may add prefabs
// without touching an enemy's authored attacks. The target is the player whatever the kind.
std::shared_ptr<Enemy::PossibleAttack> OneStep(Enemy::Attack::Type kind, int power) {
  auto candidate = std::make_shared<Enemy::PossibleAttack>();
  auto step = std::make_shared<Enemy::Attack>();
  step->type = kind;
  step->powerIsSet = true;
  step->currentPower = power;
  step->target = Item2::Effect::Target::player;
  candidate->attacks.push_back(step);
  return candidate;
}

}  // namespace

// A hazard of power 3 places three objects on a diagonal, 1.5 apart in both directions. Measured
// from the enemy at (10, 0), the offsets are -2.25, -0.75 and +0.75 on each axis, so the first one
// lands at (7.75, -2.25).
TEST_F(EnemyTest, HazardPlacesADiagonalOfCursesBelowAndLeftOfTheEnemy) {
  Enemy* enemy = Spawn("Rat", 10);
  enemy->mySpacerLocation = nullptr;  // stand still at (10, 0)
  enemy->transform().SetPosition({10, 0, 0});
  enemy->myNextAttack = OneStep(Step::hazard, 3);
  // One prefab yields three curses, so the count comes from the step's power and not from the
  // length of this list.
  enemy->myNextAttack->attacks.front()->prefabs = {engine::Templates::Get("Caltrops")};
  RunTurn(*enemy);
  std::vector<engine::Vector3> placed;
  for (engine::GameObject* curse : director->itemsForSpecialReorganization) placed.push_back(curse->transform().position());
  // Stops the test here on a wrong count, as the loop below indexes three positions.
  ASSERT_EQ(placed.size(), 3u);
  const engine::Vector3 expected[] = {{7.75f, -2.25f, 0}, {9.25f, -0.75f, 0}, {10.75f, 0.75f, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(placed[i].x, expected[i].x);
    EXPECT_FLOAT_EQ(placed[i].y, expected[i].y);
  }
}

// The limit counts the summoner as well. With 3 others the king makes 4, which leaves room for
// both rats. With 4 others one rat fits, and with 5 none does, so the list ends at six each time.
TEST_F(EnemyTest, SummonsStopOnceSixEnemiesAreListed) {
  struct Case {
    int others;
    long summoned;
  };
  for (const Case c : {Case{3, 2}, Case{4, 1}, Case{5, 0}}) {
    // Walks over a copy, because destroying an enemy takes it off allEnemies and would upset a
    // loop over the list itself.
    for (Enemy* enemy : std::vector<Enemy*>(Enemy::allEnemies)) engine::DestroyImmediate(&enemy->gameObject());
    Enemy* king = Spawn("Rat King");
    for (int i = 0; i < c.others; ++i) Spawn("Rat");
    auto summon = OneStep(Step::summon, 0);
    summon->attacks.front()->prefabs = {engine::Templates::Get("Rat"), engine::Templates::Get("Rat")};
    king->myNextAttack = summon;
    RunTurn(*king);
    EXPECT_EQ(Enemy::allEnemies.size(), 6u) << c.others << " others";
    // The total is 6 in each case, so the isSummon flag is needed to tell the summoned rats from
    // those the test placed.
    EXPECT_EQ(std::count_if(Enemy::allEnemies.begin(), Enemy::allEnemies.end(), [](Enemy* e) { return e->isSummon; }),
              c.summoned);
  }
}

// The step asks for 10 but the hero owns 4, so 4 is taken and gold stops at 0 instead of going
// negative. The thief holds the loot as its Wealthy value, and the death effects pay back that
// same 4.
TEST_F(EnemyTest, StealTakesWhatTheHeroHasAndTheDeathPaysItBack) {
  director->goldAmount = 4;
  Enemy* thief = Spawn("Pickpocket");
  thief->myNextAttack = OneStep(Step::steal, 10);
  RunTurn(*thief);
  EXPECT_EQ(director->goldAmount, 0);
  EXPECT_EQ(thief->stats->GetStatusEffectValue(Kind::Wealthy), 4);
  // No frame is run before the check, so the payment has to happen before the coroutine first
  // waits.
  thief->StartCoroutine(thief->OnDeathEffects());
  EXPECT_EQ(director->goldAmount, 4);
}

// With a maximum of 20 and Shift 50 the threshold is 10, and reaching it is enough: 10 switches
// and 11 does not. The switch uses up the status, which is why it cannot happen a second time.
TEST_F(EnemyTest, ShiftSwitchesAtHalfHealthAndOnlyOnce) {
  struct Case {
    int health;
    bool switches;
  };
  for (const Case c : {Case{10, true}, Case{11, false}}) {
    Enemy* thief = Spawn("Pickpocket");  // starts with Shift 50
    thief->stats->maxHealth = 20;
    thief->stats->health = c.health;
    thief->StartCoroutine(thief->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTurnStart, {}, {}));
    EXPECT_EQ(thief->isPerformingAlternateAttacks, c.switches) << c.health;
    engine.RunFrames(1);  // a removed status leaves at the end of the frame
    // A status that is not held reads as -999. The comparison therefore demands that Shift is gone
    // after a switch and still there without one.
    EXPECT_EQ(thief->stats->GetStatusEffectValue(Kind::Shift) == -999, c.switches);
  }
}

// Two rats start out alike and only the second is made Cowardly. Once the other is dead and has
// gone through Die, no fighter is left and the coward's next intention becomes a flight.
TEST_F(EnemyTest, WhenTheLastFighterDiesTheCowardsRunAway) {
  Enemy* fighter = Spawn("Rat");
  Enemy* coward = Spawn("Rat");
  coward->stats->AddStatusEffect(Kind::Cowardly, 1, Math::summative);
  // The flag is set by hand because the test starts Die directly instead of dealing a lethal blow.
  fighter->dead = true;
  fighter->StartCoroutine(fighter->Die());
  engine.RunSeconds(1);
  ASSERT_NE(coward->myNextAttack, nullptr);
  EXPECT_EQ(coward->myNextAttack->attacks.front()->type, Step::runAway);
}

// The thief carries gold in two places, 7 in goldHeld and 4 as Wealthy. A charmed thief hands over
// both, 11 in all, and an uncharmed one gives nothing although it counts as dead too.
TEST_F(EnemyTest, AFlightPaysOutOnlyWhenCharmed) {
  struct Case {
    bool charmed;
    int gold;
  };
  for (const Case c : {Case{false, 0}, Case{true, 7 + 4}}) {
    director->goldAmount = 0;
    Enemy* thief = Spawn("Pickpocket");
    thief->goldHeld = 7;
    thief->stats->AddStatusEffect(Kind::Wealthy, 4, Math::summative);
    // A charm as large as the enemy's current health is enough to make it charmed, which the next
    // assertion confirms before the flight starts.
    if (c.charmed) thief->stats->AddStatusEffect(Kind::charm, static_cast<float>(thief->stats->health), Math::summative);
    ASSERT_EQ(thief->stats->IsCharmed(), c.charmed);
    thief->StartCoroutine(thief->RunAway());
    EXPECT_TRUE(thief->dead);
    EXPECT_EQ(director->goldAmount, c.gold) << (c.charmed ? "charmed" : "uncharmed");
    engine.RunSeconds(1);
  }
}

// The blow goes far past the king's health, yet the surplus is not carried over: the new form
// starts at its full 20 and brings its own two attacks.
TEST_F(EnemyTest, ASwapTurnsTheEnemyIntoItsNewForm) {
  Enemy* king = Spawn("Rat King");
  king->stats->ChangeHealth(-100, nullptr, false);
  EXPECT_FALSE(king->dead);
  EXPECT_EQ(king->stats->maxHealth, 20);  // the variant's health
  EXPECT_EQ(king->stats->health, 20);
  EXPECT_EQ(king->possibleAttacks.size(), 2u);
}

// The king is at zero when the swap takes place, and a zero share of the new maximum is still
// zero. The swap has happened all the same, so the enemy does not count as dead.
TEST_F(EnemyTest, AKeptShareOfHealthLeavesTheNewFormAtZero) {
  Enemy* king = Spawn("Rat King");
  king->enemySwaps.front().statusMigrationStyle = Enemy::EnemySwap::StatusMigrationStyle::keepHealthPercentageKeepStatusConditions;
  king->stats->ChangeHealth(-100, nullptr, false);
  EXPECT_FALSE(king->dead);
  EXPECT_EQ(king->stats->health, 0);
}

// The swap entry stays in the list, but newEnemy and rat2 are both cleared, so there is nothing to
// turn into. ConsiderSwap must report false, because the lethal blow that follows relies on that
// answer to let the death go on.
TEST_F(EnemyTest, ASwapWithoutAFormLetsTheEnemyDie) {
  Enemy* king = Spawn("Rat King");
  king->enemySwaps.front().newEnemy = nullptr;
  king->rat2 = nullptr;
  EXPECT_FALSE(king->ConsiderSwap(Enemy::EnemySwap::Condition::onDeath));
  king->stats->ChangeHealth(-100, nullptr, false);
  EXPECT_TRUE(king->dead);
}

// The rage is put on the hero and not on the rat. Damage of 2 can therefore grow to 5 only if the
// hero is taken as the one dealing it.
TEST_F(EnemyTest, AReactiveDamageEffectHasTheHeroAsAttacker) {
  Enemy* rat = Spawn("Rat");
  hero->AddStatusEffect(Kind::rage, 3, Math::summative);
  auto reaction = std::make_shared<Item2::CombattEffect>();
  reaction->trigger = std::make_shared<Item2::Trigger>();
  reaction->effect = std::make_shared<Item2::Effect>();
  reaction->effect->type = Item2::Effect::Type::Damage;
  reaction->effect->value = 2;
  reaction->effect->target = Item2::Effect::Target::enemy;
  const int before = rat->stats->health;
  rat->StartCoroutine(rat->ApplyEffect(reaction));
  EXPECT_EQ(rat->stats->health, before - 5);  // 2 plus the hero's rage
}

// Charm moves the warden to the hero's side, and its authored property then makes it the blocker.
// The whole blow of 3 lands on it and the hero keeps his 50.
TEST_F(EnemyTest, ACharmedEnemyWithTheAuthoredBlockingPropertyTakesTheBlowMeantForTheHero) {
  Enemy* rat = Spawn("Rat", 6);
  Enemy* warden = Spawn("Bone Warden", 3);  // authored "blocking"; holds no Defender
  warden->stats->AddStatusEffect(Kind::charm, static_cast<float>(warden->stats->health), Math::summative);
  ASSERT_TRUE(warden->stats->IsCharmed());
  const int wardenHealth = warden->stats->health;
  rat->myNextAttack = OneStep(Step::attack, 3);
  RunTurn(*rat);
  EXPECT_EQ(hero->health, 50);
  EXPECT_EQ(warden->stats->health, wardenHealth - 3);
}

// Edits the template before spawning, since the encounter is considered as a copy enters the
// fight. The negative case has to come first, because the object made by the second spawn would
// still be found afterwards.
TEST_F(EnemyTest, TheEncounterObjectIsMadeOnlyWhenItsConditionsHold) {
  Enemy& rat = *engine::Templates::Get("Rat")->GetComponent<Enemy>();
  rat.objectToCreateOnEncounter = engine::Templates::Create("Omen");
  MetaProgressSaveManager::MetaProgressCondition metEdith;
  metEdith.storyModeOnly = false;
  metEdith.marker = MetaProgressSaveManager::MetaProgressMarker::metEdith;
  rat.conditionsForCreateEncounter = {metEdith};  // nobody has met her
  Spawn("Rat", 3);
  // Copies carry the "(Clone)" suffix, so the search cannot be satisfied by the Omen template
  // itself.
  EXPECT_EQ(engine::GameObject::Find("Omen(Clone)"), nullptr);
  // Turns the same condition round: the marker must now be absent, and as it was never set the
  // condition holds.
  rat.conditionsForCreateEncounter[0].isTrue = false;
  Spawn("Rat", 6);
  EXPECT_NE(engine::GameObject::Find("Omen(Clone)"), nullptr);
}
