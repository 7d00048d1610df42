// Three legendaries any hero may find, played through the mouse in Dadod's bag against two
// oozes: the chalice grows the hero's health at every battle's start, the mantle answers every
// hurt with a strike at all enemies (here the hurt a cursed chain deals as the battle starts),
// and the sabre's cut heals the hero by as much as it deals.
#include "battle_scene.h"

namespace scenario {
namespace {

class LegendaryGear : public BattleScene {};

TEST_F(LegendaryGear, TheChaliceGrowsTheMantleStrikesBackAndTheSabreDrinks) {
  Open({Character::CharacterName::Dadod, {"Ooze", "Ooze"}},
       {"Thunderhide Mantle", "Everbloom Chalice", "Leechfang Sabre", "Gnawing Chain"});
  // A curse goes by the name "Curse" once in the bag.
  for (const char* name : {"Thunderhide Mantle", "Everbloom Chalice", "Leechfang Sabre", "Curse"}) {
    ASSERT_TRUE(Item(name) && Item(name)->inGrid) << name;
  }
  ItemMovement* sabre = Item("Leechfang Sabre");
  // The hero comes into this battle hurt from the last one.
  hero->stats->SetHealth(20);
  const int maxHealth = hero->stats->maxHealth;

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  int enemyHealth = 0;  // the oozes walk in unhurt
  for (const auto& ooze : enemies()) enemyHealth += ooze->stats->maxHealth;
  EXPECT_EQ(hero->stats->maxHealth, maxHealth + 2) << "the chalice";
  EXPECT_EQ(hero->stats->health, 20) << "the chain's 3 and the chalice's 3";
  EXPECT_EQ(EnemyHealth(), enemyHealth - 2 * 3) << "the mantle answered the chain, at both enemies";

  // A tap opens the sabre's menu; its use button cuts.
  Tap(At(*sabre));
  engine::GameObject* use = MenuButton(ContextMenuButton::Type::useItem);
  ASSERT_NE(use, nullptr);
  ClickButton(*use);
  EXPECT_EQ(hero->AP, hero->APperTurn - 2);
  EXPECT_EQ(EnemyHealth(), enemyHealth - 2 * 3 - 7);
  EXPECT_EQ(hero->stats->health, 27) << "the cut heals as much as it deals";
}

}  // namespace
}  // namespace scenario
