// Pockets: the bag's squares grouped by flood fill from each square not yet grouped.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "backpack/item_pouch.h"
#include "backpack/pocket_manager.h"
#include "items/item2.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/headless_engine.h"
#include "support/bag_squares.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

class PocketTest : public ::testing::Test {
 protected:
  PocketTest() { manager = engine::GameObject::Create("Pockets")->AddComponent<PocketManager>(); }
  // allItems is static and holds plain pointers; left filled, it would hand the next test items of
  // an engine that no longer exists.
  ~PocketTest() override { Item2::allItems.clear(); }

  // Squares stand on whole coordinates, as in the game's backpack.
  void MakeSquares(const Cells& cells) {
    engine::Transform& bag = test_support::MakeBagParent({-0.5f, -0.5f});
    for (auto [x, y] : cells) squares.push_back(test_support::MakeBagSquare(bag, x, y));
  }

  // DeterminePockets starts a coroutine and returns, so the frames that follow let it finish
  // before a test reads the list.
  void Regroup() {
    manager->DeterminePockets();
    engine.RunFrames(3);
  }

  Item2* MakeItem(int x, int y, int w, int h) {
    auto* go = engine::GameObject::Create("Rope");
    go->tag = "Item";
    // x and y name the lower left cell, while the transform is the centre. A 3 by 2 item at (0, 0)
    // is centred on (1, 0.5) and so covers x 0 to 2 and y 0 to 1.
    go->transform().SetPosition({x + (w - 1) / 2.0f, y + (h - 1) / 2.0f, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({float(w), float(h)});
    auto* movement = go->AddComponent<ItemMovement>();
    movement->inGrid = true;
    auto* item = go->AddComponent<Item2>();
    item->itemMovement = movement;
    movement->myItem = item;
    item->gridObject = go->AddComponent<GridObject>();
    item->gridObject->GetColliders();
    item->gridObject->UpdateGridPositions({0, 0});
    // The bag is taken from the first square, so MakeSquares has to run before MakeItem.
    item->parentInventoryGrid = squares.front()->transform().parent();
    Item2::allItems.push_back(item);
    return item;
  }

  std::vector<int> Sizes() const {
    std::vector<int> sizes;
    for (const auto& pocket : manager->pockets) sizes.push_back(PocketManager::GetSpacesInPocket(pocket));
    return sizes;
  }

  engine::HeadlessEngine engine;
  PocketManager* manager = nullptr;
  std::vector<GridSquare*> squares;
};

Cells Block(int x0, int y0) { return {{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}, {x0 + 1, y0 + 1}}; }

Cells Join(Cells a, const Cells& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct BlocksCase {
  const char* name;
  Cells cells;
  std::vector<int> sizes;
};

class TwoBlocks : public PocketTest, public ::testing::WithParamInterface<BlocksCase> {};

TEST_P(TwoBlocks, OnlySidesJoinPockets) {
  MakeSquares(GetParam().cells);
  Regroup();
  EXPECT_EQ(Sizes(), GetParam().sizes);
  EXPECT_EQ(manager->GetNumOfPockets(), int(GetParam().sizes.size()));
}

// In "corner" the blocks meet just diagonally, (1, 1) against (2, 2), and stay apart. In "side"
// column 1 touches column 2, which makes one pocket of 8. In "apart" columns 2 and 3 are empty.
INSTANTIATE_TEST_SUITE_P(Pockets, TwoBlocks,
                         ::testing::Values(BlocksCase{"corner", Join(Block(0, 0), Block(2, 2)), {4, 4}},
                                           BlocksCase{"side", Join(Block(0, 0), Block(2, 0)), {8}},
                                           BlocksCase{"apart", Join(Block(0, 0), Block(4, 0)), {4, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PocketTest, AFloodFillReachesElevenStepsSoALongLineStartsASecondOverlappingPocket) {
  Cells line;
  for (int x = 0; x < 14; ++x) line.emplace_back(x, 0);
  MakeSquares(line);
  Regroup();

  // The first fill starts at square 0 and reaches 0 to 11, which is 12 squares. Square 12 is the
  // first without a pocket; its fill goes forward to 13 and eleven steps back to 1, which is 13
  // squares. So 1 to 11 lie in both pockets.
  ASSERT_EQ(Sizes(), (std::vector<int>{12, 13}));
  EXPECT_EQ(manager->pockets[0].number, 0);
  EXPECT_EQ(manager->pockets[1].number, 1);
  // The second pocket starts at the 13th square and lists it first.
  EXPECT_EQ(manager->pockets[1].grids.front().get(), squares[12]);
  // Squares in both pockets are found in the first.
  for (int x = 1; x < 12; ++x) EXPECT_EQ(PocketManager::GetPocket(squares[x]), &manager->pockets[0]) << x;
  EXPECT_EQ(PocketManager::GetPocket(squares[13]), &manager->pockets[1]);
}

TEST_F(PocketTest, EveryRegroupingNumbersFromZeroAndReplacesTheList) {
  MakeSquares(Join(Block(0, 0), Block(3, 0)));
  Regroup();
  Regroup();
  // Appending would leave four pockets here, and a counter that ran on would number the new ones 2
  // and 3.
  ASSERT_EQ(manager->GetNumOfPockets(), 2);
  EXPECT_EQ(manager->pockets[0].number, 0);
  EXPECT_EQ(manager->pockets[1].number, 1);
}

TEST_F(PocketTest, ANewRequestCancelsAWaitingRegrouping) {
  MakeSquares(Block(0, 0));
  manager->DeterminePockets();
  manager->DeterminePockets();
  // No frame has passed, so the second request is still waiting. A single size of 4 afterwards
  // shows that the block was grouped once, not once per request.
  EXPECT_TRUE(manager->pocketSearchCoroutine.running());
  engine.RunFrames(3);
  EXPECT_FALSE(manager->pocketSearchCoroutine.running());
  EXPECT_EQ(Sizes(), (std::vector<int>{4}));
}

TEST_F(PocketTest, RegroupingClosesOpenPouches) {
  MakeSquares(Block(0, 0));
  auto* pouch = engine::GameObject::Create("Pouch")->AddComponent<ItemPouch>();
  // A frame passes first, so that whatever the pouch does at its start is over before its state is
  // set by hand.
  engine.RunFrames(1);
  pouch->pouchContents = engine::GameObject::Create("Pouch contents");  // as an opening leaves it
  pouch->open = true;
  Regroup();
  EXPECT_FALSE(pouch->open);
}

TEST_F(PocketTest, AnItemOverTwoPocketsYieldsEachOnce) {
  MakeSquares(Join(Cells{{0, 0}, {1, 0}, {0, 1}}, Cells{{2, 1}, {3, 1}}));
  Regroup();
  ASSERT_EQ(manager->GetNumOfPockets(), 2);
  Item2* board = MakeItem(0, 0, 3, 2);  // (0,0), (1,0), (0,1) on the left, (2,1) on the right
  // The board lies on three squares of the left pocket and one of the right, and the left pocket
  // is still returned once. The order of the two isn't part of the check.
  const auto found = PocketManager::GetPocketsFromItem(*board);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(found[0], found[1]);
  Item2* peg = MakeItem(1, 0, 1, 1);
  EXPECT_EQ(PocketManager::GetPocketsFromItem(*peg), std::vector<PocketManager::Pocket*>{&manager->pockets[0]});
}

}  // namespace
