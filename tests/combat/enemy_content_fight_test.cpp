// Headless fights against the authored enemies: each kind of intention they announce does what
// it says, their responses answer what the hero does, and a beaten enemy turns into its form.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "enemy_fixture.h"

namespace {

// Adds the steps these fights share. A test spawns an authored enemy, gives it one of its own
// attacks with Intend, runs its turn and compares the result with the power that was rolled.
// Because the enemies come from the content files, a change to an attack's position there can
// break a test here.
class EnemyContentFightTest : public EnemyTest {
 protected:
  /// The enemy's authored candidate as its next intention, announced: drawing its icons rolls
  /// the powers and aims the steps.
  std::shared_ptr<Enemy::PossibleAttack> Intend(Enemy& enemy, size_t candidate) {
    // The enemy gets a pointer to its authored candidate, so rolled powers and aimed targets are
    // written into that very object. An index beyond the list throws instead of reading past its
    // end.
    enemy.myNextAttack = enemy.possibleAttacks.at(candidate);
    enemy.CreateIntentionObject();
    // The returned pointer keeps the intention readable after the turn, when the enemy may have
    // moved on to another one.
    return enemy.myNextAttack;
  }
  // Means something once Intend has rolled the powers. The step defaults to the first one and is
  // checked by at().
  static int Power(const Enemy::PossibleAttack& intention, size_t step = 0) {
    return intention.attacks.at(step)->currentPower;
  }
  // Compares the name without what is added to copies, and skips the dead, which can still be
  // listed. The match is exact, so "Rat" does not count a "Rat Swarm".
  static long Living(const std::string& name) {
    return std::count_if(Enemy::allEnemies.begin(), Enemy::allEnemies.end(), [&](Enemy* e) {
      return !e->dead && Enemy::GetRealName(e->gameObject().name) == name;
    });
  }
};

// Runs one authored attack per kind through a full enemy turn. The cases share one hero and one
// engine, so the loop restores what an earlier case may have changed before it spawns the next
// enemy.
TEST_F(EnemyContentFightTest, EachKindOfIntentionDoesWhatItSays) {
  // The candidate is an index into the enemy's possibleAttacks. The check runs after the turn and
  // gets both the enemy and the intention it carried out.
  struct Case {
    const char* enemy;
    size_t candidate;
    const char* kind;
    std::function<void(Enemy&, const Enemy::PossibleAttack&)> check;
  };
  // Where a power is rolled, the checks compare with the roll and not with a fixed number, so
  // another roll does not break them.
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
         // One object is thrown for each point of power.
         EXPECT_EQ(director->itemsForSpecialReorganization.size(), static_cast<size_t>(Power(i)));
       }},
      {"Magpie", 0, "steal",
       [&](Enemy& e, const Enemy::PossibleAttack& i) {
         // Holds as long as the roll is at most the 20 gold set for the case, since a thief cannot
         // take more than the hero has.
         EXPECT_EQ(director->goldAmount, 20 - Power(i));
         EXPECT_EQ(e.stats->GetStatusEffectValue(Kind::Wealthy), Power(i));
       }},
      {"Cave Sentinel", 0, "pass", [&](Enemy&, const Enemy::PossibleAttack&) { EXPECT_EQ(hero->health, 50); }},
      {"Spore Puff", 1, "poisonSickness",
       [&](Enemy&, const Enemy::PossibleAttack&) {
         EXPECT_EQ(hero->health, 50);
         // A status that is not held reads as -999, so a value below zero is what a hero without
         // poison shows.
         EXPECT_LT(hero->GetStatusEffectValue(Kind::poison), 0) << "the puff chokes instead of poisoning";
       }},
      {"Shield Bearer", 2, "addStatusEffect",
       [](Enemy& e, const Enemy::PossibleAttack&) { EXPECT_EQ(e.stats->GetStatusEffectValue(Kind::AutoShield), 2); }},
      {"Cave Sentinel", 2, "changeAnimator",
       [](Enemy& e, const Enemy::PossibleAttack& i) {
         EXPECT_EQ(e.spriteAnimatorController, "EnemyFigureEnraged");
         // The first step changes the figure and the second gives the rage, hence the step index
         // 1. A roll of 3 reads as 2 here.
         EXPECT_EQ(e.stats->GetStatusEffectValue(Kind::rage), Power(i, 1) - 1) << "less the tick at its turn's end";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (Enemy* enemy : std::vector<Enemy*>(Enemy::allEnemies)) engine::DestroyImmediate(&enemy->gameObject());
    hero->health = 50;
    hero->armor = 0;
    // Takes off far more poison than the hero can hold. This clears the status and leaves no debt
    // behind, as the toad's case then reads exactly its own roll.
    hero->AddStatusEffect(Kind::poison, -999, Math::summative);
    director->goldAmount = 20;
    director->itemsForSpecialReorganization.clear();
    // What a hazard threw in the case before is not placed: its placement ends with the case.
    director->inSpecialReorg = false;
    director->inventoryPhase = GameManager::InventoryPhase::locked;
    Enemy* enemy = Spawn(c.enemy, 4);
    const auto intention = Intend(*enemy, c.candidate);
    RunTurn(*enemy);
    c.check(*enemy, *intention);
  }
}

// The healer is among those it heals. With a roll of 6 it goes from 3 to 9, while the bat goes
// from 1 to 7 or to its maximum if that is lower. The shaman's line has no such cap, so it needs a
// maximum high enough for the roll.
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

// The response is started directly and no health is lost, so the rage can come only from the
// answer to onTakeDamage. The golem's own stats are passed to name it as the one that was hurt.
TEST_F(EnemyContentFightTest, TheGolemGrowsAngryWhenHurt) {
  Enemy* golem = Spawn("Moss Golem");
  golem->StartCoroutine(
      golem->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTakeDamage, {golem->stats.get()}, {}));
  EXPECT_EQ(golem->stats->GetStatusEffectValue(Kind::rage), 1);
}

// The knight begins with a block, so an attack found afterwards must come from the response to the
// weapon. The new step's power is already rolled at that point and lies between 4 and 8, both
// included.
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

// Asks the same response twice, with the bat present and with it gone, so company is the one thing
// that differs. The switch itself only changes the set of attacks; the magpie leaves once it has
// chosen from that set and taken its turn.
TEST_F(EnemyContentFightTest, AMagpieLeftAloneFliesOff) {
  Enemy* magpie = Spawn("Magpie");
  Enemy* bat = Spawn("Crypt Bat", 3);
  magpie->StartCoroutine(magpie->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTurnStart, {}, {}));
  EXPECT_FALSE(magpie->isPerformingAlternateAttacks) << "not alone yet";
  // Removes the bat at once and without a death, so nothing that a death sets off can take part in
  // the result.
  engine::DestroyImmediate(&bat->gameObject());
  magpie->StartCoroutine(magpie->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTurnStart, {}, {}));
  EXPECT_TRUE(magpie->isPerformingAlternateAttacks);
  Choose(*magpie);
  RunTurn(*magpie);
  EXPECT_EQ(Living("Magpie"), 0);
}

TEST_F(EnemyContentFightTest, ZizarUnboundTakesOverAtHalfHealth) {
  Enemy* zizar = Spawn("Zizar");
  // Integer division rounds down, so an odd maximum puts the health just below half and still
  // meets the threshold: 75 would give 37.
  zizar->stats->health = zizar->stats->maxHealth / 2;
  zizar->StartCoroutine(zizar->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTurnStart, {}, {}));
  EXPECT_TRUE(zizar->isPerformingAlternateAttacks);
  EXPECT_EQ(zizar->alternateName, "enm1");
}

// The blow of 999 is meant to beat any of these enemies whatever its authored health. Each must
// then stand at the full health of its form with that form's number of attacks. Both numbers come
// from the content files and have to follow them.
TEST_F(EnemyContentFightTest, BeatenEnemiesTurnIntoTheirForms) {
  struct Case { const char* enemy; int formHealth; size_t formCandidates; };
  for (const Case& c : {Case{"Ooze", 6, 2}, Case{"Bramble Matriarch", 25, 2}, Case{"Glimmerworm Queen", 18, 2},
                        Case{"Cinder Colossus", 20, 3}}) {
    Enemy* enemy = Spawn(c.enemy);
    enemy->stats->ChangeHealth(-999, nullptr, false);
    EXPECT_FALSE(enemy->dead) << c.enemy;
    EXPECT_EQ(enemy->stats->health, c.formHealth) << c.enemy;
    EXPECT_EQ(enemy->possibleAttacks.size(), c.formCandidates) << c.enemy;
  }
}

// Each enemy is hit for exactly its threshold, which shows that reaching the number is enough. A
// frame is run before most answers are read, because they do not come within the blow itself.
TEST_F(EnemyContentFightTest, ThePowersAnswerBlowsAndDeaths) {
  // Damage is passed as a negative amount, so the helper turns the sign and lets the tests write
  // the size of the blow.
  const auto hit = [&](Enemy& enemy, int damage) { enemy.stats->Attack(hero, -damage, nullptr, false, false, false); };

  Enemy* sentinel = Spawn("Cave Sentinel");  // Wary 8: armor 6 and a heavy blow once hurt for 8
  hit(*sentinel, 8);
  engine.RunFrames(1);
  // The full 6 is still there, so the armor arrives after the blow that called for it and does not
  // soak up part of it.
  EXPECT_EQ(sentinel->stats->armor, 6);
  ASSERT_TRUE(sentinel->HasCurrentIntentType(Step::attack));
  EXPECT_GE(Power(*sentinel->myNextAttack), 9);
  EXPECT_EQ(sentinel->spriteAnimatorController, "EnemyFigureEnraged");

  Enemy* bearer = Spawn("Shield Bearer", 2);  // Sturdy 6: armor 5 once hurt for 6 in a turn
  hit(*bearer, 6);
  engine.RunFrames(1);
  EXPECT_EQ(bearer->stats->armor, 5);
  EXPECT_TRUE(bearer->CheckForProperty(Enemy::EnemyProperty::Type::blocking)) << "a Defender blocks";

  Enemy* beetle = Spawn("Powder Beetle", 4);  // reactive 5: it means to blow itself up once hurt for 5
  hit(*beetle, 5);
  engine.RunFrames(1);
  EXPECT_TRUE(beetle->HasCurrentIntentType(Step::selfDestruct));
  // Read before the death so that the check measures the gain alone, whatever luck the player
  // already had.
  const float luck = Player::main->uncommonLuckFromItems;
  beetle->stats->ChangeHealth(-999, nullptr, false);
  engine.RunSeconds(2);
  EXPECT_EQ(Player::main->uncommonLuckFromItems, luck + 4) << "Windfall 2 at its death";

  Enemy* mimic = Spawn("Chest Mimic", 6);  // AutoShield 2 after every blow it survives
  hit(*mimic, 3);
  // No frame is run here: this armor is added within the blow itself, and again only after the
  // damage is done.
  EXPECT_EQ(mimic->stats->armor, 2);
}

// Two deaths are set off together and given the same two seconds to play out. The squire answers
// the warden's death by switching its attacks, and the swarm leaves two separate rats behind.
TEST_F(EnemyContentFightTest, DeathsCallUpTheSwarmAndEnrageTheSquire) {
  Enemy* warden = Spawn("Bone Warden", 2);
  Enemy* squire = Spawn("Bone Squire", 4);
  Enemy* swarm = Spawn("Rat Swarm", 6);
  warden->stats->ChangeHealth(-999, nullptr, false);
  swarm->stats->ChangeHealth(-999, nullptr, false);
  engine.RunSeconds(2);
  EXPECT_TRUE(squire->isPerformingAlternateAttacks) << "Dependent on the Bone Warden";
  EXPECT_EQ(Living("Rat"), 2) << "Stack: two rats out of the swarm";
}

// Follows three separate scenes on one engine. The tick reacts although its queen turns into
// another form instead of dying, so losing the first form is enough to set off those that depend
// on her.
TEST_F(EnemyContentFightTest, TheQueensTicksRageWhenSheBreaksTheDiggersGoldFallsAndTheAbbotTollsAlone) {
  Enemy* queen = Spawn("Glimmerworm Queen", 2);
  Enemy* tick = Spawn("Crystal Tick", 5);
  queen->stats->ChangeHealth(-999, nullptr, false);
  engine.RunSeconds(2);
  EXPECT_FALSE(queen->dead) << "she goes on as her husk";
  EXPECT_TRUE(tick->isPerformingAlternateAttacks) << "Dependent on the Glimmerworm Queen";
  // Clears the field, because the abbot's scene depends on who else is still standing.
  for (Enemy* enemy : std::vector<Enemy*>(Enemy::allEnemies)) engine::DestroyImmediate(&enemy->gameObject());

  Enemy* digger = Spawn("Tomb Digger");
  const int gold = director->goldAmount;
  digger->stats->ChangeHealth(-999, nullptr, false);
  engine.RunSeconds(2);
  EXPECT_EQ(director->goldAmount, gold + 3) << "Wealthy 3 at its death";

  Enemy* abbot = Spawn("Gravebell Abbot");
  Enemy* moth = Spawn("Grave Moth", 3);
  abbot->StartCoroutine(abbot->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTurnStart, {}, {}));
  EXPECT_FALSE(abbot->isPerformingAlternateAttacks) << "his moth is still about";
  // With the moth gone the abbot counts as alone. The digger beaten earlier does not keep him
  // company.
  engine::DestroyImmediate(&moth->gameObject());
  abbot->StartCoroutine(abbot->ConsiderActionResponse(Item2::Trigger::ActionTrigger::onTurnStart, {}, {}));
  EXPECT_TRUE(abbot->isPerformingAlternateAttacks);
  EXPECT_EQ(abbot->alternateName, "enm2");
}

// The cutpurse is spawned alone, so its first choice is already a flight. The weaver joins
// afterwards, since its presence before that choice could change it.
TEST_F(EnemyContentFightTest, ACowardLeftWithoutBraveCompanyRunsAndAHazardBringsItsCurse) {
  Enemy* cutpurse = Spawn("Cutpurse");
  Choose(*cutpurse);
  EXPECT_TRUE(cutpurse->HasCurrentIntentType(Step::runAway));

  Enemy* weaver = Spawn("Hex Weaver", 3);
  Intend(*weaver, 0);
  RunTurn(*weaver);
  // A loop over an empty list would pass without checking anything, so there must be at least one
  // curse first.
  ASSERT_FALSE(director->itemsForSpecialReorganization.empty());
  for (const auto& curse : director->itemsForSpecialReorganization) EXPECT_EQ(Item2::GetDisplayName(curse->name), "CALTROPS");
}

// The attack must be announced before the microphone is used, because the effect rewrites the
// steps of intentions that already exist.
TEST_F(EnemyContentFightTest, TheFeedbackMicrophoneTurnsEveryAttackIntoABlock) {
  Enemy* rat = Spawn("Rat");
  Intend(*rat, 0);  // an attack on the hero
  engine::GameObject* microphone = engine::Instantiate(*engine::Templates::Get("Feedback Microphone"));
  // The copy is not placed in the grid by hand movement, so the flag is set here. An item outside
  // the grid would not answer onUse.
  microphone->GetComponent<ItemMovement>()->inGrid = true;  // in the bag
  engine.RunFrames(1);
  flow->ConsiderAllEffectsPublic(Item2::Trigger::ActionTrigger::onUse, microphone->GetComponent<Item2>(), {}, true, false);
  engine.RunSeconds(1);
  // The swap changes the steps themselves, so the intention stays turned once the queue has
  // lifted the temporary marker.
  ASSERT_TRUE(rat->myNextAttack);
  EXPECT_EQ(rat->myNextAttack->attacks.front()->type, Step::block);
  // The icon has to change along with the type, or the player would still be shown an attack.
  EXPECT_EQ(rat->myNextAttack->attacks.front()->sprite, rat->blockSprite);
}

}  // namespace
