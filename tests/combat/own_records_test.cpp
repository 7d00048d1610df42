// Every copy made from a template owns its records: changing one copy's records changes neither
// its template nor a sibling made from the same template.
#include <gtest/gtest.h>

#include <functional>

#include "combat/pet_master.h"
#include "enemy_fixture.h"
#include "heroes/carving.h"
#include "heroes/pet_item2.h"
#include "heroes/special_item.h"
#include "items/value_changer.h"

namespace {

/// Two copies of `original`; the first is changed, then `read` must give `before` for the
/// template and for the second copy.
template <class C>
void ExpectOwnRecords(const C& original, const std::function<void(C&)>& change, const std::function<int(const C&)>& read) {
  // The baseline is read before either copy exists, so a change that leaks back into the template
  // shows up as a difference from it. `change` has to give a value other than the template's own,
  // otherwise the first expectation fails even though nothing is shared.
  const int before = read(original);
  C* first = engine::Instantiate(original);
  // The sibling is copied before the change is made. A wrong value in it can then only come from a
  // record it shares, not from having been copied from a template that had already changed.
  C* second = engine::Instantiate(original);
  change(*first);
  EXPECT_NE(read(*first), before) << "the change must show on the copy it was made to";
  EXPECT_EQ(read(original), before) << "the template changed through a copy";
  EXPECT_EQ(read(*second), before) << "a sibling changed through a copy";
}

// Allocates both halves, because the tests write through `trigger` as well as through `effect`.
// Each call makes new records, so two templates that are filled from here start out sharing
// nothing.
std::shared_ptr<Item2::CombattEffect> DamageEffect() {
  auto effect = std::make_shared<Item2::CombattEffect>();
  effect->trigger = std::make_shared<Item2::Trigger>();
  effect->effect = std::make_shared<Item2::Effect>();
  return effect;
}

// The smallest candidate that the nested checks can index: one attack, at `attacks[0]`.
std::shared_ptr<Enemy::PossibleAttack> OneAttack() {
  auto candidate = std::make_shared<Enemy::PossibleAttack>();
  candidate->attacks.push_back(std::make_shared<Enemy::Attack>());
  return candidate;
}

}  // namespace

TEST_F(EnemyTest, EnemiesOwnTheirIntentionsAndReactiveEffects) {
  // Bound as const because this is the shared template itself. The test relies on it having at
  // least three candidates, the first with at least one attack, as indices 2 and 0 are read
  // without a check.
  const Enemy& rat = *engine::Templates::Get("Rat")->GetComponent<Enemy>();
  ExpectOwnRecords<Enemy>(rat, [](Enemy& e) { e.possibleAttacks[2]->currentCoolDown = 3; },
                          [](const Enemy& e) { return e.possibleAttacks[2]->currentCoolDown; });
  // Goes one level deeper than the cooldown check. A copy that cloned its candidates but kept
  // pointing at the same attacks would pass above and fail here.
  ExpectOwnRecords<Enemy>(rat, [](Enemy& e) { e.possibleAttacks[0]->attacks[0]->currentPower = 9; },
                          [](const Enemy& e) { return e.possibleAttacks[0]->attacks[0]->currentPower; });

  Enemy& withEffect = *engine::Templates::Create("Reactive")->AddComponent<Enemy>();
  withEffect.combattEffects.push_back(DamageEffect());
  withEffect.alternatePossibleAttacks.push_back(OneAttack());
  // `read` must return an int, so the effect's value is cast. The change to 4 is large enough to
  // survive the cast and differ from the starting value.
  ExpectOwnRecords<Enemy>(withEffect, [](Enemy& e) { e.combattEffects[0]->effect->value = 4; },
                          [](const Enemy& e) { return static_cast<int>(e.combattEffects[0]->effect->value); });
  ExpectOwnRecords<Enemy>(withEffect, [](Enemy& e) { e.alternatePossibleAttacks[0]->attacks[0]->currentPower = 5; },
                          [](const Enemy& e) { return e.alternatePossibleAttacks[0]->attacks[0]->currentPower; });
}

// `myNextAttack` and `possibleAttacks` refer to the same record, so cloning each separately would
// leave the copy with a chosen attack outside its own list. The two checks together rule out both
// a pointer to the original's record and a detached clone.
TEST_F(EnemyTest, ACopysNextIntentionIsItsOwnCandidate) {
  Enemy* rat = Spawn("Rat");
  Choose(*rat);
  ASSERT_TRUE(rat->myNextAttack);
  Enemy* copy = engine::Instantiate(*rat);
  EXPECT_NE(copy->myNextAttack, rat->myNextAttack);
  // Shared pointers compare by address, so the search succeeds only for the very same record and
  // not for one with equal contents.
  const auto own = std::find(copy->possibleAttacks.begin(), copy->possibleAttacks.end(), copy->myNextAttack);
  EXPECT_NE(own, copy->possibleAttacks.end()) << "the chosen candidate stays one of the copy's candidates";
}

TEST_F(EnemyTest, APowersIntentionsAreItsOwn) {
  StatusEffect& reactive = *engine::Templates::Create("Reactive power")->AddComponent<StatusEffect>();
  reactive.possibleAttacks.push_back(OneAttack());
  // Puts one record in both places, so that the last check can tell whether the copy keeps that
  // sharing within itself while giving up the sharing with its template.
  reactive.possibleAttack = reactive.possibleAttacks[0];
  ExpectOwnRecords<StatusEffect>(reactive, [](StatusEffect& e) { e.possibleAttacks[0]->currentCoolDown = 2; },
                                 [](const StatusEffect& e) { return e.possibleAttacks[0]->currentCoolDown; });
  StatusEffect* copy = engine::Instantiate(reactive);
  EXPECT_EQ(copy->possibleAttack, copy->possibleAttacks[0]) << "one intention in both places stays one";
}

TEST_F(EnemyTest, PetsAndTheirItemsOwnTheirEffectsAndCosts) {
  PetMaster& master = *engine::Templates::Create("Fox master")->AddComponent<PetMaster>();
  master.petEffects.push_back(DamageEffect());
  ExpectOwnRecords<PetMaster>(master, [](PetMaster& m) { m.petEffects[0]->effect->value = 3; },
                              [](const PetMaster& m) { return static_cast<int>(m.petEffects[0]->effect->value); });

  PetItem2& pet = *engine::Templates::Create("Fox")->AddComponent<PetItem2>();
  pet.summoningCosts.push_back(std::make_shared<Item2::Cost>());
  pet.defaultCombatEffects.push_back(DamageEffect());
  ExpectOwnRecords<PetItem2>(pet, [](PetItem2& p) { p.summoningCosts[0]->currentValue = 2; },
                             [](const PetItem2& p) { return p.summoningCosts[0]->currentValue; });
  // Covers the trigger half of the effect. Cloning the effect half alone would satisfy a check on
  // `effect->value` but still share this record.
  ExpectOwnRecords<PetItem2>(pet, [](PetItem2& p) { p.defaultCombatEffects[0]->trigger->trigger = Item2::Trigger::ActionTrigger::onTurnEnd; },
                             [](const PetItem2& p) { return static_cast<int>(p.defaultCombatEffects[0]->trigger->trigger); });
}

TEST_F(EnemyTest, CarvingsAndItemScriptsOwnTheirRecords) {
  Carving& carving = *engine::Templates::Create("Bark")->AddComponent<Carving>();
  carving.summoningCosts.push_back(std::make_shared<Item2::Cost>());
  ExpectOwnRecords<Carving>(carving, [](Carving& c) { c.summoningCosts[0]->currentValue = 4; },
                            [](const Carving& c) { return c.summoningCosts[0]->currentValue; });

  SpecialItem& script = *engine::Templates::Create("Script")->AddComponent<SpecialItem>();
  script.trigger = std::make_shared<Item2::Trigger>();
  ExpectOwnRecords<SpecialItem>(script, [](SpecialItem& s) { s.trigger->trigger = Item2::Trigger::ActionTrigger::onTurnEnd; },
                                [](const SpecialItem& s) { return static_cast<int>(s.trigger->trigger); });

  // A value changer bound on its template binds its own item's effect once copied.
  engine::GameObject* sword = engine::Templates::Create("Counting Sword");
  auto* item = sword->AddComponent<Item2>();
  auto modifier = std::make_shared<Item2::Modifier>();
  modifier->effects.push_back(std::make_shared<Item2::Effect>());
  item->modifiers.push_back(modifier);
  auto* changer = sword->AddComponent<ValueChanger>();
  // The changer points into a record of the template's own item, which is the pointer that must
  // not travel into a copy.
  changer->storedEffect = modifier->effects[0];
  // Read straight after copying, before a frame runs: the copy starts unbound instead of holding
  // the template's effect, which leaves the field free to be bound to its own item.
  EXPECT_FALSE(engine::Instantiate(*changer)->storedEffect);
}
