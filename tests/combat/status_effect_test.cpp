// Adding, stacking, multiplying, ticking and removing status effects.
#include "combat_fixture.h"
#include "platform/core/log.h"

namespace {

using EffectTest = CombatTest;

// Three results cover the rounding: 2.5 becomes 2 where rounding half away from zero would give 3,
// 3.5 becomes 4, and 0.4 becomes 0, which leaves no effect behind. A negative amount for a kind
// that is not held creates nothing either.
TEST_F(EffectTest, AdditionsRoundHalfToEven) {
  struct Case {
    float added;
    int expected;  // -999: no effect
  } const cases[] = {{2.5f, 2}, {3.5f, 4}, {0.4f, -999}, {-2, -999}, {7, 7}};
  for (const auto& c : cases) {
    // A fresh combatant per case, because poison left over from the last case would stack with the
    // new amount.
    Status* status = Combatant(10);
    status->AddStatusEffect(Kind::poison, c.added, Math::summative);
    EXPECT_EQ(status->GetStatusEffectValue(Kind::poison), c.expected) << c.added;
  }
}

// The multiplier is the extra share, not the whole factor: 3 stacks with 1 give 3 + 3 * 1 = 6, and
// -1 takes away all 6. With nothing held there is nothing to scale, so the first call leaves no
// rage.
TEST_F(EffectTest, MultiplyingChangesAStackAndNeverCreatesOne) {
  Status* status = Combatant(10);
  status->AddStatusEffect(Kind::rage, 1, Math::multiplicative);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::rage), -999);
  status->AddStatusEffect(Kind::rage, 3, Math::summative);
  status->AddStatusEffect(Kind::rage, 1, Math::multiplicative);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::rage), 6);
  status->AddStatusEffect(Kind::rage, -1, Math::multiplicative);
  // The emptied effect is looked up after a frame has run; a lookup right after the call is not
  // covered here.
  engine.RunFrames(1);
  EXPECT_EQ(status->GetStatusEffectOfType(Kind::rage), nullptr);
}

// A second addition of the same kind raises the value, 2 + 3 = 5, and the list keeps its single
// entry. The order of the list is not the order of adding: regen comes after poison but ends up in
// front.
TEST_F(EffectTest, StackingAddsToTheOneEffectOfAKind) {
  Status* status = Combatant(10);
  status->AddStatusEffect(Kind::poison, 2, Math::summative);
  status->AddStatusEffect(Kind::poison, 3, Math::summative);
  EXPECT_EQ(status->GetStatusEffects().size(), 1u);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::poison), 5);
  status->AddStatusEffect(Kind::regen, 1, Math::summative);
  EXPECT_EQ(status->GetStatusEffects().front()->type, Kind::regen) << "regen goes first in the row";
}

// The achievements are observed through their log lines. The fourth distinct kind unlocks the
// first one, and the count must stay at 1 when a held kind grows.
TEST_F(EffectTest, AchievementsForManyEffectsAndABigPoison) {
  engine::LogCapture log;
  Status* hero = Combatant(30, true);
  for (Kind kind : {Kind::poison, Kind::regen, Kind::rage}) hero->AddStatusEffect(kind, 1, Math::summative);
  EXPECT_FALSE(log.Contains("StatusMaster"));
  hero->AddStatusEffect(Kind::weak, 1, Math::summative);
  EXPECT_EQ(log.Count("StatusMaster"), 1);
  hero->AddStatusEffect(Kind::weak, 1, Math::summative);
  EXPECT_EQ(log.Count("StatusMaster"), 1) << "adding to a held kind is not a new effect";

  // The loop above already gave 1 poison, so this makes 49 and the next single stack makes 50, the
  // first value over the limit.
  hero->AddStatusEffect(Kind::poison, 48, Math::summative);
  EXPECT_FALSE(log.Contains("PoisonStack")) << "49 is not above 49";
  hero->AddStatusEffect(Kind::poison, 1, Math::summative);
  EXPECT_TRUE(log.Contains("PoisonStack"));
}

// Cleansing depends on the numeric order of the enum: values 0 to 15 can be removed, 16 and up
// cannot. Inserting a kind in the middle shifts that border and this test shows it.
TEST_F(EffectTest, PowersCannotBeCleansed) {
  for (int kind = 0; kind < StatusEffect::kTypeCount; ++kind) {
    EXPECT_EQ(StatusEffect::CanBeCleansed(static_cast<Kind>(kind)), kind < 16) << kind;
  }
}

// Six damage against 5 stacks breaks the effect, and its secondaryValue of 4 turns into armor. The
// armor is there as soon as ChangeHealth returns, before any frame runs, while the removal is
// checked a frame later.
TEST_F(EffectTest, SturdyBrokenByDamageGivesItsArmor) {
  Status* status = Combatant(20);
  status->AddStatusEffect(Kind::Sturdy, 5, Math::summative);
  status->GetStatusEffectOfType(Kind::Sturdy)->secondaryValue = 4;
  status->ChangeHealth(-6, true, nullptr);
  EXPECT_EQ(status->armor, 4);
  engine.RunFrames(1);
  EXPECT_EQ(status->GetStatusEffectOfType(Kind::Sturdy), nullptr);
}

// Counterpart of the broken case: 3 damage leaves 5 - 3 = 2 stacks, so the effect survives the hit
// and is ended by the new turn instead. The secondaryValue of 4 must then not reach the armor.
TEST_F(EffectTest, SturdyThatLapsesAtTheTurnStartGivesNothing) {
  Status* status = Combatant(20);
  status->AddStatusEffect(Kind::Sturdy, 5, Math::summative);
  status->GetStatusEffectOfType(Kind::Sturdy)->secondaryValue = 4;
  engine.RunFrames(1);  // the effect starts and takes its kind's timing
  status->ChangeHealth(-3, true, nullptr);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::Sturdy), 2);
  status->StartCoroutine(status->NextTurn());
  engine.RunFrames(2);
  EXPECT_EQ(status->GetStatusEffectOfType(Kind::Sturdy), nullptr);
  EXPECT_EQ(status->armor, 0);
}

// Damage of exactly the 4 stacks is enough to trigger the reaction. The enemy's next attack and
// animator are replaced inside ChangeHealth, since no frame runs before the expectations.
TEST_F(EffectTest, AReactiveEffectCountedDownChangesTheEnemysIntention) {
  Status* status = Combatant(20);
  status->AddStatusEffect(Kind::reactive, 4, Math::summative);
  auto* reactive = status->GetStatusEffectOfType(Kind::reactive);
  reactive->possibleAttack = std::make_shared<Enemy::PossibleAttack>();
  reactive->animatorControllerToApplyToEnemyIfReacted = "angryRat";
  status->ChangeHealth(-4, true, nullptr);
  auto* enemy = status->parent->GetComponent<Enemy>();
  EXPECT_EQ(enemy->myNextAttack, reactive->possibleAttack);
  EXPECT_EQ(enemy->spriteAnimatorController, "angryRat");
}

// Regen acts in NextTurn and poison in TurnEnd, and both use their full value before losing one
// stack: 10 + 2 = 12 with regen down to 1, then 12 - 3 = 9 with poison down to 2.
TEST_F(EffectTest, TurnTicksCountDownByTiming) {
  Status* status = Combatant(20);
  status->AddStatusEffect(Kind::regen, 2, Math::summative);
  status->AddStatusEffect(Kind::poison, 3, Math::summative);
  status->AddStatusEffect(Kind::toughHide, 1, Math::summative);
  engine.RunFrames(1);
  // Lowered from the starting 20 so that the healing has room to show.
  status->health = 10;
  status->StartCoroutine(status->NextTurn());
  engine.RunSeconds(1);
  EXPECT_EQ(status->health, 12);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::regen), 1);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::poison), 3) << "poison counts down at the end of the turn";
  status->StartCoroutine(status->TurnEnd());
  engine.RunSeconds(1);
  EXPECT_EQ(status->health, 9);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::poison), 2);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::toughHide), 1) << "tough hide stays the whole battle";
}

TEST_F(EffectTest, EndOfCombatKeepsOnlyTheCurse) {
  Status* status = Combatant(20);
  status->AddStatusEffect(Kind::curse, 1, Math::summative);
  status->AddStatusEffect(Kind::poison, 1, Math::summative);
  status->armor = 3;
  engine.RunFrames(1);
  // Armor goes together with the poison; the curse alone is carried over. The frame before this
  // call lets the effects start, the one after it lets the removal finish.
  status->EndCombat();
  engine.RunFrames(1);
  ASSERT_EQ(status->GetStatusEffects().size(), 1u);
  EXPECT_EQ(status->GetStatusEffects().front()->type, Kind::curse);
  EXPECT_EQ(status->armor, 0);
}

// The amount lost is what converts, not the amount left: 5 - 3 keeps 2 poison and yields 3 fire.
// Because the fire is delayed, code that reads it straight after the loss still finds none.
TEST_F(EffectTest, LostStacksTurnToFireWhileAnItemConvertsThem) {
  ItemWith(ItemStatus::statusEffectsAreConvertedToBurn);
  Status* status = Combatant(20);
  status->AddStatusEffect(Kind::poison, 5, Math::summative);
  status->AddStatusEffect(Kind::poison, -3, Math::summative);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::fire), -999) << "the fire comes a little later";
  engine.RunSeconds(0.5f);
  EXPECT_EQ(status->GetStatusEffectValue(Kind::fire), 3);
}

TEST_F(EffectTest, NamesAndCardsOfTheKinds) {
  EXPECT_EQ(StatusEffect::GetNameKeyFromType(Kind::poison), "se1");
  EXPECT_EQ(StatusEffect::GetNameKeyFromType(Kind::Cowardly), "enemyC");
  EXPECT_EQ(StatusEffect::GetDescriptionKeyFromType(Kind::Sturdy), "se29d");
  // A number without a name yields an empty key rather than a failure.
  EXPECT_EQ(StatusEffect::GetNameKeyFromType(static_cast<Kind>(31)), "");

  Status* status = Combatant(20);
  status->AddStatusEffect(Kind::toughHide, 1, Math::summative);
  // A power's card has a heading line above the name and description. The value 7 does not appear
  // in the text.
  status->AddStatusEffect(Kind::Wealthy, 7, Math::summative);
  EXPECT_EQ(status->GetStatusEffectOfType(Kind::toughHide)->GetStatusEffectDescription(), "se11. se11d")
      << "without a language manager the keys show";
  EXPECT_EQ(status->GetStatusEffectOfType(Kind::Wealthy)->CardText(), "--- sePower ---<br>se24. se24d");
}

}  // namespace
