// Headless fights against the authored enemies: each kind of intention they announce does what
// it says, their responses answer what the hero does, and a beaten enemy turns into its form.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "enemy_fixture.h"

namespace {

class EnemyContentFightTest : public EnemyTest {
 protected:
  /// The enemy's authored candidate as its next intention, announced: drawing its icons rolls
  /// the powers and aims the steps.
  std::shared_ptr<Enemy::PossibleAttack> Intend(Enemy& enemy, size_t candidate) {
    enemy.myNextAttack = enemy.possibleAttacks.at(candidate);
    enemy.CreateIntentionObject();
    return enemy.myNextAttack;
  }
  static int Power(const Enemy::PossibleAttack& intention, size_t step = 0) {
    return intention.attacks.at(step)->currentPower;
  }
  static long Living(const std::string& name) {
    return std::count_if(Enemy::allEnemies.begin(), Enemy::allEnemies.end(), [&](Enemy* e) {
      return !e->dead && Enemy::GetRealName(e->gameObject().name) == name;
    });
  }
};

TEST_F(EnemyContentFightTest, EachKindOfIntentionDoesWhatItSays) {
  struct Case {
    const char* enemy;
    size_t candidate;
    const char* kind;
    std::function<void(Enemy&, const Enemy::PossibleAttack&)> check;
  };
  const Case cases[] = {
      {"Crypt Bat", 0, "attack",
       [&](Enemy&, const Enemy::PossibleAttack& i) { EXPECT_EQ(hero->health, 50 - Power(i)); }},
      {"Bone Warden", 0, "block", [](Enemy& e, const Enemy::PossibleAttack& i) { EXPECT_EQ(e.stats->armor, Power(i)); }},
      {"Thorn Sprite", 0, "buff",
       [](Enemy& e, const Enemy::PossibleAttack& i) { EXPECT_EQ(e.stats->GetStatusEffectValue(Kind::spikes), Power(i)); }},
      {"Mire Toad", 0, "debuff",
       [&](Enemy&, const Enemy::PossibleAttack& i) { EXPECT_EQ(hero->GetStatusEffectValue(Kind::poison), Power(i)); }},
      {"Bramble Matriarch", 0, "summon",
       [](Enemy&, const Enemy::PossibleAttack&) { EXPECT_EQ(Living("Thorn Sprite"), 1); }},
      {"Hex Weaver", 0, "hazard",
       [&](Enemy&, const Enemy::PossibleAttack& i) {
         EXPECT_EQ(director->itemsForSpecialReorganization.size(), static_cast<size_t>(Power(i)));
       }},
      {"Magpie", 0, "steal",
       [&](Enemy& e, const Enemy::PossibleAttack& i) {
         EXPECT_EQ(director->goldAmount, 20 - Power(i));
         EXPECT_EQ(e.stats->GetStatusEffectValue(Kind::Wealthy), Power(i));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (Enemy* enemy : std::vector<Enemy*>(Enemy::allEnemies)) engine::DestroyImmediate(&enemy->gameObject());
    hero->health = 50;
    hero->armor = 0;
    hero->AddStatusEffect(Kind::poison, -999, Math::summative);
    director->goldAmount = 20;
    director->itemsForSpecialReorganization.clear();
    Enemy* enemy = Spawn(c.enemy, 4);
    const auto intention = Intend(*enemy, c.candidate);
    RunTurn(*enemy);
    c.check(*enemy, *intention);
  }
}

TEST_F(EnemyContentFightTest, AHealerMendsEveryEnemy) {
  Enemy* shaman = Spawn("Mushroom Shaman", 2);
  Enemy* bat = Spawn("Crypt Bat", 5);
  shaman->stats->health = 3;
  bat->stats->health = 1;
  const auto intention = Intend(*shaman, 0);
  RunTurn(*shaman);
  EXPECT_EQ(shaman->stats->health, 3 + Power(*intention));
  EXPECT_EQ(bat->stats->health, std::min(bat->stats->maxHealth, 1 + Power(*intention)));
}

TEST_F(EnemyContentFightTest, TheGolemGrowsAngryWhenHurt) {
  Enemy* golem = Spawn("Moss Golem");
  golem->StartCoroutine(
      golem->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTakeDamage, {golem->stats.get()}, {}));
  EXPECT_EQ(golem->stats->GetStatusEffectValue(Kind::rage), 1);
}

TEST_F(EnemyContentFightTest, TheMirrorKnightAnswersAWeaponWithAnAttackOfItsOwn) {
  Enemy* knight = Spawn("Mirror Knight");
  Intend(*knight, 0);  // a block
  knight->StartCoroutine(
      knight->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onUse, {}, {Item2::ItemType::Weapon}));
  ASSERT_TRUE(knight->HasCurrentIntentType(Step::attack));
  const int power = knight->myNextAttack->attacks.front()->currentPower;
  EXPECT_GE(power, 4);
  EXPECT_LE(power, 8);
}

TEST_F(EnemyContentFightTest, AMagpieLeftAloneFliesOff) {
  Enemy* magpie = Spawn("Magpie");
  Enemy* bat = Spawn("Crypt Bat", 3);
  magpie->StartCoroutine(magpie->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTurnStart, {}, {}));
  EXPECT_FALSE(magpie->isPerformingAlternateAttacks) << "not alone yet";
  engine::DestroyImmediate(&bat->gameObject());
  magpie->StartCoroutine(magpie->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTurnStart, {}, {}));
  EXPECT_TRUE(magpie->isPerformingAlternateAttacks);
  Choose(*magpie);
  RunTurn(*magpie);
  EXPECT_EQ(Living("Magpie"), 0);
}

TEST_F(EnemyContentFightTest, ZizarUnboundTakesOverAtHalfHealth) {
  Enemy* zizar = Spawn("Zizar");
  zizar->stats->health = zizar->stats->maxHealth / 2;
  zizar->StartCoroutine(zizar->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTurnStart, {}, {}));
  EXPECT_TRUE(zizar->isPerformingAlternateAttacks);
  EXPECT_EQ(zizar->alternateName, "enm1");
}

TEST_F(EnemyContentFightTest, BeatenEnemiesTurnIntoTheirForms) {
  struct Case { const char* enemy; int formHealth; };
  for (const Case& c : {Case{"Ooze", 6}, Case{"Bramble Matriarch", 25}}) {
    Enemy* enemy = Spawn(c.enemy);
    enemy->stats->ChangeHealth(-999, nullptr, false);
    EXPECT_FALSE(enemy->dead) << c.enemy;
    EXPECT_EQ(enemy->stats->health, c.formHealth) << c.enemy;
    EXPECT_EQ(enemy->possibleAttacks.size(), 2u) << c.enemy;
  }
}

}  // namespace
