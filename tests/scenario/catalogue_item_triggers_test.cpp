// Items that answer the battle's less common moments, played through the mouse: a dart whose
// first throw strikes hardest, a tooth that pays and a crown that grows for every enemy felled, a
// disk that saves energy for the next turn, a hymn that shields at the end of the turn, and a
// breaker that breaks the fragment above it.
#include <algorithm>
#include <optional>

#include "battle_scene.h"

namespace scenario {
namespace {

class CatalogueItemTriggers : public BattleScene {
 protected:
  void StartBattle() {
    BattleScene::StartBattle();
    ASSERT_TRUE(RunUntilPlayerTurn(1));
  }

  /// The enemy the hero's attacks go to.
  Status& Target() const { return *run->targetedEnemy->stats; }
};

TEST_F(CatalogueItemTriggers, AFelledRatPaysTheToothAndTheCrownWhileTheDiskAndTheHymnShield) {
  Open({Character::CharacterName::Dadod, {"Rat", "Rat"}}, {"Tin Dart", "Trophy Tooth", "Data Disk", "Hymn Sheet", "Heartwood Crown"});
  ItemMovement* dart = Item("Tin Dart");
  ItemMovement* disk = Item("Data Disk");
  ASSERT_TRUE(dart && disk && Item("Trophy Tooth") && Item("Hymn Sheet") && Item("Heartwood Crown"));
  StartBattle();
  const int perTurn = hero->APperTurn;
  const int gold = run->goldAmount;
  const int maxHealth = hero->stats->maxHealth;

  // The battle's first dart strikes 2 harder; the second fells the 8-health rat, for which the
  // tooth pays a gold piece and the crown grows the hero's health, while the other rat fights on.
  // Held by a handle: the felled rat's display goes with it.
  const engine::Ref<Status> first(&Target());
  Use(*dart);
  EXPECT_EQ(first->health, 8 - 3 - 2);
  Use(*dart);
  EXPECT_TRUE(!first || first->health <= 0);
  EXPECT_EQ(run->goldAmount, gold + 1);
  EXPECT_EQ(hero->stats->maxHealth, maxHealth + 2);
  EXPECT_FALSE(Won());
  EXPECT_EQ(hero->AP, perTurn - 2);

  // The disk shields now and saves an action point; the hymn shields as the turn ends.
  Use(*disk);
  EXPECT_EQ(hero->stats->armor, 2);
  EXPECT_EQ(hero->AP, perTurn - 3);
  ClickButton(*run->endTurnButton);
  ASSERT_TRUE(engine.RunUntil([&] { return hero->stats->armor >= 4 || flow->battlePhase != Phase::playerTurn; }, 10));
  EXPECT_GE(hero->stats->armor, 4) << "the disk's 2 and the hymn's 2 before the rat strikes";
  ASSERT_TRUE(RunUntilPlayerTurn(2));
  EXPECT_EQ(hero->AP, perTurn + 1) << "the saved point comes with the next turn";
}

TEST_F(CatalogueItemTriggers, TheShardBreakerBreaksTheFragmentAboveItAndNothingBeside) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Glass Charm", "Shard Breaker", "Sap Jar"});
  ItemMovement* charm = Item("Glass Charm");
  ItemMovement* bar = Item("Shard Breaker");
  ItemMovement* jar = Item("Sap Jar");
  ASSERT_TRUE(charm && bar && jar);
  // The bar stands upright on two free squares of the bag, the charm on the square right above it.
  const auto freeSquareAt = [](Vector2 at) {
    return std::ranges::any_of(GridSquare::allGrids, [&](const GridSquare* square) {
      return !square->containsItem && (Vector2(square->transform().position()) - at).magnitude() < 0.1f;
    });
  };
  // The charm and the bar are taken out first, leaving their squares free.
  DragAndDrop(At(*charm), {-8, 3});
  DragAndDrop(At(*bar), {-8, 0});
  std::optional<Vector2> top;
  for (const GridSquare* square : GridSquare::allGrids) {
    const Vector2 at = square->transform().position();
    if (freeSquareAt(at) && freeSquareAt(at - Vector2{0, 1}) && freeSquareAt(at - Vector2{0, 2})) top = at;
  }
  ASSERT_TRUE(top) << "three free squares in a column";
  DragAndDrop(At(*bar), *top - Vector2{0, 1.5f});
  DragAndDrop(At(*charm), *top);
  ASSERT_TRUE(charm->inGrid && bar->inGrid) << "the charm and the bar lie in the bag";
  StartBattle();
  Status& rat = Target();
  const int health = rat.health;

  // The battle's start sets the bag's items anew: they are looked up again.
  const engine::Ref<Item2> glass(Item("Glass Charm")->myItem.get());
  const engine::Ref<Item2> sap(Item("Sap Jar")->myItem.get());
  bar = Item("Shard Breaker");
  ASSERT_TRUE(glass && sap && bar);
  Use(*bar);
  EXPECT_TRUE(!glass || glass->destroyed) << "the bar broke the charm";
  EXPECT_TRUE(sap && !sap->destroyed) << "only a fragment above it breaks";
  EXPECT_EQ(rat.health, health - 4);
}

}  // namespace
}  // namespace scenario
