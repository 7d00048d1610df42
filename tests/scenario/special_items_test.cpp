// Scripted items in the battle scene, played through the mouse: an item that needs a pet in
// battle is refused until one stands there, Zuvizuvu's drum sets every living pet on the enemy
// one after the other, and a gland doubles the poison a fang left.
#include "battle_scene.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"
#include "heroes/specific_condition_to_use.h"

namespace scenario {
namespace {

class SpecialItems : public BattleScene {
 protected:
  Status& Rat() const { return *enemies().front()->stats; }
  int RatToughness() const { return Rat().health + Rat().armor; }

  void StartBattle() {
    BattleScene::StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
  }
};

TEST_F(SpecialItems, ThePetDrumSendsEveryLivingPetAfterTheRatOnceThePetsAreOut) {
  Open({Character::CharacterName::Zuvizuvu, {"Rat"}}, {"Mossback Toad", "Ember Fox", "Pet Drum", "Flanking Banner"});
  ItemMovement* toad = Item("Mossback Toad");
  ItemMovement* fox = Item("Ember Fox");
  ItemMovement* drum = Item("Pet Drum");
  ItemMovement* banner = Item("Flanking Banner");
  ASSERT_TRUE(toad && fox && drum && banner);
  StartBattle();
  ASSERT_EQ(hero->AP, 3);

  // Without a pet in battle the banner and the drum refuse, and cost nothing.
  Use(*banner);
  EXPECT_EQ(hero->stats->armor, 0);
  EXPECT_EQ(banner->GetComponent<SpecificConditionToUse>()->explanationKey, "gm56") << "no pet stands in battle";
  const int untouched = RatToughness();
  Use(*drum);
  EXPECT_EQ(RatToughness(), untouched);
  EXPECT_EQ(hero->AP, 3);

  // Two pets are summoned; the drum sends each after the rat, for 2 apiece.
  Use(*toad);
  Use(*fox);
  ASSERT_EQ(CombatPet::GetLivePets().size(), 2u);
  ASSERT_EQ(hero->AP, 1);
  Use(*drum);
  EXPECT_EQ(RatToughness(), untouched - 4) << "the toad and the fox, 2 each";
  EXPECT_EQ(hero->AP, 0);
  EXPECT_FALSE(flow->isWaitingForItemRoutine);
}

TEST_F(SpecialItems, TheViperGlandDoublesThePoisonTheFangLeft) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Venom Fang", "Viper Gland"});
  ItemMovement* fang = Item("Venom Fang");
  ItemMovement* gland = Item("Viper Gland");
  ASSERT_TRUE(fang && gland);
  StartBattle();

  Use(*fang);
  const int poison = Rat().GetStatusEffectValue(StatusEffect::Type::poison);
  ASSERT_EQ(poison, 3);
  Use(*gland);
  EXPECT_EQ(Rat().GetStatusEffectValue(StatusEffect::Type::poison), 6);
}

}  // namespace
}  // namespace scenario
