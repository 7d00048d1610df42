// Vaduzur's cram items, played through the mouse: the Iron Piston at the edge of the free-form
// bag shoves a dagger off it; a Hooked Pole shoves a Sliding Crate along a row, and the crate,
// stopping, shields the hero. The auto-player keeps its crams from shoving his items off: it
// moves such a cram before the battle, leaves one unused in it, and puts back what was shoved.
#include <algorithm>
#include <optional>
#include <vector>

#include "backpack/grid_square.h"
#include "battle_scene.h"
#include "quick_run_scene.h"

namespace scenario {
namespace {

using Command = ContextMenuButton::Type;

bool IsSquare(Vector2 at) {
  return std::any_of(GridSquare::allGrids.begin(), GridSquare::allGrids.end(), [&](const GridSquare* square) {
    return !square->isPouch && Vector2(square->transform().position()) == at;
  });
}

/// A square whose right neighbour is a square with no square to its right: the bag's edge.
std::optional<Vector2> SquareBeforeTheRightEdge() {
  for (const GridSquare* square : GridSquare::allGrids) {
    const Vector2 at = square->transform().position();
    if (!square->isPouch && IsSquare(at + Vector2{1, 0}) && !IsSquare(at + Vector2{2, 0})) return at;
  }
  return std::nullopt;
}

/// A scene with the piston laid before the dagger.
template <class Scene>
class WithAPiston : public Scene {
 protected:
  /// Lays the piston on `at` and the dagger on its right, moving first the one that stands on
  /// the other's square, so that no drop lands on an item.
  void LayPistonBeforeDagger(ItemMovement& piston, ItemMovement& dagger, Vector2 at) {
    const Vector2 daggerAt = at + Vector2{1, 0};
    ASSERT_FALSE(Scene::At(piston) == daggerAt && Scene::At(dagger) == at);
    if (Scene::At(piston) == daggerAt) {
      this->DragAndDrop(Scene::At(piston), at);
      this->DragAndDrop(Scene::At(dagger), daggerAt);
    } else {
      this->DragAndDrop(Scene::At(dagger), daggerAt);
      this->DragAndDrop(Scene::At(piston), at);
    }
    ASSERT_EQ(Scene::At(piston), at);
    ASSERT_EQ(Scene::At(dagger), daggerAt);
  }
};

class VaduzurCram : public WithAPiston<BattleScene> {
 protected:
  /// The first of three squares side by side in a row, when the bag has such a row.
  static std::optional<Vector2> RowOfThree() {
    for (const GridSquare* square : GridSquare::allGrids) {
      const Vector2 at = square->transform().position();
      if (!square->isPouch && IsSquare(at + Vector2{1, 0}) && IsSquare(at + Vector2{2, 0})) return at;
    }
    return std::nullopt;
  }

  /// A square of the bag outside `kept` that holds no item.
  static Vector2 FreeSquareOutside(const std::vector<Vector2>& kept) {
    for (const GridSquare* square : GridSquare::allGrids) {
      const Vector2 at = square->transform().position();
      if (!square->isPouch && !square->containsItem && std::find(kept.begin(), kept.end(), at) == kept.end()) return at;
    }
    ADD_FAILURE() << "no free square outside the row";
    return {};
  }

  /// Lays each item on its square, first moving any of them that stands on a square of `row`
  /// it does not belong on out of the way.
  void Lay(const std::vector<std::pair<ItemMovement*, Vector2>>& placements, const std::vector<Vector2>& row) {
    for (const auto& [item, to] : placements) {
      const bool onRow = std::find(row.begin(), row.end(), At(*item)) != row.end();
      if (onRow && At(*item) != to) DragAndDrop(At(*item), FreeSquareOutside(row));
    }
    for (const auto& [item, to] : placements) {
      if (At(*item) != to) DragAndDrop(At(*item), to);
      ASSERT_EQ(At(*item), to) << item->gameObject().name;
    }
  }
};

TEST_F(VaduzurCram, APistonShovesTheItemOnItsRightOffTheEdgeOfTheBag) {
  Open({Character::CharacterName::Vaduzur, {"Rat"}}, {"Iron Piston", "Bone Dagger"});
  ItemMovement* piston = Item("Iron Piston");
  ItemMovement* dagger = Item("Bone Dagger");
  ASSERT_TRUE(piston && dagger);
  const std::optional<Vector2> at = SquareBeforeTheRightEdge();
  ASSERT_TRUE(at) << "the free-form bag has a row of two at its right edge";
  const Vector2 pistonAt = *at;
  LayPistonBeforeDagger(*piston, *dagger, pistonAt);

  StartBattle();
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

TEST_F(VaduzurCram, AShovedCrateShieldsTheHeroWhenItStops) {
  // The free-form bag's shape is drawn at random: the player needs a row of three squares.
  std::optional<Vector2> row;
  for (int attempt = 0; attempt < 10 && !row; ++attempt) {
    Open({Character::CharacterName::Vaduzur, {"Rat"}}, {"Hooked Pole", "Sliding Crate"});
    row = RowOfThree();
  }
  ASSERT_TRUE(row) << "a free-form bag with a row of three squares";
  ItemMovement* pole = Item("Hooked Pole");
  ItemMovement* crate = Item("Sliding Crate");
  ASSERT_TRUE(pole && crate);
  const Vector2 poleAt = *row, crateAt = *row + Vector2{1, 0}, crateTo = *row + Vector2{2, 0};
  Lay({{pole, poleAt}, {crate, crateAt}}, {poleAt, crateAt, crateTo});

  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  const int ratHealth = EnemyHealth();
  const int armor = hero->stats->armor;
  Tap(At(*pole));
  engine::GameObject* use = MenuButton(Command::useItem);
  ASSERT_NE(use, nullptr);
  ClickButton(*use);
  SettleAction();
  EXPECT_EQ(hero->AP, hero->APperTurn - 1) << "the pole costs one action point";
  EXPECT_EQ(At(*pole), poleAt) << "the pole stays";
  EXPECT_EQ(At(*crate), crateTo) << "the crate is shoved one square along the row";
  EXPECT_TRUE(crate->inGrid);
  EXPECT_EQ(hero->stats->armor, armor + 3) << "the crate, stopping, gives the hero its block";
  EXPECT_LT(EnemyHealth(), ratHealth) << "the pole's own blow lands";
}

class VaduzurAutoPlay : public WithAPiston<QuickRunScene> {
 protected:
  /// Vaduzur against a rat with the piston on the bag's right edge and the dagger beyond it.
  void OpenWithThePistonAtTheEdge() {
    Open({Character::CharacterName::Vaduzur, {"Rat"}}, {"Iron Piston", "Bone Dagger"});
    journal.floors.push_back(run->floor);
    piston = Item("Iron Piston");
    dagger = Item("Bone Dagger");
    ASSERT_TRUE(piston && dagger);
    const std::optional<Vector2> at = SquareBeforeTheRightEdge();
    ASSERT_TRUE(at) << "the free-form bag has a row of two at its right edge";
    LayPistonBeforeDagger(*piston, *dagger, *at);
    ASSERT_TRUE(ShovesAnItemOffTheBag(*piston)) << "the preview shows the dagger going off the bag";
  }

  ItemMovement* piston = nullptr;
  ItemMovement* dagger = nullptr;
};

TEST_F(VaduzurAutoPlay, MovesACramThatWouldShoveAnItemOffBeforeTheBattle) {
  OpenWithThePistonAtTheEdge();
  SetTheCrams();
  EXPECT_TRUE(piston->inGrid && dagger->inGrid);
  EXPECT_FALSE(ShovesAnItemOffTheBag(*piston)) << "the piston now shoves nothing off";

  StartBattle();
  ASSERT_TRUE(PlayUntil([&] { return Won() || Lost(); }, 300)) << journal.Recent();
  EXPECT_TRUE(Won()) << journal.Recent();
  EXPECT_TRUE(dagger->gameObject().activeSelf() && dagger->inGrid) << "the dagger fought the whole battle";
}

TEST_F(VaduzurAutoPlay, LeavesACramUnusedWhileItWouldShoveAnItemOff) {
  OpenWithThePistonAtTheEdge();
  StartBattle();
  ASSERT_TRUE(PlayUntil([&] { return Won() || Lost(); }, 300)) << journal.Recent();
  EXPECT_TRUE(Won()) << journal.Recent();
  EXPECT_TRUE(dagger->gameObject().activeSelf() && dagger->inGrid) << "the dagger was never shoved off";
}

TEST_F(VaduzurAutoPlay, PutsBackWhatACramShovedOffOnceTheBattleIsOver) {
  OpenWithThePistonAtTheEdge();
  StartBattle();
  ASSERT_TRUE(RunUntilPlayerTurn(1));
  Tap(At(*piston));
  engine::GameObject* use = MenuButton(Command::useItem);
  ASSERT_NE(use, nullptr);
  ClickButton(*use);
  SettleAction();
  ASSERT_FALSE(dagger->gameObject().activeSelf()) << "the dagger is shoved beyond the bag";
  ASSERT_TRUE(PlayUntil([&] { return Lost() || OffersLaidOut(); }, 300)) << journal.Recent();
  ASSERT_FALSE(Lost()) << journal.Recent();
  ASSERT_TRUE(dagger->gameObject().activeSelf()) << "the dagger lies beside the bag again";
  TakeAnOffer();
  EXPECT_TRUE(dagger->inGrid) << "the auto-player put the dagger back in";
}

}  // namespace
}  // namespace scenario
