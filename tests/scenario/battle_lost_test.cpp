// A battle lost: the player only ends turns, the enemies act on their intentions, and once the
// hero's health falls below 1 the hero has fallen: the backpack closes and no turn begins again.
#include "battle_scene.h"

namespace scenario {
namespace {

TEST_F(BattleScene, TheHeroFallsWhenHealthDropsBelowOne) {
  Open({Character::CharacterName::Dadod, {"Rat", "Rat King"}});
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));

  int lastHealth = hero->stats->health;
  bool hurt = false;
  for (int turn = 1; turn < 40 && !Lost(); ++turn) {
    ASSERT_TRUE(EndTurnUntilTurn(turn + 1));
    hurt = hurt || hero->stats->health < lastHealth;
    lastHealth = hero->stats->health;
  }
  EXPECT_TRUE(hurt);
  ASSERT_TRUE(Lost());
  EXPECT_LT(hero->stats->health, 1);
  EXPECT_TRUE(run->dead);
  EXPECT_EQ(run->inventoryPhase, GameManager::InventoryPhase::locked);
  EXPECT_FALSE(Won());

  // The fallen hero's turn never comes again (caltrops in the bag may fell him as his turn starts).
  const int turn = flow->turnNumber;
  engine.RunSeconds(10);
  EXPECT_TRUE(flow->battlePhase != Phase::playerTurn || flow->turnNumber == turn) << "turn " << flow->turnNumber;
  EXPECT_LE(flow->turnNumber, turn + 1);
}

}  // namespace
}  // namespace scenario
