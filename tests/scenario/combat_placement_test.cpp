// An item that must lie on an item of one type in battle, carried by the mouse onto a bare square
// of the bag: the drop is refused with a pop-up naming that type, and the item goes back.
#include "backpack/grid_square.h"
#include "battle_scene.h"
#include "core/langauge_manager.h"

namespace scenario {
namespace {

TEST_F(BattleScene, OilCarriedOntoABareSquareInBattleSaysItMustLieOnAWeaponAndGoesBack) {
  Open({Character::CharacterName::Dadod, {"Rat"}}, {"Edge Oil", "Shiv"});
  LangaugeManager::main->ChooseLanague(0);
  ItemMovement* oil = Item("Edge Oil");
  ASSERT_NE(oil, nullptr);
  const Vector2 packed = At(*oil);
  const GridSquare* bare = nullptr;
  for (const GridSquare* square : GridSquare::allGrids) {
    if (!square->containsItem && square->gameObject().activeInHierarchy()) bare = square;
  }
  ASSERT_NE(bare, nullptr);
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));

  const size_t shown = run->popUps.size();
  DragAndDrop(packed, bare->transform().position());
  ASSERT_GT(run->popUps.size(), shown);
  EXPECT_EQ(run->popUps.back(), "Must be placed on Weapon");
  EXPECT_TRUE(engine.RunUntil([&] { return (At(*oil) - packed).magnitude() < 0.01f; }, 5)) << "back where it lay";
}

}  // namespace
}  // namespace scenario
