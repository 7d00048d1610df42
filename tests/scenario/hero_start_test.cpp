// Every hero starts a battle with its own bag, health, action points, battle buttons and
// objects; the pet hero's pet is summoned beside it; the free-form bag's cram button charges its
// rising price and wiggles under a resting pointer. (The pets' whole battle is in
// zuvizuvu_pets_test.cpp.)
#include <set>

#include "backpack/grid_square.h"
#include "battle_scene.h"
#include "combat/cram_button.h"
#include "frontend/replacement_text.h"
#include "heroes/combat_pet.h"
#include "heroes/pet_item2.h"
#include "heroes/character.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"

namespace scenario {
namespace {

using Name = Character::CharacterName;

/// The labels of the battle buttons shown.
std::multiset<std::string> BattleButtonKeys(const GameManager& run) {
  std::multiset<std::string> keys;
  for (const ReplacementText* label : run.battleActionButtons->GetComponentsInChildren<ReplacementText>()) {
    keys.insert(label->key);
  }
  return keys;
}

TEST_F(BattleScene, EachHeroStartsWithItsOwnBagHealthPointsButtonsAndObjects) {
  struct Case {
    Name hero;
    std::multiset<std::string> battleButtons;
  } const cases[] = {
      {Name::Dadod, {"b5", "b6"}},
      {Name::Vaduzur, {"b5", "b6"}},
      {Name::Zodo, {"b6", "b16"}},
      {Name::VE8, {"b11", "b13"}},
      {Name::Zuvizuvu, {"b5", "b14", "b15"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.hero));
    Open({c.hero, {"Rat"}});
    const Character& definition = *hero->chosenCharacter;
    ASSERT_EQ(definition.characterName, c.hero);
    // The bag: a centred rectangle of odd sides, or nine connected squares for the free-form bag.
    const auto odd = [](float side) { return 2 * static_cast<int>(side * 0.5f) + 1; };
    const size_t squares = c.hero == Name::Vaduzur ? 9u
                                                   : static_cast<size_t>(odd(definition.defaultBagSize.x) *
                                                                         odd(definition.defaultBagSize.y));
    EXPECT_EQ(GridSquare::allGrids.size(), squares);
    EXPECT_EQ(hero->stats->health, definition.startingHealth);
    EXPECT_EQ(hero->stats->maxHealth, definition.startingHealth);
    // The starting objects lie in the bag; the offered ones wait below it.
    size_t inBag = 0, offered = 0;
    for (const ItemMovement* item : ItemMovement::allItems) {
      if (item->inGrid) ++inBag;
      if (item->returnsToOutOfInventoryPosition) ++offered;
    }
    EXPECT_EQ(inBag, definition.startingObjects.size());
    EXPECT_EQ(offered, definition.startingObjectsForLimitedItemGet.size());
    // The prompt bar of a starting pick stands only with something to say: Zuvizuvu may take one
    // of his two pets, nothing is hidden, and the prompt is empty.
    if (offered > 0) {
      const auto* bar = run->promptTrans->gameObject().GetComponent<engine::Image>();
      EXPECT_EQ(bar->enabled(), !run->promptText->text().empty()) << "\"" << run->promptText->text() << "\"";
    }
    EXPECT_EQ(CramButtonObject().activeSelf(), c.hero == Name::Vaduzur);

    StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
    EXPECT_EQ(hero->AP, definition.defaultEnergyPerTurn);
    EXPECT_EQ(BattleButtonKeys(*run), c.battleButtons);
  }
}

TEST_F(BattleScene, ZuvizuvusPetIsSummonedToFightBesideTheHero) {
  Open({Name::Zuvizuvu, {"Rat"}});
  ItemMovement* toad = nullptr;
  for (ItemMovement* item : ItemMovement::allItems) {
    if (item->GetComponent<PetItem2>() && item->inGrid) toad = item;
  }
  ASSERT_NE(toad, nullptr) << "a pet starts in the bag";
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  Tap(At(*toad));    // its item menu opens
  Press(At(*toad));  // pressing the pet its menu stands for summons it
  Release();
  SettleAction();
  const CombatPet* pet = toad->GetComponent<PetItem2>()->combatPet.get();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(hero->AP, hero->APperTurn - 1);
  engine.RunSeconds(1);
  EXPECT_GT(pet->transform().position().x, hero->playerSpritePositionTransform->position().x) << "beside the hero";
  ASSERT_TRUE(pet->stats);
  EXPECT_GT(pet->stats->health, 0);
  EXPECT_EQ(pet->mySpacerLocation->GetSiblingIndex(), hero->mySpacerLocation->GetSiblingIndex() + 1);
}

TEST_F(BattleScene, VaduzursCramButtonChargesOneMoreActionPointEachPress) {
  Open({Name::Vaduzur, {"Rat"}});
  auto* cram = CramButtonObject().GetComponent<CramButton>();
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  ASSERT_EQ(hero->AP, 3);
  for (int price : {0, 1, 2}) {
    EXPECT_EQ(cram->currentEnergyCost, price);
    ClickButton(CramButtonObject());
  }
  EXPECT_EQ(hero->AP, 0);
  EXPECT_EQ(cram->currentEnergyCost, 3);
  EXPECT_TRUE(cram->energyTransform->gameObject().activeSelf()) << "the price shows";
  ClickButton(CramButtonObject());
  EXPECT_EQ(cram->currentEnergyCost, 3) << "an unpaid press leaves the price";
  EXPECT_FALSE(run->popUps.empty());

  // The button wiggles while the pointer rests on it and stands still once it has left.
  input.MovePointer(ScreenCentreOf(CramButtonObject()));
  engine.RunSeconds(0.2f);
  EXPECT_TRUE(cram->animator->GetCurrentAnimatorStateInfo(0).IsName("cramWiggle"));
  input.MovePointer(Screen({0, -4.5f}));
  engine.RunSeconds(0.2f);
  EXPECT_TRUE(cram->animator->GetCurrentAnimatorStateInfo(0).IsName("cramStatic"));
}

}  // namespace
}  // namespace scenario
