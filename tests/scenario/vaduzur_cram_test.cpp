// Vaduzur's Iron Piston at the edge of the free-form bag, played through the mouse: the piston
// and a dagger are laid side by side with the dagger on the bag's last square, the piston is used
// from its item menu in battle, and the dagger is shoved off the bag and set aside.
#include <algorithm>
#include <optional>

#include "backpack/grid_square.h"
#include "battle_scene.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;

class VaduzurCram : public BattleScene {
 protected:
  static bool IsSquare(Vector2 at) {
    return std::any_of(GridSquare::allGrids.begin(), GridSquare::allGrids.end(), [&](const GridSquare* square) {
      return !square->isPouch && Vector2(square->transform().position()) == at;
    });
  }

  /// A square whose right neighbour is a square with no square to its right: the bag's edge.
  static std::optional<Vector2> SquareBeforeTheRightEdge() {
    for (const GridSquare* square : GridSquare::allGrids) {
      const Vector2 at = square->transform().position();
      if (!square->isPouch && IsSquare(at + Vector2{1, 0}) && !IsSquare(at + Vector2{2, 0})) return at;
    }
    return std::nullopt;
  }
};

TEST_F(VaduzurCram, APistonShovesTheItemOnItsRightOffTheEdgeOfTheBag) {
  Open({Character::CharacterName::Vaduzur, {"Rat"}}, {"Iron Piston", "Bone Dagger"});
  ItemMovement* piston = Item("Iron Piston");
  ItemMovement* dagger = Item("Bone Dagger");
  ASSERT_TRUE(piston && dagger);
  const std::optional<Vector2> at = SquareBeforeTheRightEdge();
  ASSERT_TRUE(at) << "the free-form bag has a row of two at its right edge";
  const Vector2 pistonAt = *at, daggerAt = *at + Vector2{1, 0};
  ASSERT_FALSE(At(*piston) == daggerAt && At(*dagger) == pistonAt);
  // The item standing on the other's square moves first, so that no drop lands on an item.
  if (At(*piston) == daggerAt) {
    DragAndDrop(At(*piston), pistonAt);
    DragAndDrop(At(*dagger), daggerAt);
  } else {
    DragAndDrop(At(*dagger), daggerAt);
    DragAndDrop(At(*piston), pistonAt);
  }
  ASSERT_EQ(At(*piston), pistonAt);
  ASSERT_EQ(At(*dagger), daggerAt);

  ClickButton(*harness->startBattleButton);
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  Tap(At(*piston));
  engine::GameObject* use = MenuButton(Command::useItem);
  ASSERT_NE(use, nullptr);
  ClickButton(*use);
  SettleAction();
  EXPECT_EQ(hero->AP, hero->APperTurn - 1) << "the piston costs one action point";
  EXPECT_EQ(At(*piston), pistonAt) << "the piston stays";
  EXPECT_FALSE(dagger->gameObject().activeSelf()) << "the dagger is shoved beyond the bag";
  EXPECT_FALSE(dagger->inGrid);
}

}  // namespace
}  // namespace scenario
