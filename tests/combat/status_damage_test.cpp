// The damage path, healing and armor of a combatant's status.
#include "combat/floating_text.h"
#include "combat_fixture.h"
#include "platform/core/object_registry.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

using DamageTest = CombatTest;
using Kind = StatusEffect::Type;

// Sends hits, heals and armor changes through a Status and checks what is left of health, armor
// and effects. Amounts are signed: negative is damage, positive is healing. Attack is the full
// path, where the attacker's effects, the target's defences and then armor shape the hit before
// health drops; ChangeHealth and ChangeArmor are called directly to test one step alone. Effects
// that act over a turn are coroutines and need engine time, and a spent effect leaves its row only
// when a frame ends. Hero tests also read the statistics and combat counters.
struct AttackCase {
  const char* name;
  int armor;
  Kind kind;  // a status effect on the target, or poison for none
  // 0 means that no effect is added at all, which is why the kind beside it can then be anything.
  int kindValue;
  int amount;
  bool projectile;
  bool piercing;
  int expectedHealthLost;
  // The armor left after the hit, not the amount lost.
  int expectedArmor;
};

// Armor takes its share first: 5 against 3 armor costs 2 health, against 7 it costs none and
// leaves 2 armor. Tough hide turns a ranged 5 into 2, since -2.5 rounds up to -2. Dodge comes
// before armor, so the 3 armor stays whole.
TEST_F(DamageTest, AttackGoesThroughArmorAndDefencesInOrder) {
  const AttackCase cases[] = {
      {"melee on armor", 3, Kind::poison, 0, -5, false, false, 2, 0},
      {"piercing ignores armor", 3, Kind::poison, 0, -5, false, true, 5, 3},
      {"armor absorbs all", 7, Kind::poison, 0, -5, false, false, 0, 2},
      {"tough hide halves ranged up", 0, Kind::toughHide, 1, -5, true, false, 2, 0},
      {"tough hide on an even hit", 0, Kind::toughHide, 1, -4, true, false, 2, 0},
      {"tough hide ignores melee", 0, Kind::toughHide, 1, -5, false, false, 5, 0},
      {"freeze adds damage", 0, Kind::freeze, 2, -5, false, false, 7, 0},
      {"dodge avoids everything", 3, Kind::dodge, 1, -5, false, false, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new pair for each case, so that effects, armor and health from one case don't reach the
    // next.
    Status* target = Combatant(20);
    Status* attacker = Combatant(20);
    target->armor = c.armor;
    if (c.kindValue) target->AddStatusEffect(c.kind, static_cast<float>(c.kindValue), Math::summative);
    Item2* item = c.piercing ? ItemWith(ItemStatus::piercing, false) : nullptr;
    target->Attack(attacker, c.amount, item, c.projectile, false, false);
    EXPECT_EQ(20 - target->health, c.expectedHealthLost);
    EXPECT_EQ(target->armor, c.expectedArmor);
  }
}

// Rage 2 makes the hit 5 + 2 = 7, leaving 13. Weak 9 would turn 5 into -4, a heal, so the hit
// stops at nothing.
TEST_F(DamageTest, RageAndWeakOfTheAttackerChangeTheHit) {
  Status* target = Combatant(20);
  Status* attacker = Combatant(20);
  attacker->AddStatusEffect(Kind::rage, 2, Math::summative);
  target->Attack(attacker, -5, nullptr, false, false, false);
  EXPECT_EQ(target->health, 13);

  // Adding the opposite value cancels the rage, so the second hit is changed by weakness alone.
  attacker->AddStatusEffect(Kind::rage, -2, Math::summative);
  attacker->AddStatusEffect(Kind::weak, 9, Math::summative);
  engine.RunFrames(1);  // the spent rage leaves the row at the end of the frame
  target->Attack(attacker, -5, nullptr, false, false, false);
  EXPECT_EQ(target->health, 13) << "a weak attacker deals nothing, and never heals";
  // The combat total stays at the first hit's 7, as the weakened one adds nothing.
  EXPECT_EQ(GameFlowManager::main->GetCombatStat(GameFlowManager::CombatStat::Type::damageDealt,
                                                 GameFlowManager::CombatStat::Length::combat),
            7);
}

// The 3 spikes are met by 1 armor, so the attacker loses 2 health. The second hit is ranged: tough
// hide halves its 4 to 2, and 15 becomes 13.
TEST_F(DamageTest, SpikesHurtAMeleeAttackerThroughItsArmor) {
  Status* target = Combatant(20);
  Status* attacker = Combatant(20);
  attacker->armor = 1;
  target->AddStatusEffect(Kind::spikes, 3, Math::summative);
  target->AddStatusEffect(Kind::toughHide, 1, Math::summative);
  target->Attack(attacker, -5, nullptr, false, false, false);
  EXPECT_EQ(attacker->health, 18);
  EXPECT_EQ(target->health, 15) << "spikes answered, so tough hide did not halve";

  target->Attack(attacker, -4, nullptr, true, false, false);
  EXPECT_EQ(attacker->health, 18) << "a ranged attack meets no spikes";
  EXPECT_EQ(target->health, 13);
}

// Hits of 1 to 5 cost the hero 1 health, while 6 and 7 count in full.
TEST_F(DamageTest, TheHeroRoundsSmallHitsToOneWithARoundingItem) {
  ItemWith(ItemStatus::roundDamageTo1);
  for (int hit = -7; hit <= -1; ++hit) {
    SCOPED_TRACE(hit);
    Status* hero = Combatant(20, true);
    hero->ChangeHealth(hit, true, nullptr);
    EXPECT_EQ(20 - hero->health, hit >= -5 ? 1 : -hit);
    // Each pass makes a new hero, so the old one is destroyed and a frame is run to remove it
    // first.
    engine::Destroy(hero->parent.get());
    engine.RunFrames(1);
  }
}

// 4 - 2.5 = 1.5 becomes 2 and 6.5 becomes 7. A multiplicative change is a share added on top, so 1
// doubles 4 to 8. Results stay between 0 and 9999.
TEST_F(DamageTest, ArmorChangesRoundUpAndStayInRange) {
  struct Case {
    int armor;
    float change;
    Math math;
    int expected;
  } const cases[] = {
      {4, -2.5f, Math::summative, 2},   {4, 2.5f, Math::summative, 7},
      {4, 1, Math::multiplicative, 8},  {9990, 50, Math::summative, 9999},
      {3, -50, Math::summative, 0},
  };
  for (const auto& c : cases) {
    Status* status = Combatant(10);
    status->armor = c.armor;
    status->ChangeArmor(c.change, c.math);
    EXPECT_EQ(status->armor, c.expected) << c.armor << " changed by " << c.change;
  }
}

// Haste adds to the gain, 3 + 2 = 5. With slow as well, 3 + 2 - 7 is below zero, and the gain
// becomes nothing instead of taking armor away.
TEST_F(DamageTest, HasteAndSlowChangeArmorGains) {
  Status* status = Combatant(10);
  status->AddStatusEffect(Kind::haste, 2, Math::summative);
  status->ChangeArmor(3, Math::summative);
  EXPECT_EQ(status->armor, 5);
  status->AddStatusEffect(Kind::slow, 7, Math::summative);
  status->ChangeArmor(3, Math::summative);
  EXPECT_EQ(status->armor, 5) << "slowed below nothing gives nothing";
}

TEST_F(DamageTest, MaximumHealthIsClampedAndTheTextShowsTheClampedHealth) {
  Status* status = Combatant(10);
  status->SetMaxHP(5000000);
  EXPECT_EQ(status->maxHealth, 999999);
  status->SetMaxHP(-3);
  EXPECT_EQ(status->maxHealth, 0);
  // Lowering the maximum leaves the health field above it until ClampHealth or another change, so
  // code that reads health in between sees 10 while the text says 6.
  status->SetMaxHP(6);
  EXPECT_EQ(status->health, 10) << "health itself waits for the next change";
  EXPECT_EQ(status->healthText->text(), "6/6");
  status->ClampHealth();
  EXPECT_EQ(status->health, 6);
}

// For a zombie the signs swap: a heal of 4 takes 10 to 6, then 3 poison at the turn's end brings
// it to 9.
TEST_F(DamageTest, HealingHurtsAZombieAndPoisonHealsIt) {
  Status* status = Combatant(10);
  status->AddStatusEffect(Kind::zombie, 1, Math::summative);
  status->ChangeHealth(4, nullptr, false);
  EXPECT_EQ(status->health, 6);
  status->AddStatusEffect(Kind::poison, 3, Math::summative);
  status->StartCoroutine(status->TurnEnd());
  engine.RunSeconds(1);
  EXPECT_EQ(status->health, 9);
}

TEST_F(DamageTest, AutoShieldArmsOnlyAfterASurvivedHit) {
  Status* status = Combatant(10);
  status->AddStatusEffect(Kind::AutoShield, 2, Math::summative);
  status->ChangeHealth(-4, true, nullptr);
  EXPECT_EQ(status->armor, 2);
  // Clears the shield so that the next 6 damage meets exactly 6 health and kills. With the 2 armor
  // left, the status would survive and the shield would arm again.
  status->armor = 0;
  status->ChangeHealth(-6, true, nullptr);
  EXPECT_EQ(status->armor, 0);
}

// The 2 armor absorbs part of the 5, so 3 health is lost. Losses are recorded as negative numbers,
// gains as positive ones.
TEST_F(DamageTest, TheHeroCountsHealthLostAndArmorGained) {
  Status* hero = Combatant(20, true);
  hero->ChangeArmor(2, Math::summative);
  hero->ChangeHealth(-5, true, nullptr);
  EXPECT_EQ(stats->GetStat("player armor gained"), 2);
  EXPECT_EQ(stats->GetStat("Player armor lost"), -5) << "the statistic counts the whole hit the armor met";
  EXPECT_EQ(stats->GetStat("Player health lost"), -3);
}

// Charm 5 takes hold because it is not below the 4 health. Healing to 7 passes it, but the state
// is dropped only when ConsiderEndCharm compares again.
TEST_F(DamageTest, CharmHoldsForTheTurnOnceTaken) {
  Status* status = Combatant(4);
  status->AddStatusEffect(Kind::charm, 5, Math::summative);
  EXPECT_TRUE(status->IsCharmed());
  status->ChangeHealth(3, nullptr, false);
  EXPECT_TRUE(status->IsCharmed()) << "healed above the charm, still charmed this turn";
  status->ConsiderEndCharm();
  EXPECT_FALSE(status->IsCharmed());
}

// Health stops at 0 instead of -2, and an attack with neither attacker nor item is valid.
TEST_F(DamageTest, AKillingBlowMarksTheEnemyDeadAndCountsIt) {
  Status* status = Combatant(3);
  status->Attack(nullptr, -5, nullptr, false, false, false);
  EXPECT_EQ(status->health, 0);
  EXPECT_TRUE(status->parent->GetComponent<Enemy>()->dead);
  EXPECT_EQ(stats->GetStat("Enemies defeated"), 1);
}

}  // namespace

namespace {

using DamageTest = CombatTest;

// The counter goes up by one per hit, not by the 6 damage, and no lost health is recorded.
TEST_F(DamageTest, AnInvincibleHeroShowsTheHitButKeepsItsHealth) {
  ItemWith(ItemStatus::invincible);
  Status* hero = Combatant(20, true);
  hero->ChangeHealth(-6, true, nullptr);
  EXPECT_EQ(hero->health, 20);
  EXPECT_EQ(GameFlowManager::main->GetCombatStat(GameFlowManager::CombatStat::Type::invincibleHitsTaken,
                                                 GameFlowManager::CombatStat::Length::combat),
            1);
  EXPECT_EQ(stats->GetStat("Player health lost"), 0);
}

// Of the 6 damage 2 stops at the armor; the other 4 leave the target at 16 and lift the attacker
// from 5 to 9.
TEST_F(DamageTest, AVampireHealsByWhatGetsPastArmor) {
  Status* target = Combatant(20);
  Status* attacker = Combatant(5);
  target->armor = 2;
  target->Vampire(attacker, -6, nullptr);
  EXPECT_EQ(attacker->health, 9);
  EXPECT_EQ(target->health, 16);
}

// Armor still absorbs its share of the burn: 3 fire against 1 armor costs 2 health and uses up the
// armor. The fire keeps its value of 3.
TEST_F(DamageTest, BurnStrikesThroughArmorWithoutLoweringTheFire) {
  Status* status = Combatant(20);
  status->armor = 1;
  status->AddStatusEffect(Kind::fire, 3, Math::summative);
  status->StartCoroutine(status->ConsiderBurn());
  engine.RunSeconds(1);
  EXPECT_EQ(status->health, 18);
  EXPECT_EQ(status->armor, 0);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::fire), 3);
}

TEST_F(DamageTest, ADodgeShowsItsWordAndIsUsedUp) {
  // The label shown on a dodge is made from this template, so it needs the text and body
  // components that are read back below.
  engine::GameObject* indicator = engine::Templates::Create("TestIndicator");
  indicator->AddComponent<engine::TextLabel>();
  indicator->AddComponent<engine::Rigidbody2D>();
  Status* status = Combatant(20);
  status->damageIndicator = indicator;
  status->AddStatusEffect(Kind::dodge, 1, Math::summative);
  status->Attack(nullptr, -5, nullptr, false, false, false);
  EXPECT_EQ(status->health, 20);
  const auto labels = engine::FindObjectsOfType<FloatingText>();
  // Stops the test here if no label appeared, because front() on an empty list is undefined.
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels.front()->GetComponent<engine::TextLabel>()->text(), "se8");
  const auto velocity = labels.front()->GetComponent<engine::Rigidbody2D>()->velocity;  // before gravity acts
  EXPECT_TRUE(velocity.x >= 1 && velocity.x <= 1.4f && velocity.y >= 4.5f && velocity.y <= 6);
  // The used dodge is still in the row until this frame ends, so the lookup gives null only
  // afterwards.
  engine.RunFrames(1);
  EXPECT_EQ(status->GetStatusEffectOfType(Kind::dodge), nullptr);
}

}  // namespace
