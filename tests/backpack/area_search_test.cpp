// The area search: what an item's areas reach in a small backpack.
#include "items/area_search.h"

#include <gtest/gtest.h>

#include "backpack/grid_object.h"
#include "backpack/grid_square.h"
#include "backpack/item_movement.h"
#include "platform/grid/grid.h"
#include "platform/physics/collider_2d.h"
#include "platform/testing/headless_engine.h"
#include "support/bag_squares.h"

using engine::Vector2;
using Area = Item2::Area;
using AreaDistance = Item2::AreaDistance;
using ItemStatus = Item2::ItemStatusEffect::Type;

namespace {

// Lays out the bag once per test; Put then stands items on its cells and Search runs one area
// query on them. Most tests compare whole result lists, so the order in which the search reports
// items is part of what they fix.
class AreaSearchTest : public ::testing::Test {
 protected:
  // A bag of 7 by 3 squares; cell (x, y) has its centre at (x + 0.5, y + 0.5).
  AreaSearchTest() {
    bag_ = &test_support::MakeBagParent();
    for (int x = 0; x < 7; ++x) {
      for (int y = 0; y < 3; ++y) squares_[x][y] = test_support::MakeBagSquare(*bag_, x, y);
    }
  }

  // An item of w by h cells with its lower-left cell at (x, y).
  Item2* Put(const char* name, int x, int y, int w = 1, int h = 1, float z = 0) {
    auto* go = engine::GameObject::Create(name);
    go->tag = "Item";
    // The position is the item's centre: 2 by 1 cells at (1, 1) gives (2, 1.5), which covers cells
    // (1, 1) and (2, 1).
    go->transform().SetPosition({x + w / 2.0f, y + h / 2.0f, z});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({float(w), float(h)});
    auto* movement = go->AddComponent<ItemMovement>();
    movement->inGrid = true;
    auto* item = go->AddComponent<Item2>();
    // The links between the item's components are set by hand. Position and box size come first,
    // then the grid object collects its colliders and works out its cells.
    item->itemMovement = movement;
    item->gridObject = go->AddComponent<GridObject>();
    item->gridObject->GetColliders();
    item->gridObject->UpdateGridPositions({0, 0});
    item->parentInventoryGrid = bag_;
    return item;
  }

  static void Give(Item2* item, ItemStatus status) {
    auto effect = std::make_shared<Item2::ItemStatusEffect>();
    effect->type = status;
    item->activeItemStatusEffects.push_back(effect);
  }

  struct Found {
    std::vector<Item2*> items;
    std::vector<GridSquare*> grids;
  };
  // Each call starts with empty result lists, so searches in one test don't add to each other.
  static Found Search(Item2* item, std::vector<Area> areas, AreaDistance distance = AreaDistance::all,
                      bool allowGhostly = true, bool allowConnectingItems = true) {
    Found f;
    item->FindItemsAndGridsinArea(f.items, f.grids, areas, distance, nullptr, nullptr, nullptr, allowGhostly, false,
                                  allowConnectingItems);
    return f;
  }

  // As a member, the engine is built before the constructor body creates any game object. The raw
  // pointers below are only references; the fixture deletes none of them.
  engine::HeadlessEngine engine_;
  engine::Transform* bag_ = nullptr;
  GridSquare* squares_[7][3] = {};
};

using Items = std::vector<Item2*>;

TEST_F(AreaSearchTest, AWideItemDoesNotFindItselfAndMeetsEachNeighbourOnce) {
  Item2* wide = Put("wide", 1, 1, 2, 1);
  Item2* above = Put("above", 1, 2, 2, 1);  // touches both cells of the wide item
  Item2* right = Put("right", 3, 1);
  // The item above touches two cells but is listed once.
  EXPECT_EQ(Search(wide, {Area::adjacent}).items, (Items{above, right}));
  EXPECT_EQ(Search(wide, {Area::adjacent, Area::self}).items, (Items{above, wide, right})) << "found at its own right before the neighbour";
  const auto around = Search(wide, {Area::adjacent}).grids;
  // One square at each end and two each above and below make 6; diagonal squares don't count as
  // adjacent.
  EXPECT_EQ(around.size(), 6u) << "the ring of squares, without the item's own";
  EXPECT_EQ(std::count(around.begin(), around.end(), squares_[1][1]), 0);
}

TEST_F(AreaSearchTest, ClosestRowFindsTheNearestItemPerSideButEverySquare) {
  Item2* me = Put("me", 3, 1);
  Item2* nearLeft = Put("nearLeft", 2, 1);
  Put("farLeft", 0, 1);
  Item2* nearRight = Put("nearRight", 5, 1);
  Put("farRight", 6, 1);
  // The item on the right stands at x = 5 with an empty cell before it, so "closest" means the
  // first item met on a side, not the neighbouring cell. The limit applies to items only: squares
  // behind the nearest ones are still returned.
  const Found found = Search(me, {Area::row}, AreaDistance::closest);
  EXPECT_EQ(found.items, (Items{nearLeft, nearRight}));
  EXPECT_EQ(found.grids.size(), 6u) << "the row's 7 squares less the item's own";
  EXPECT_EQ(Search(me, {Area::row}, AreaDistance::all).items.size(), 4u);
}

TEST_F(AreaSearchTest, ZTopColumnFindsOnlySquares) {
  Item2* me = Put("me", 3, 1);
  Put("up", 3, 2);
  Put("down", 3, 0);
  // Both neighbours stand in the column, yet only their squares come back, from the bottom up and
  // without the item's own.
  const Found found = Search(me, {Area::column}, AreaDistance::zTop);
  EXPECT_TRUE(found.items.empty());
  EXPECT_EQ(found.grids, (std::vector<GridSquare*>{squares_[3][0], squares_[3][2]}));
}

TEST_F(AreaSearchTest, RotationalAreasFollowTheItemsQuarterTurns) {
  struct Case { Area area; float degrees; Area becomes; };
  // Quarter turns run counter-clockwise: right becomes top, left, then bottom. 44 degrees still
  // counts as unturned. At 320 rightRotational comes back untranslated, while rowThenColumn gives
  // row.
  for (Case c : {Case{Area::rightRotational, 0, Area::right}, Case{Area::rightRotational, 90, Area::top},
                 Case{Area::rightRotational, 180, Area::left}, Case{Area::rightRotational, 270, Area::bottom},
                 Case{Area::rightRotational, 320, Area::rightRotational}, Case{Area::rowThenColumn, 320, Area::row},
                 Case{Area::columnThenRow, 90, Area::row}, Case{Area::topRotational, 90, Area::left},
                 Case{Area::bottomRotation, 44, Area::bottom}, Case{Area::adjacent, 90, Area::adjacent}}) {
    auto* go = engine::GameObject::Create("turned");
    go->transform().SetRotationZ(c.degrees);
    EXPECT_EQ(Item2::TranslateArea(c.area, go->transform()), c.becomes) << int(c.area) << " at " << c.degrees;
  }
  Item2* me = Put("me", 3, 1);
  Item2* up = Put("up", 3, 2);
  Item2* left = Put("left", 2, 1);
  // The same item is turned in place, so the neighbour found changes only through its rotation.
  me->transform().SetRotationZ(90);
  EXPECT_EQ(Search(me, {Area::rightRotational}).items, (Items{up}));
  me->transform().SetRotationZ(180);
  EXPECT_EQ(Search(me, {Area::rightRotational}).items, (Items{left}));
}

TEST_F(AreaSearchTest, DuctTapeCarriesTheReachOnInChain) {
  Item2* me = Put("me", 0, 1);
  Item2* tape = Put("tape", 1, 1);
  Item2* tape2 = Put("tape2", 2, 1);
  Item2* beyond = Put("beyond", 3, 1);
  Put("outOfReach", 5, 1);
  Give(tape, ItemStatus::ductTape);
  Give(tape2, ItemStatus::ductTape);
  // The search goes from the item to tape, then tape2, then beyond, which has no tape and ends the
  // chain. The item at x = 5 stays out because nothing connects to it.
  EXPECT_EQ(Search(me, {Area::adjacent}).items, (Items{beyond, tape2, tape})) << "each taped item is put back at the end";
  // Without connecting items, the taped neighbour is found like any other but not followed.
  EXPECT_EQ(Search(me, {Area::adjacent}, AreaDistance::all, true, false).items, (Items{tape}));
  // Passing tape2 as already followed lets tape reach and list it, but its own neighbours are not
  // searched, so beyond is missing.
  std::vector<Item2*> connecting{tape2}, items;
  std::vector<GridSquare*> grids;
  me->FindItemsAndGridsinArea(items, grids, {Area::adjacent}, AreaDistance::all, &connecting);
  EXPECT_EQ(items, (Items{tape2, tape})) << "the chain stops at items already followed";
}

TEST_F(AreaSearchTest, GhostlyNeighboursAreKeptOnlyWhereTheRulesSay) {
  Item2* ghost = Put("ghost", 2, 1);
  Give(ghost, ItemStatus::ghostly);
  struct Case { const char* name; std::vector<Area> areas; bool allowGhostly; bool kept; };
  // With allowGhostly true, a plain adjacent search drops the ghost; with false it keeps it.
  // Adding comboTarget to the areas, or searching from an item with this special name, keeps it
  // even with the flag true.
  for (const Case& c : {Case{"me", {Area::adjacent}, true, false}, Case{"me", {Area::adjacent}, false, true},
                        Case{"me", {Area::adjacent, Area::comboTarget}, true, true},
                        Case{"Spectral Orb", {Area::adjacent}, true, true}}) {
    Item2* me = Put(c.name, 3, 1);
    const Items found = Search(me, c.areas, AreaDistance::all, c.allowGhostly).items;
    EXPECT_EQ(std::count(found.begin(), found.end(), ghost), c.kept ? 1 : 0) << c.name << " " << c.allowGhostly;
    // The next case puts its searcher on the same cell, so this one must be gone at once.
    engine::DestroyImmediate(&me->gameObject());
  }
}

TEST_F(AreaSearchTest, PouchesAndTheGridKeepApart) {
  Item2* me = Put("me", 3, 1);
  Item2* pouched = Put("pouched", 4, 1);
  // Put has already marked the item as in the grid; the pouch flag alone is what separates the two
  // neighbours here.
  pouched->itemMovement->inPouch = true;
  EXPECT_TRUE(Search(me, {Area::adjacent}).items.empty()) << "a bag item does not reach into pouches";
  EXPECT_TRUE(Search(pouched, {Area::adjacent}).items.empty()) << "a pouch item finds nothing";
  EXPECT_EQ(Search(pouched, {Area::myPlaySpace}).items, (Items{})) << "its own cell holds only itself";
  // The item's own square is reported even though the item itself is not.
  EXPECT_EQ(Search(pouched, {Area::myPlaySpace}).grids, (std::vector<GridSquare*>{squares_[4][1]}));
}

TEST_F(AreaSearchTest, BoardReachesTheGridAndAnythingReachesBeyond) {
  Item2* me = Put("me", 0, 0);
  Item2* a = Put("a", 6, 2);
  Item2* outside = Put("outside", 20, 20);
  outside->itemMovement->inGrid = false;
  outside->parentInventoryGrid = nullptr;
  Item2* gone = Put("gone", 21, 20);
  // The game object still exists, so only this flag can keep the item out of the widest search.
  gone->destroyed = true;
  gone->itemMovement->inGrid = false;
  const Found board = Search(me, {Area::board});
  EXPECT_EQ(board.items, (Items{a}));
  // 7 by 3 squares less the item's own.
  EXPECT_EQ(board.grids.size(), 20u);
  // Unlike board, this area also takes an item that is not in the grid and has no parent bag.
  EXPECT_EQ(Search(me, {Area::AnythingEvenOutOfGrid}).items, (Items{a, outside}));
}

TEST_F(AreaSearchTest, TypeOverlapAndEmptySquares) {
  using T = Item2::ItemType;
  struct Case { std::vector<T> a, b, excluded; bool shares; };
  // An item without types shares nothing, not even with Any, and an excluded type wins over a
  // match: Weapon against Any fails once Weapon is excluded.
  for (const Case& c : {Case{{}, {T::Any}, {}, false}, Case{{T::Weapon}, {T::Any}, {}, true},
                        Case{{T::Weapon}, {T::Armor}, {}, false}, Case{{T::Weapon, T::Armor}, {T::Armor}, {}, true},
                        Case{{T::Weapon}, {T::Any}, {T::Weapon}, false}}) {
    EXPECT_EQ(Item2::ShareItemTypes(c.a, c.b, c.excluded), c.shares);
  }
  std::vector<GridSquare*> all{squares_[0][0], squares_[1][0]}, empty;
  squares_[1][0]->containsItem = true;
  // The addresses are compared, so an ordinary type must return the caller's list itself and not
  // an equal copy.
  EXPECT_EQ(&Item2::GetGridSquares({T::Weapon}, all, empty), &all) << "the very same list";
  EXPECT_EQ(Item2::GetGridSquares({T::GridEmpty}, all, empty), (std::vector<GridSquare*>{squares_[0][0]}));
}

TEST_F(AreaSearchTest, EdgeOfTheGrid) {
  // In a bag 3 squares high, y = 1 is the only row off the edge, which is why the middle item
  // stands there.
  EXPECT_TRUE(Put("corner", 0, 0)->IsAtTheEdgeOfGrid());
  EXPECT_FALSE(Put("middle", 3, 1)->IsAtTheEdgeOfGrid());
}

}  // namespace
